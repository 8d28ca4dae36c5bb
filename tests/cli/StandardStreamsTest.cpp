#include "OrvessaProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#ifndef _WIN32
#include <pty.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

const QStringList kOn = {"--on", "2002-12-14"};

// One line on stderr that says what went wrong with which stream.
void ExpectOneLine(const SOrvessaRun& run, const char* naming)
{
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(naming)) << run.err.toStdString();
}

#ifndef _WIN32
// Output that never reached its reader, because the disk was full or the
// descriptor closed, is a failure: status 1 and one line on stderr.
TEST(StandardStreams, AFailedWriteOnStandardOutputFails)
{
    QTemporaryDir dir;
    // clang-format off
    const struct
    {
        const char* name;
        QStringList arguments;
    } commands[] = {
        {"horoscope", QStringList{"horoscope", "1980-06-15"} + kOn},
        {"several birth dates", QStringList{"horoscope", "1980-06-15", "-"} + kOn},
        {"sky --json", QStringList{"sky", "--json"} + kOn},
        {"forecast --csv", {"forecast", "1980-06-15", "--from", "2002-12-14", "--csv"}},
        {"--help", {"--help"}},
        {"a command's --help", {"sky", "--help"}},
        {"--version", {"--version"}},
    };
    // clang-format on
    // clang-format off
    const struct
    {
        const char* name;
        std::function<void(QProcess&)> prepare;
    } outputs[] = {
        {"a full disk", [](QProcess& process) { process.setStandardOutputFile(QStringLiteral("/dev/full")); }},
        {"closed", [](QProcess& process) { process.setChildProcessModifier([] { ::close(STDOUT_FILENO); }); }},
    };
    // clang-format on
    for (const auto& output : outputs) {
        for (const auto& command : commands) {
            SCOPED_TRACE(std::string(output.name) + ", " + command.name);
            const SOrvessaRun run = RunOrvessaWith(command.arguments, output.prepare, "1903-04-05\n");
            EXPECT_EQ(run.status, 1);
            ExpectOneLine(run, "standard output");
        }
    }
    // A command that writes nothing there does not care.
    const SOrvessaRun render = RunOrvessaWith({"render", dir.filePath("sky.png"), "--size", "64x48"},
                                              outputs[1].prepare);
    EXPECT_EQ(render.status, 0) << render.err.toStdString();
    EXPECT_FALSE(QImage(dir.filePath("sky.png")).isNull());
}

// "-" on a standard input that cannot be read is an input error, not an
// empty list; with descriptor 0 closed the program once read its own
// event descriptor there.
TEST(StandardStreams, AnUnreadableStandardInputIsAnInputError)
{
    QTemporaryDir dir;
    // clang-format off
    const struct
    {
        const char* name;
        std::function<void(QProcess&)> prepare;
    } inputs[] = {
        {"closed", [](QProcess& process) { process.setChildProcessModifier([] { ::close(STDIN_FILENO); }); }},
        {"a folder", [&](QProcess& process) { process.setStandardInputFile(dir.path()); }},
    };
    // clang-format on
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.name);
        const SOrvessaRun run = RunOrvessaWith(QStringList{"horoscope", "-"} + kOn, input.prepare);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        ExpectOneLine(run, "standard input");
    }
}
#endif

// Files saved on other systems often begin with a UTF-8 byte-order mark.
TEST(StandardStreams, AByteOrderMarkBeforeTheFirstLineIsSkipped)
{
    const SOrvessaRun run = RunOrvessa(QStringList{"horoscope", "-"} + kOn, "\xef\xbb\xbf"
                                                                            "1903-04-05\r\n1903-03-22\r\n");
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, AsWritten("1903-04-05 ARIES Luck 31 Love 12 Money 35\n"
                                 "1903-03-22 ARIES Luck 45 Love 13 Money 29\n"));
}

// A line far longer than any birth date (here 256 MiB of NUL bytes, a
// sparse file) is refused as a bad line without being held whole: the
// process runs with its data limited to 64 MiB, and the next line is
// still answered.
TEST(StandardStreams, AnOverlongLineIsRefusedInBoundedMemory)
{
    QTemporaryDir dir;
    QFile input(dir.filePath(QStringLiteral("input")));
    ASSERT_TRUE(input.open(QIODevice::WriteOnly));
    constexpr qint64 kLineBytes = 256LL << 20;
    ASSERT_TRUE(input.resize(kLineBytes));
    ASSERT_TRUE(input.seek(kLineBytes));
    input.write("\n1903-04-05\n");
    input.close();
    const auto prepare = [&](QProcess& process) {
        process.setStandardInputFile(input.fileName());
#if !defined(__SANITIZE_ADDRESS__) && !defined(_WIN32)
        // The sanitizer's shadow memory counts as data; its build checks
        // the rest. Windows has no such limit: there the line is refused all
        // the same, and Linux checks the memory it took.
        process.setChildProcessModifier([] {
            constexpr rlim_t kDataBytes = 64 << 20;
            const rlimit limit{kDataBytes, kDataBytes};
            ::setrlimit(RLIMIT_DATA, &limit);
        });
#endif
    };
    const SOrvessaRun run = RunOrvessaWith(QStringList{"horoscope", "-"} + kOn, prepare);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, AsWritten("1903-04-05 ARIES Luck 31 Love 12 Money 35\n"));
    ExpectOneLine(run, "line 1 is longer than 4096 bytes");
}

// The batch as a co-process, with no display to reach.
void StartBatch(QProcess& orvessa)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    orvessa.setProcessEnvironment(environment);
    orvessa.start(QStringLiteral(ORVESSA_BINARY), QStringList{"horoscope", "-"} + kOn);
    ASSERT_TRUE(orvessa.waitForStarted());
}

// What the batch printed, up to a whole line, within ten seconds.
QByteArray AnswerLine(QProcess& orvessa)
{
    const QDeadlineTimer deadline(10000);
    QByteArray answer = orvessa.readAllStandardOutput();
    while (!answer.endsWith('\n') && orvessa.waitForReadyRead(int(deadline.remainingTime())))
        answer += orvessa.readAllStandardOutput();
    return answer;
}

const struct
{
    const char* line;
    const char* answer;
} kTypedLines[] = {
    {"1903-04-05\n", "1903-04-05 ARIES Luck 31 Love 12 Money 35\n"},
    {"  1903-03-22\r\n", "1903-03-22 ARIES Luck 45 Love 13 Money 29\n"},
};

// A program that writes a birth date and waits for its answer before it
// writes the next (a co-process, tail -f) waited for ever: the batch read
// and wrote whole blocks.
TEST(StandardStreams, EachLineIsAnsweredBeforeTheNextIsRead)
{
    QProcess orvessa;
    StartBatch(orvessa);
    for (const auto& typed : kTypedLines) {
        SCOPED_TRACE(typed.line);
        orvessa.write(typed.line);
        EXPECT_EQ(AnswerLine(orvessa), AsWritten(typed.answer));
    }
    orvessa.closeWriteChannel();
    EXPECT_TRUE(orvessa.waitForFinished(10000));
    EXPECT_EQ(orvessa.exitCode(), 0) << orvessa.readAllStandardError().toStdString();
}

#ifndef _WIN32
// At a terminal each line is answered at Enter, and one end of input
// (Ctrl-D at the start of a line) ends the batch; a last line without Enter
// is sent by a first Ctrl-D and ended by a second, as for any program.
TEST(StandardStreams, OneEndOfInputEndsABatchAtATerminal)
{
    const char endOfInput = '\x04';
    // clang-format off
    const struct
    {
        const char* name;
        std::vector<std::string> typed; // each sent, then its answer awaited
        const char* lastAnswer; // after the last thing typed
    } sessions[] = {
        {"lines ended by Enter", {kTypedLines[0].line, kTypedLines[1].line, {endOfInput}}, ""},
        {"a last line without Enter", {std::string("1903-04-05") + endOfInput, {endOfInput}},
         kTypedLines[0].answer},
    };
    // clang-format on
    for (const auto& session : sessions) {
        SCOPED_TRACE(session.name);
        int terminal = -1;
        int typedInto = -1;
        ASSERT_EQ(::openpty(&terminal, &typedInto, nullptr, nullptr, nullptr), 0);
        QProcess orvessa;
        orvessa.setChildProcessModifier([typedInto] { ::dup2(typedInto, STDIN_FILENO); });
        StartBatch(orvessa);
        for (const std::string& typed : session.typed) {
            ASSERT_EQ(::write(terminal, typed.data(), typed.size()), ssize_t(typed.size()));
            for (const auto& line : kTypedLines) {
                if (typed == line.line) {
                    EXPECT_EQ(AnswerLine(orvessa), line.answer);
                }
            }
        }
        const bool ended = orvessa.waitForFinished(10000);
        EXPECT_TRUE(ended) << "the batch still waits for input";
        if (!ended) {
            orvessa.kill();
            orvessa.waitForFinished();
        }
        EXPECT_EQ(orvessa.exitCode(), 0) << orvessa.readAllStandardError().toStdString();
        EXPECT_EQ(orvessa.readAllStandardOutput(), session.lastAnswer);
        ::close(typedInto);
        ::close(terminal);
    }
}
#endif

} // namespace
