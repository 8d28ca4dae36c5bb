#include "RenderCommand.h"

#include "CommandLineSupport.h"
#include "OffscreenContext.h"
#include "PngFile.h"
#include "SkyGlState.h"
#include "SkyPicture.h"
#include "SkyScene.h"
#include "ZodiacSigns.h"

#include <QCoreApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#endif

namespace {

// pixels. Mesa's pixel buffer, its colour and depth, the read-back and the
// PNG's rows take about 16 bytes a pixel: 4096 x 4096 peaks near 360 MiB
// (8192 x 8192 took 1.1 GiB).
constexpr int kMaxSide = 4096;

// Address space a render takes beyond what the process holds before it:
// Mesa's driver with its compiler and drawing threads, then about 24 bytes
// a pixel (measured: a 64 x 48 picture needed up to 450 MiB, a 4096 x 4096
// one 900 MiB).
constexpr std::size_t kDriverBytes = std::size_t{512} << 20;
constexpr std::size_t kPeakBytesPerPixel = 24;

// Short of memory, Mesa crashed (a null pointer used, its compiler's abort)
// in making its context current: it does not check all its allocations.
// The address space the render takes at its peak is asked for once before,
// and given back (never touched, so it costs nothing where there is room).
bool RoomForPicture(int width, int height)
{
    const std::size_t bytes = kDriverBytes
                              + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * kPeakBytesPerPixel;
#ifdef _WIN32
    // Reserved, not committed: address space alone, as on Linux.
    void* room = VirtualAlloc(nullptr, bytes, MEM_RESERVE, PAGE_READWRITE);
    if (!room)
        return false;
    VirtualFree(room, 0, MEM_RELEASE);
    return true;
#else
    void* room = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED)
        return false;
    munmap(room, bytes);
    return true;
#endif
}

// The options into picture; the turn faces the birth sign unless given.
bool ReadPicture(const QCommandLineParser& parser, CSkyScene& scene, CSkyPicture& picture, std::string& error)
{
    const auto text = [&](const char* name) { return parser.value(QString::fromUtf8(name)).toStdString(); };
    const auto isSet = [&](const char* name) { return parser.isSet(QString::fromUtf8(name)); };
    if (!ResolveSkyDate(parser, picture.on, error))
        return false;
    if (isSet("size") && !ParseSizeArgument(text("size"), kMaxSide, "--size", picture.width, picture.height, error))
        return false;
    if (isSet("tilt")
        && !ParseIntArgument(text("tilt"), CSkyScene::kMinTilt, CSkyScene::kMaxTilt, "--tilt", picture.tilt, error))
        return false;
    // The trail keeps no more points.
    if (isSet("trail-days")
        && !ParseIntArgument(text("trail-days"), 0, CSkyBody::kMaxTrail, "--trail-days", picture.trailDays, error))
        return false;
    int sign = 0; // the window opens turned toward Aquarius
    if (isSet("birth")) {
        CDateArgument birth;
        if (!ParseDateArgument(text("birth"), DateKind::Birth, "--birth", birth, error))
            return false;
        sign = SignOfBirthDate(birth.day, birth.month, birth.year);
    }
    if (isSet("turn"))
        return ParseIntArgument(text("turn"), CSkyScene::kMinTurn, CSkyScene::kMaxTurn, "--turn", picture.turn, error);
    scene.TurnToSign(sign);
    picture.turn = scene.GetTurnTarget();
    return true;
}

void AddRenderOptions(QCommandLineParser& parser)
{
    const CSkyPicture defaults;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Draws the sky of DATE off-screen into a PNG picture."));
    parser.addPositionalArgument(QCoreApplication::translate("CommandLine", "FILE.png", "a value's name in --help"),
                                 QCoreApplication::translate("CommandLine", "The picture to write."));
    parser.addOptions({
        {QStringLiteral("birth"),
         QCoreApplication::translate("CommandLine", "Turn toward the sign of BIRTH (YYYY-MM-DD)."),
         QCoreApplication::translate("CommandLine", "BIRTH", "a value's name in --help")},
        {QStringLiteral("size"),
         QCoreApplication::translate("CommandLine", "Picture size in pixels, each side 1 to %1 (default %2x%3).")
             .arg(kMaxSide)
             .arg(defaults.width)
             .arg(defaults.height),
         QCoreApplication::translate("CommandLine", "WxH", "a value's name in --help")},
        {QStringLiteral("tilt"),
         QCoreApplication::translate("CommandLine", "View from above the ecliptic, %1..%2 (default %3).")
             .arg(CSkyScene::kMinTilt)
             .arg(CSkyScene::kMaxTilt)
             .arg(defaults.tilt),
         QCoreApplication::translate("CommandLine", "TILT", "a value's name in --help")},
        {QStringLiteral("turn"),
         QCoreApplication::translate("CommandLine", "Ecliptic longitude facing the viewer, %1..%2 degrees.")
             .arg(CSkyScene::kMinTurn)
             .arg(CSkyScene::kMaxTurn),
         QCoreApplication::translate("CommandLine", "TURN", "a value's name in --help")},
        {QStringLiteral("trail-days"),
         QCoreApplication::translate("CommandLine", "Days of planet trails before DATE, 0..%1 (default %2).")
             .arg(CSkyBody::kMaxTrail)
             .arg(defaults.trailDays),
         QCoreApplication::translate("CommandLine", "N", "a value's name in --help")},
    });
}

// The picture drawn and read back without its alpha. Out of memory here,
// the context is left to the process's end: Mesa's teardown allocates too,
// and its own exception then, inside a destructor, would abort.
QImage DrawOpaque(const COffscreenContext& context, CSkyScene& scene, const CSkyPicture& picture)
{
    try {
        InitSkyGlState();
        MakeSkyTextures(scene);
        DrawSkyPicture(scene, picture);
        const std::vector<unsigned char> pixels = context.ReadPixels();
        // Copied by hand: QImage converts a large picture on a pool of
        // threads, and waits for ever when none can be started.
        QImage opaque(picture.width, picture.height, QImage::Format_RGB888);
        for (int y = 0; y < opaque.height() && !opaque.isNull(); ++y) {
            const unsigned char* from = pixels.data() + static_cast<std::size_t>(y) * picture.width * 4;
            unsigned char* to = opaque.scanLine(y);
            for (int x = 0; x < picture.width; ++x, from += 4, to += 3)
                std::memcpy(to, from, 3);
        }
        return opaque;
    } catch (const std::bad_alloc&) {
        std::_Exit(ReportOutOfMemory());
    }
}

} // namespace

int RunRender(const QStringList& arguments)
{
    QCommandLineParser parser;
    AddRenderOptions(parser);
    int status = kExitOk;
    if (!ParseCommand(parser, "render", arguments, status) || !CheckPositionals(parser, 1, "FILE.png", status))
        return status;
    CSkyScene scene;
    scene.Populate();
    CSkyPicture picture;
    std::string error;
    if (!ReadPicture(parser, scene, picture, error))
        return UsageError(error);
    const QString file = parser.positionalArguments().at(0);
    if (file.isEmpty())
        return UsageError(
            QCoreApplication::translate("CommandLine", "FILE.png is empty: give the name of the picture to write")
                .toStdString());
    PrepareSkyPicture(scene, picture);

    if (!RoomForPicture(picture.width, picture.height))
        return ReportOutOfMemory();
    COffscreenContext context;
    if (!context.Create(picture.width, picture.height, error)) {
        std::fprintf(stderr, "orvessa: %s\n",
                     qPrintable(QCoreApplication::translate("CommandLine", "cannot draw off-screen: %1")
                                    .arg(QString::fromStdString(error))));
        return kExitFailed;
    }
    const QImage opaque = DrawOpaque(context, scene, picture);
    if (opaque.isNull())
        return ReportOutOfMemory(); // the only reason Qt has for no copy
    QString reason;
    if (!WritePngFile(opaque, file, reason)) {
        std::fprintf(stderr, "orvessa: %s\n",
                     qPrintable(QCoreApplication::translate("CommandLine", "cannot write the picture to %1: %2")
                                    .arg(QString::fromStdString(QuotedArgument(file.toStdString())), reason)));
        return kExitFailed;
    }
    return kExitOk;
}
