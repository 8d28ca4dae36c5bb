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
    const DisplayCase cases[] = {
        {"no display at all", {}, "neither WAYLAND_DISPLAY nor DISPLAY is set"},
        {"an X display that is not there", {"DISPLAY=:97"}, "DISPLAY=\":97\""},
        {"a Wayland display that is not there",
         {"WAYLAND_DISPLAY=orvessa-nowhere", "XDG_SESSION_TYPE=wayland", "QT_QPA_PLATFORM=wayland"},
         "WAYLAND_DISPLAY=\"orvessa-nowhere\""},
    };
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
