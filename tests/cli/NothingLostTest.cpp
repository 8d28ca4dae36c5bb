#include "OrvessaProcess.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

void ExpectOneLine(const SOrvessaRun& run, const QByteArray& naming)
{
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(naming)) << run.err.toStdString();
}

// Qt's window arguments after a command went to Qt when the command drew a
// chart: -platform xcb without a display aborted, and -reverse or -style
// vanished from what the command saw. Every part of the program now leaves
// them to the command, which knows none of them.
TEST(CommandLine, WindowArgumentsAfterACommandAreRefused)
{
    QTemporaryDir dir;
    const QString chart = dir.filePath("chart.png");
    const QString sky = dir.filePath("sky.png");
    const QStringList forecast = {"forecast", "1980-06-15", "--from", "2002-12-14", "--chart", chart};
    // clang-format off
    const struct
    {
        const char* name;
        QStringList arguments;
        const char* refused;
    } cases[] = {
        {"a chart, -platform xcb", forecast + QStringList{"-platform", "xcb"}, "-platform"},
        {"a chart, -platform bogus", forecast + QStringList{"-platform", "bogus"}, "-platform"},
        {"a chart, -platform=offscreen", forecast + QStringList{"-platform=offscreen"}, "-platform=offscreen"},
        {"a chart, -reverse", forecast + QStringList{"-reverse"}, "-reverse"},
        {"a chart, -style fusion", forecast + QStringList{"-style", "fusion"}, "-style"},
        {"a chart, before its option", {"forecast", "1980-06-15", "-qwindowtitle", "T", "--chart", chart},
         "-qwindowtitle"},
        {"a table, -platform xcb", {"forecast", "1980-06-15", "--csv", "-platform", "xcb"}, "-platform"},
        {"render, -platform xcb", {"render", sky, "--size", "64x48", "-platform", "xcb"}, "-platform"},
        {"sky, -reverse", {"sky", "-reverse"}, "-reverse"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SOrvessaRun run = RunOrvessa(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        ExpectOneLine(run, "unknown option \"" + QByteArray(c.refused) + "\"");
        EXPECT_FALSE(QFile::exists(chart));
        EXPECT_FALSE(QFile::exists(sky));
    }
}

TEST(CommandLine, HelpAndVersionTakeNothingMore)
{
    for (const QStringList& arguments :
         {QStringList{"--help", "extra"}, QStringList{"-h", "sky"}, QStringList{"help", "extra"},
          QStringList{"--version", "extra"}, QStringList{"-v", "--json"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const SOrvessaRun run = RunOrvessa(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        ExpectOneLine(run, "unexpected argument \"" + arguments.at(1).toUtf8() + "\"");
    }
}

// A number may be written with leading zeros, as a spreadsheet or a
// zero-padded script variable gives it: base ten, whatever their count.
TEST(CommandLine, LeadingZerosAreThatNumber)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("sky.png");
    const SOrvessaRun render = RunOrvessa(
        {"render", file, "--size", "0000000000064x000048", "--tilt", "0000000000010", "--on", "2002-12-14"});
    EXPECT_EQ(render.status, 0) << render.err.toStdString();
    EXPECT_EQ(QImage(file).size(), QSize(64, 48));
    const SOrvessaRun days = RunOrvessa(
        {"forecast", "1980-06-15", "--from", "2002-12-14", "--days", "00000000000010", "--csv"});
    EXPECT_EQ(days.status, 0) << days.err.toStdString();
    EXPECT_EQ(days.out.count('\n'), 11);
}

#ifndef _WIN32
QByteArray Contents(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A write that failed half-way (here a file-size limit, as a full disk)
// cut the good picture it replaced short and named no reason: the old file
// stays whole, no half-written one is left beside it, and the one line
// names the system's reason.
TEST(WrittenFiles, AFailedWriteLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    const QString sky = dir.filePath("sky.png");
    const QString chart = dir.filePath("chart.png");
    // clang-format off
    const struct
    {
        const char* name;
        QStringList arguments;
        QString file;
        const char* saying;
    } cases[] = {
        {"render", {"render", sky, "--on", "2002-12-14", "--size", "400x300"}, sky, "cannot write the picture"},
        {"a chart", {"forecast", "1980-06-15", "--from", "2002-12-14", "--chart", chart}, chart,
         "cannot write the chart"},
    };
    // clang-format on
    const auto limited = [](QProcess& process) {
        process.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_DFL); // as a shell leaves it: the program turns it into a failed write
            const rlimit limit{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(RunOrvessa(c.arguments).status, 0);
        const QByteArray good = Contents(c.file);
        ASSERT_GT(good.size(), 4096);
        const SOrvessaRun run = RunOrvessaWith(c.arguments, limited);
        EXPECT_EQ(run.status, 1);
        ExpectOneLine(run, c.saying);
        EXPECT_TRUE(run.err.contains(std::strerror(EFBIG))) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains("Unknown error")) << run.err.toStdString();
        EXPECT_EQ(Contents(c.file), good);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"chart.png", "sky.png"}));
}

// yes 1980-06-15 | orvessa horoscope - > /dev/full never ended, and a
// reader that had gone (SIGPIPE ignored, as some shells and services run
// their children) still got every answer computed: the first failed write
// ends the batch.
TEST(StandardStreams, ABatchEndsAtTheFirstFailedWrite)
{
    int closedPipe[2];
    ASSERT_EQ(::pipe(closedPipe), 0);
    ::close(closedPipe[0]);
    const int writeEnd = closedPipe[1];
    // clang-format off
    const struct
    {
        const char* name;
        std::function<void(QProcess&)> prepare;
    } outputs[] = {
        {"a full disk", [](QProcess& process) { process.setStandardOutputFile(QStringLiteral("/dev/full")); }},
        {"a reader gone, SIGPIPE ignored",
         [writeEnd](QProcess& process) {
             process.setChildProcessModifier([writeEnd] {
                 std::signal(SIGPIPE, SIG_IGN);
                 ::dup2(writeEnd, STDOUT_FILENO);
             });
         }},
    };
    // clang-format on
    for (const auto& output : outputs) {
        SCOPED_TRACE(output.name);
        QProcess yes;
        QProcess orvessa;
        yes.setStandardOutputProcess(&orvessa);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        orvessa.setProcessEnvironment(environment);
        output.prepare(orvessa);
        yes.start(QStringLiteral("yes"), {"1980-06-15"});
        orvessa.start(QStringLiteral(ORVESSA_BINARY), {"horoscope", "-", "--on", "2002-12-14"});
        const bool ended = orvessa.waitForFinished(20000);
        EXPECT_TRUE(ended) << "the batch went on";
        if (!ended)
            orvessa.kill();
        yes.kill();
        yes.waitForFinished();
        orvessa.waitForFinished();
        EXPECT_EQ(orvessa.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(orvessa.exitCode(), 1);
        const QByteArray err = orvessa.readAllStandardError();
        EXPECT_EQ(err.count('\n'), 1) << err.toStdString();
        EXPECT_TRUE(err.contains("standard output")) << err.toStdString();
    }
    ::close(writeEnd);
}

// Memory or descriptors running out ended in an abort (a C++ exception
// nobody caught, Qt's fatal message for its platform plugin): one line and
// status 1 instead, whichever of the two gives out first.
TEST(Exhaustion, MemoryOrDescriptorsRunningOutEndInOneLine)
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers reserve terabytes of address space, and with no
    // descriptor left they cannot open the pipe they test memory through, so
    // they report each virtual call as made on a broken object.
    GTEST_SKIP() << "not under the sanitizers";
#endif
    QTemporaryDir dir;
    const QStringList render = {"render", dir.filePath("sky.png"), "--size", "4096x4096"};
    const QStringList chart = {"forecast", "1980-06-15", "--chart", dir.filePath("chart.png")};
    const auto limit = [](int resource, rlim_t value) {
        return [resource, value](QProcess& process) {
            process.setChildProcessModifier([resource, value] {
                ::close_range(3, ~0U, 0); // none of the test runner's own: the limit counts from 3

                const rlimit limit{value, value};
                ::setrlimit(resource, &limit);
            });
        };
    };
    struct Case
    {
        std::string name;
        QStringList arguments;
        std::function<void(QProcess&)> prepare;
    };
    std::vector<Case> cases = {
        {"a chart, 4 descriptors", chart, limit(RLIMIT_NOFILE, 4)},
        {"render, 4 descriptors", render, limit(RLIMIT_NOFILE, 4)},
    };
    const QStringList small = {"render", dir.filePath("small.png"), "--size", "64x48"};
    // Mesa crashed or hung at limits from 250 to 800 MiB, for small
    // pictures too (its drawing threads not started, its compiler out of
    // memory), and the pixels' copy aborted at 300 MiB.
    for (const rlim_t megabytes : {200, 300, 400, 500, 600, 700}) {
        cases.push_back({"render, " + std::to_string(megabytes) + " MiB", render, limit(RLIMIT_AS, megabytes << 20)});
        cases.push_back(
            {"a small render, " + std::to_string(megabytes) + " MiB", small, limit(RLIMIT_AS, megabytes << 20)});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SOrvessaRun run = RunOrvessaWith(c.arguments, c.prepare);
        if (run.status == 0 && c.arguments == small) {
            EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString(); // there was room for it
            continue;
        }
        EXPECT_EQ(run.status, 1) << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.startsWith("orvessa: ")) << run.err.toStdString();
    }
}
#endif

} // namespace
