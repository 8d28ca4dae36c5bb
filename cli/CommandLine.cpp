#include "CommandLine.h"

#include "CommandLineSupport.h"
#include "Forecast.h"
#include "ForecastCommand.h"
#include "HoroscopeCommand.h"
#include "ProgramTranslations.h"
#include "SkyReport.h"
#include "SkyScene.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <new>
#include <string>
#include <string_view>

namespace {

std::string Overview()
{
    const auto range = [](int min, int max) { return QStringLiteral("%1..%2").arg(min).arg(max); };
    return QCoreApplication::translate("CommandLine",
                                       "Orvessa gives a personal horoscope beside an animated 3-D view of the sky.\n"
                                       "Run without arguments to open the window.\n\n"
                                       "Commands:\n  %1\n"
                                       "      The zodiac sign of each BIRTH and the Luck, Love and Money ratings\n"
                                       "      (0-100) for the sky of DATE, as the window's Submit computes them;\n"
                                       "      --period rates tomorrow, a week or the rest of the month, and\n"
                                       "      --explain shows each rating term by term. BIRTH - reads birth\n"
                                       "      dates from standard input, one per line.\n"
                                       "  sky [--on DATE] [--json]\n"
                                       "      The Earth, the Sun and four planets at DATE, and the twelve\n"
                                       "      zodiac constellations.\n"
                                       "  render FILE.png [--on DATE] [--birth BIRTH] [--size WxH] [--tilt %4]\n"
                                       "         [--turn %5] [--trail-days N]\n"
                                       "      Draws the sky of DATE off-screen into a PNG picture.\n"
                                       "  forecast BIRTH [--from DATE] [--days N] [--json | --csv]\n"
                                       "           [--chart FILE.png [--size WxH]]\n"
                                       "      Luck, Love and Money for each of N days (1-%6, default %7) from\n"
                                       "      DATE, best days marked; --chart draws them into a PNG picture.\n\n"
                                       "BIRTH is YYYY-MM-DD with %2.\nDATE is YYYY-MM-DD from %3; the default is "
                                       "today.\nRun 'orvessa COMMAND --help' for a command's options.\n")
        .arg(QCoreApplication::translate("CommandLine", kHoroscopeSynopsis), QString::fromStdString(BirthRangeText()),
             QString::fromStdString(SkyRangeText()), range(CSkyScene::kMinTilt, CSkyScene::kMaxTilt),
             range(CSkyScene::kMinTurn, CSkyScene::kMaxTurn), QString::number(kMaxForecastDays),
             QString::number(kDefaultForecastDays))
        .toStdString();
}

QCommandLineOption JsonOption()
{
    return QCommandLineOption(QStringLiteral("json"),
                              QCoreApplication::translate("CommandLine", "Print one JSON object."));
}

int Print(const std::string& text)
{
    std::fputs(text.c_str(), stdout);
    return kExitOk;
}

int RunSky(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "The bodies and the zodiac constellations at DATE."));
    parser.addOption(JsonOption());
    int status = kExitOk;
    if (!ParseCommand(parser, "sky", arguments, status) || !CheckPositionals(parser, 0, "", status))
        return status;
    std::string error;
    CDateArgument on;
    if (!ResolveSkyDate(parser, on, error))
        return UsageError(error);
    return Print(SkyReport(on, parser.isSet(QStringLiteral("json"))));
}

int RunRenderIfDrawn(const QStringList& arguments, const SPictureCommands& pictures)
{
    return pictures.render ? pictures.render(arguments) : ReportNoPictureDrawing();
}

struct Command
{
    const char* name;
    int (*run)(const QStringList& arguments, const SPictureCommands& pictures);
    // The part of the program that draws the command's picture, Text for a
    // command that draws none; and the option that asks for the picture, or
    // null when the command always draws one.
    EProgramPart drawnBy;
    const char* pictureOption;
};

// clang-format off
const Command kCommands[] = {
    {"horoscope",
     [](const QStringList& arguments, const SPictureCommands& pictures) {
         return RunHoroscope(arguments, pictures.writeWheel);
     },
     EProgramPart::Chart, "--wheel"},
    {"sky", [](const QStringList& arguments, const SPictureCommands&) { return RunSky(arguments); },
     EProgramPart::Text, nullptr},
    {"render", RunRenderIfDrawn, EProgramPart::Render, nullptr},
    {"forecast",
     [](const QStringList& arguments, const SPictureCommands& pictures) {
         return RunForecast(arguments, pictures.writeChart);
     },
     EProgramPart::Chart, "--chart"},
};
// clang-format on

const Command* FindCommand(std::string_view name)
{
    for (const Command& command : kCommands) {
        if (name == command.name)
            return &command;
    }
    return nullptr;
}

bool Is(const char* argument, const char* a, const char* b)
{
    return std::strcmp(argument, a) == 0 || std::strcmp(argument, b) == 0;
}

bool IsCommandName(std::string_view argument)
{
    return argument == "help" || FindCommand(argument) != nullptr;
}

// Qt's own arguments for a window (QGuiApplication's and QApplication's),
// which a desktop entry or a user may give it: those that take a value, as
// "-name VALUE" or "-name=VALUE", then flags. Qt reads "--name" as "-name".
// clang-format off
constexpr std::string_view kQtValueArguments[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowtitle", "qwindowicon",
    "geometry", "title",   "icon",    "display", "name", "session", "style", "stylesheet",
};
// clang-format on
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The argument's name without its dashes and value, or "" for no option.
std::string_view OptionName(std::string_view argument, bool& hasValue)
{
    if (!argument.starts_with('-'))
        return {};
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const std::size_t equals = argument.find('=');
    hasValue = equals != std::string_view::npos;
    return argument.substr(0, equals);
}

bool IsQtValueArgument(std::string_view name)
{
    return !name.empty()
           && std::find(std::begin(kQtValueArguments), std::end(kQtValueArguments), name)
                  != std::end(kQtValueArguments);
}

// How many arguments from argv[i] on make one Qt window argument: 1 or 2, or
// 0 when argv[i] starts none.
int QtWindowArgument(int argc, char** argv, int i)
{
    bool hasValue = false;
    const std::string_view name = OptionName(argv[i], hasValue);
    if (!hasValue && !name.empty() && std::find(std::begin(kQtFlags), std::end(kQtFlags), name) != std::end(kQtFlags))
        return 1;
    if (!IsQtValueArgument(name))
        return 0;
    if (hasValue)
        return 1;
    return i + 1 < argc ? 2 : 0;
}

// The index of the first argument that is none of Qt's window arguments, or
// argc when there is none.
int FirstNonWindowArgument(int argc, char** argv)
{
    int i = 1;
    for (int taken = 0; i < argc && (taken = QtWindowArgument(argc, argv, i)) > 0; i += taken) {}
    return i;
}

// Whether the arguments after the command's name ask for its picture, as
// "OPTION VALUE" or "OPTION=VALUE".
bool AsksForPicture(const Command& command, int argc, char** argv)
{
    if (!command.pictureOption)
        return true;
    const std::string_view option = command.pictureOption;
    for (int i = 2; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == option || (argument.starts_with(option) && argument.substr(option.size()).starts_with('=')))
            return true;
    }
    return false;
}

// Neither a command nor --help or --version first: the window's arguments
// may stand there, but nothing else.
int RefuseArguments(int argc, char** argv)
{
    for (int i = 2; i < argc; ++i) {
        if (IsCommandName(argv[i])) {
            return UsageError(
                QCoreApplication::translate("CommandLine", "%1 stands before the command %2, which must come first")
                    .arg(QString::fromStdString(QuotedArgument(argv[1])),
                         QString::fromStdString(QuotedArgument(argv[i])))
                    .toStdString());
        }
    }
    const std::string_view argument = argv[FirstNonWindowArgument(argc, argv)];
    bool hasValue = false;
    if (IsQtValueArgument(OptionName(argument, hasValue)))
        return UsageError(QT_TRANSLATE_NOOP("CommandLine", "%1 needs a value"), argument);
    if (argument.starts_with('-'))
        return UsageError(QT_TRANSLATE_NOOP("CommandLine", "unknown option %1"), argument);
    return UsageError(QT_TRANSLATE_NOOP("CommandLine", "unknown command %1"), argument);
}

} // namespace

SProgramRequest ChooseProgramPart(int argc, char** argv)
{
    SProgramRequest request{argc, argv, EProgramPart::Text};
    if (FirstNonWindowArgument(argc, argv) == argc) {
        request.part = EProgramPart::Window;
        return request;
    }
    const Command* command = FindCommand(argv[1]);
    if (command && AsksForPicture(*command, argc, argv))
        request.part = command->drawnBy;
    return request;
}

namespace {

// The command's own view of argv: "orvessa ARGS...", every argument kept.
// Qt's application object is given none of them, so a window argument after
// a command (-platform, -style) is the command's to refuse, whichever part
// of the program runs it.
QStringList CommandArguments(int argc, char** argv)
{
    QStringList arguments{QString::fromLocal8Bit(argv[0])};
    for (int i = 2; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// The first argument after the command's name that a QString cannot carry
// as it came, or null. Bytes that are no text in the file names' encoding
// (UTF-8) would come back changed, each as U+FFFD: a file of another name
// would be written, two names would write one file, and messages would show
// neither.
const char* UndecodableArgument(int argc, char** argv)
{
    for (int i = 2; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (QFile::encodeName(QFile::decodeName(argument)) != argument)
            return argv[i];
    }
    return nullptr;
}

int RunRequest(const SProgramRequest& request, const SPictureCommands& pictures)
{
    if (request.part == EProgramPart::Window)
        return UsageError(QCoreApplication::translate("CommandLine", "no command given").toStdString());
    const int argc = request.argc;
    char** const argv = request.argv;
    const char* first = argv[1];
    const bool help = Is(first, "--help", "-h") || std::strcmp(first, "help") == 0;
    if ((help || Is(first, "--version", "-v")) && argc > 2)
        return UsageError(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument %1"), argv[2]);
    if (help) {
        std::printf("%s\n\n%s",
                    qPrintable(QCoreApplication::translate("CommandLine", "Usage: orvessa [COMMAND [ARGS]]")),
                    Overview().c_str());
        return kExitOk;
    }
    if (Is(first, "--version", "-v")) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return kExitOk;
    }
    if (const Command* command = FindCommand(first)) {
        if (const char* argument = UndecodableArgument(argc, argv))
            return UsageError(QT_TRANSLATE_NOOP("CommandLine", "argument %1 is not valid UTF-8 text"), argument);
        return command->run(CommandArguments(argc, argv), pictures);
    }
    return RefuseArguments(argc, argv);
}

} // namespace

int RunCommandLine(const SProgramRequest& request, const SPictureCommands& pictures)
{
    try {
        InstallProgramTranslations();
        return FinishStandardOutput(RunRequest(request, pictures));
    } catch (const std::bad_alloc&) {
        // What failed to fit is given back by now: the line fits.
        return ReportOutOfMemory();
    }
}
