#include "OrvessaProcess.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A bad value is an input error whatever else is given, checked before
// anything is drawn or written; --help-all, which Qt's help option lists,
// is no option of ours.
TEST(CommandLine, EveryOptionIsCheckedBeforeAnyIsUsed)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("sky.png"));
    // clang-format off
    const struct
    {
        const char* name;
        QStringList arguments;
        const char* mentions;
    } cases[] = {
        {"a bad birth beside a turn", {"render", picture, "--size", "32x32", "--turn", "10", "--birth", "bad"},
         "--birth"},
        {"an empty picture name", {"render", "", "--size", "32x32"}, "FILE.png"},
        {"an empty chart name", {"forecast", "1980-06-15", "--from", "2002-12-14", "--chart", ""}, "--chart"},
        {"--help-all of sky", {"sky", "--help-all"}, "--help-all"},
        {"--help-all of horoscope", {"horoscope", "1980-06-15", "--help-all"}, "--help-all"},
        {"--help-all of render", {"render", picture, "--help-all"}, "--help-all"},
        {"--help-all of forecast", {"forecast", "1980-06-15", "--help-all"}, "--help-all"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SOrvessaRun run = RunOrvessa(c.arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_TRUE(run.err.contains(c.mentions)) << run.err.toStdString();
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << "something was drawn";
    }
    for (const char* command : {"horoscope", "sky", "render", "forecast"}) {
        SCOPED_TRACE(command);
        const SOrvessaRun help = RunOrvessa({command, "--help"});
        EXPECT_EQ(help.status, 0);
        EXPECT_TRUE(help.out.contains("--help")) << help.out.toStdString();
        EXPECT_FALSE(help.out.contains("--help-all")) << help.out.toStdString();
    }
}

// Every message that echoes an argument shows it on one printable line:
// control characters as escapes (they could retitle or clear a terminal),
// long text cut to its first and last 20 characters, "…" between.
TEST(CommandLine, EchoedArgumentsStayOnOnePrintableLine)
{
    const QString nowhere = QStringLiteral("orvessa-no-such-folder/"); // short: the quote shows all of it
    const QString longOption = QStringLiteral("--") + QString(100000, u'a');
    // clang-format off
    const struct
    {
        const char* name;
        QStringList arguments;
        int status;
        QByteArray shown;
    } cases[] = {
        {"unknown command", {"\x1b]0;owned\x07"}, 2, "unknown command \"\\x1b]0;owned\\x07\""},
        {"unknown option", {"sky", "--col\nour"}, 2, "unknown option \"--col\\nour\""},
        {"unknown short option", {"sky", "-\x1b"}, 2, "unknown option \"-\\x1b\""},
        {"unexpected argument", {"sky", "a\x1b[2Jb"}, 2, "unexpected argument \"a\\x1b[2Jb\""},
        {"a C1 control", {"sky", "x\u009b31m"}, 2, "unexpected argument \"x\\u009b31m\""},
        {"a picture's name", {"render", nowhere + "\x1b[31mred\r.png", "--size", "8x8"}, 1,
         "\\x1b[31mred\\r.png\""},
        {"a chart's name", {"forecast", "1980-06-15", "--from", "2002-12-14", "--chart", nowhere + "\t.png"}, 1,
         "\\t.png\""},
        {"a long option", {"horoscope", longOption}, 2,
         "unknown option \"--" + QByteArray(18, 'a') + "\xe2\x80\xa6" + QByteArray(20, 'a') + "\""},
        {"a long command", {QString(100000, u'z')}, 2, "unknown command \"" + QByteArray(20, 'z') + "\xe2\x80\xa6" + QByteArray(20, 'z') + "\""},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SOrvessaRun run = RunOrvessa(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.err.contains(c.shown)) << run.err.toStdString();
        EXPECT_LT(run.err.size(), 300);
        const QByteArray lineEnd = AsWritten("\n");
        ASSERT_TRUE(run.err.endsWith(lineEnd));
        for (const char byte : run.err.chopped(lineEnd.size()))
            EXPECT_TRUE(static_cast<unsigned char>(byte) >= 0x20 && byte != 0x7f) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains("\xc2\x9b"));
    }
}

// Only a bare `orvessa`, or one with Qt's own window arguments, opens the
// window (here it finds no display and says so; on Windows, which always has
// its desktop, the console program hands the window to orvessa.exe and
// returns at once, saying nothing); anything else is a usage error naming
// what was not understood.
TEST(CommandLine, OnlyWindowArgumentsOpenTheWindow)
{
    QTemporaryDir runtime;
    const auto noWindowSystem = [&](QProcess& process) {
        QProcessEnvironment environment = process.processEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        process.setProcessEnvironment(environment);
    };
    // clang-format off
    const struct
    {
        const char* name;
        QStringList arguments;
        int status;
        const char* said;
    } cases[] = {
        {"an unknown option", {"--bogus"}, 2, "unknown option \"--bogus\""},
        {"an option before the command", {"--on", "2002-12-14", "horoscope", "1980-06-15"}, 2,
         "\"--on\" stands before the command \"horoscope\""},
        {"after Qt's arguments", {"-platform", "xcb", "-style=fusion", "--bogus"}, 2, "unknown option \"--bogus\""},
        {"a Qt argument without its value", {"-style"}, 2, "\"-style\" needs a value"},
        {"a stray word", {"stray"}, 2, "unknown command \"stray\""},
#ifdef _WIN32
        {"nothing", {}, 0, nullptr},
        {"Qt's arguments alone", {"-style", "fusion", "--reverse", "-qwindowtitle", "Sky"}, 0, nullptr},
#else
        {"nothing", {}, 1, "no display"},
        {"Qt's arguments alone", {"-style", "fusion", "--reverse", "-qwindowtitle", "Sky"}, 1, "no display"},
#endif
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SOrvessaRun run = RunOrvessaWith(c.arguments, noWindowSystem);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(run.out.isEmpty());
        if (!c.said) {
            EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
            // The window it started, closed: taskkill finds it, or says 128.
            EXPECT_EQ(QProcess::execute(QStringLiteral("taskkill"), {"/F", "/IM", "orvessa.exe"}), 0);
            continue;
        }
        EXPECT_TRUE(run.err.contains(c.said)) << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    }
}

#ifndef _WIN32
// Runs the program in folder with arguments given as the shell's printf
// formats, so that bytes no QString carries (\377) reach it as they are.
SOrvessaRun RunWithBytes(const QStringList& formats, const QString& folder)
{
    QString script = QStringLiteral("exec \"$0\"");
    for (const QString& format : formats)
        script += QStringLiteral(" \"$(printf -- '%1')\"").arg(format);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, QStringLiteral(ORVESSA_BINARY)});
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// A file name that is no UTF-8 came to Qt as U+FFFD: \377.png and \376.png
// both wrote the one file "\ufffd.png", and messages showed U+FFFD. Such an
// argument is now refused before anything is written, its bytes shown.
TEST(CommandLine, AnArgumentThatIsNoUtf8IsRefusedWithItsBytes)
{
    const QStringList horoscope = {"horoscope", "1980-06-15", "--on", "2002-12-14"};
    // clang-format off
    const struct
    {
        const char* name;
        QStringList formats;
        const char* shown;
    } cases[] = {
        {"a wheel", horoscope + QStringList{"--wheel", "\\377.png"}, R"("\xff.png")"},
        {"a wheel after =", horoscope + QStringList{"--wheel=\\376.png"}, R"("--wheel=\xfe.png")"},
        {"a chart in Latin-1", {"forecast", "1980-06-15", "--from", "2002-12-14", "--chart", "caf\\351.png"},
         R"("caf\xe9.png")"},
        {"a picture cut in a character", {"render", "sky\\342\\202.png", "--size", "8x8"}, R"("sky\xe2\x82.png")"},
        {"a birth date", {"horoscope", "1980-06-1\\265"}, R"("1980-06-1\xb5")"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const SOrvessaRun run = RunWithBytes(c.formats, dir.path());
        EXPECT_EQ(run.status, 2);
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(c.shown)) << run.err.toStdString();
        EXPECT_FALSE(run.err.contains("\xef\xbf\xbd")) << run.err.toStdString();
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << "something was written";
    }
    // A name in UTF-8 is the name written.
    QTemporaryDir dir;
    const SOrvessaRun written = RunWithBytes(horoscope + QStringList{"--wheel", "caf\\303\\251.png"}, dir.path());
    EXPECT_EQ(written.status, 0) << written.err.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("caf\u00e9.png")});
}

// A command's help names the program as it was started, and that name
// reached the terminal as it came: an escape sequence in it could retitle
// or clear the terminal.
TEST(CommandLine, TheProgramsNameInACommandsHelpIsEscaped)
{
    for (const char* command : {"horoscope", "sky", "render", "forecast"}) {
        SCOPED_TRACE(command);
        QProcess process;
        process.start(QStringLiteral("/bin/bash"),
                      {QStringLiteral("-c"),
                       QStringLiteral(R"x(exec -a "$(printf '\033]0;owned\007orvessa')" "$0" "$1" --help)x"),
                       QStringLiteral(ORVESSA_BINARY), QString::fromLatin1(command)});
        ASSERT_TRUE(process.waitForFinished(30000));
        EXPECT_EQ(process.exitCode(), 0);
        const QByteArray out = process.readAllStandardOutput();
        EXPECT_TRUE(out.contains(QByteArray(R"(\x1b]0;owned\x07orvessa )") + command)) << out.toStdString();
        for (const char byte : out)
            EXPECT_TRUE(static_cast<unsigned char>(byte) >= 0x20 || byte == '\n') << int(byte);
    }
}

#endif

// "zz", a language Qt does not know, ended the search through the
// desktop's languages as English does: LANGUAGE=zz:ja gave English.
TEST(CommandLine, AnUnknownLanguageDoesNotEndTheSearch)
{
    const QByteArray japanese = "\xe4\xbd\xbf\xe3\x81\x84\xe6\x96\xb9"; // "Usage" in the Japanese catalogue
    // clang-format off
    const struct
    {
        const char* languages;
        QByteArray firstWord;
    } cases[] = {
        {"zz:ja", japanese},
        {"zz_ZZ:xx:ja_JP", japanese},
        {"ja", japanese},
        {"en:ja", "Usage:"},
        {"zz:en:ja", "Usage:"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languages);
        const SOrvessaRun run = RunOrvessaWith({"--help"}, [&](QProcess& process) {
            QProcessEnvironment environment = process.processEnvironment();
            environment.remove(QStringLiteral("LC_ALL"));
            environment.remove(QStringLiteral("LC_MESSAGES"));
            environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
            environment.insert(QStringLiteral("LANGUAGE"), QString::fromLatin1(c.languages));
            process.setProcessEnvironment(environment);
        });
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.out.startsWith(c.firstWord)) << run.out.left(80).toStdString();
    }
}

} // namespace
