#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct DisplayCase
{
    const char* name;
    QStringList settings; // NAME=VALUE added to an environment with no display
    const char* named; // how the one line names the missing display
};

// Over ssh, in a container, with a display that has gone: the window cannot
// open, and the user learns why in one line and what works instead.
TEST(NoDisplay, TheWindowSaysWhyInOneLineAndExitsWithStatusOne)
{
    // clang-format off
    const DisplayCase cases[] = {
        {"no display at all", {}, "neither WAYLAND_DISPLAY nor DISPLAY is set"},
        {"an X display that is not there", {"DISPLAY=:97"}, "DISPLAY=\":97\""},
        {"a Wayland display that is not there",
         {"WAYLAND_DISPLAY=orvessa-nowhere", "XDG_SESSION_TYPE=wayland", "QT_QPA_PLATFORM=wayland"},
         "WAYLAND_DISPLAY=\"orvessa-nowhere\""},
    };
    // clang-format on
    QTemporaryDir runtime;
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            environment.remove(QString::fromLatin1(variable));
        // An empty runtime folder: no Wayland socket to find by default.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime.filePath(QStringLiteral("config")));
        for (const QString& setting : c.settings)
            environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ORVESSA_BINARY), {});
        ASSERT_TRUE(process.waitForFinished(30000));
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << "no abort, no core dump";
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
        EXPECT_EQ(err.count(u'\n'), 1) << err.toStdString();
        EXPECT_TRUE(err.endsWith(u'\n'));
        EXPECT_TRUE(err.contains(QLatin1String(c.named))) << err.toStdString();
        EXPECT_TRUE(err.contains(QLatin1String("orvessa --help"))) << err.toStdString();
    }
}

// With a display that works (its own private X server when run through
// with-xvfb.sh, else one that is missing), a platform that has no plugin
// was reported as a display that cannot be opened: the line names the
// platform asked for.
TEST(PlatformPlugin, AMissingPluginIsNamed)
{
    // clang-format off
    const struct
    {
        const char* name;
        QStringList arguments;
        QStringList settings;
    } cases[] = {
        {"-platform bogus", {"-platform", "bogus"}, {}},
        {"QT_QPA_PLATFORM=bogus", {}, {"QT_QPA_PLATFORM=bogus"}},
    };
    // clang-format on
    QTemporaryDir runtime;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!environment.contains(QStringLiteral("DISPLAY")))
            environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime.filePath(QStringLiteral("config")));
        for (const QString& setting : c.settings)
            environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(ORVESSA_BINARY), c.arguments);
        ASSERT_TRUE(process.waitForFinished(30000));
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_EQ(err.count(u'\n'), 1) << err.toStdString();
        EXPECT_TRUE(err.contains(QLatin1String("no platform plugin \"bogus\""))) << err.toStdString();
        EXPECT_FALSE(err.contains(QLatin1String("cannot open the display"))) << err.toStdString();
    }
}

// A display name is the environment's text: an escape sequence in it
// reached the terminal as it stood.
TEST(NoDisplay, TheDisplayNameIsQuoted)
{
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97\x1b]0;owned\x07\u202e"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime.filePath(QStringLiteral("config")));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ORVESSA_BINARY), {});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QByteArray err = process.readAllStandardError();
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(err.contains(R"(DISPLAY=":97\x1b]0;owned\x07\u202e")")) << err.toStdString();
    EXPECT_FALSE(err.contains('\x1b'));
}

// The command line needs no display: the same environment as above.
TEST(NoDisplay, TheCommandLineStillWorks)
{
    QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ORVESSA_BINARY), {"horoscope", "1980-06-15", "--on", "2002-12-14"});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(process.readAllStandardOutput().contains("GEMINI"));
}

} // namespace
