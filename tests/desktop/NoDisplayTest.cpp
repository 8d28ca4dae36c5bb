#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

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

// An environment without a display, settings and run-time files in the
// given folder, and the settings NAME=VALUE added.
QProcessEnvironment WindowEnvironment(const QTemporaryDir& runtime, const QStringList& settings)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "QT_SCALE_FACTOR",
                                 "QT_SCREEN_SCALE_FACTORS"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime.filePath(QStringLiteral("config")));
    for (const QString& setting : settings)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    return environment;
}

// A scale factor of 0 or nan gave no window, no word and a program that
// waited for ever; 1e-9 and 1000 gave windows of gigabytes. One line names
// the variable and its value, before any display is looked for; a factor
// that works goes on to the display (here none, said as such).
TEST(ScaleFactor, ABadOneIsNamedInOneLine)
{
    // clang-format off
    const struct
    {
        const char* name;
        const char* setting;
        const char* named; // in the line; null for a factor that works
    } cases[] = {
        {"zero", "QT_SCALE_FACTOR=0", "QT_SCALE_FACTOR=\"0\""},
        {"nan", "QT_SCALE_FACTOR=nan", "QT_SCALE_FACTOR=\"nan\""},
        {"inf", "QT_SCALE_FACTOR=inf", "QT_SCALE_FACTOR=\"inf\""},
        {"1e-9", "QT_SCALE_FACTOR=1e-9", "QT_SCALE_FACTOR=\"1e-9\""},
        {"1e308", "QT_SCALE_FACTOR=1e308", "QT_SCALE_FACTOR=\"1e308\""},
        {"1000", "QT_SCALE_FACTOR=1000", "QT_SCALE_FACTOR=\"1000\""},
        {"negative", "QT_SCALE_FACTOR=-2", "QT_SCALE_FACTOR=\"-2\""},
        {"words", "QT_SCALE_FACTOR=two", "QT_SCALE_FACTOR=\"two\""},
        {"one screen's zero", "QT_SCREEN_SCALE_FACTORS=HDMI-1=1;DP-1=0", "QT_SCREEN_SCALE_FACTORS=\"HDMI-1=1;DP-1=0\""},
        {"a screen's nan", "QT_SCREEN_SCALE_FACTORS=nan", "QT_SCREEN_SCALE_FACTORS=\"nan\""},
        {"twice", "QT_SCALE_FACTOR=2", nullptr},
        {"two screens", "QT_SCREEN_SCALE_FACTORS=HDMI-1=2;DP-1=1.5;", nullptr},
    };
    // clang-format on
    QTemporaryDir runtime;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess process;
        process.setProcessEnvironment(WindowEnvironment(runtime, {QString::fromUtf8(c.setting)}));
        process.start(QStringLiteral(ORVESSA_BINARY), {});
        ASSERT_TRUE(process.waitForFinished(30000));
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_EQ(err.count(u'\n'), 1) << err.toStdString();
        if (c.named)
            EXPECT_TRUE(err.contains(QLatin1String(c.named))) << err.toStdString();
        else
            EXPECT_TRUE(err.contains(QLatin1String("neither WAYLAND_DISPLAY nor DISPLAY"))) << err.toStdString();
    }
}

// A Wayland compositor that takes the connection and closes it at once, as
// one that dies while the window starts: Qt's plugin ends the program, and
// the messages held back until a display is found were lost with it.
class CVanishingCompositor
{
public:
    explicit CVanishingCompositor(const QString& path)
        : m_socket(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(),
                    std::min<std::size_t>(name.size(), sizeof address.sun_path - 1));
        m_listening = ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
                      && ::listen(m_socket, 4) == 0;
        m_thread = std::thread([this] {
            pollfd waiting = {m_socket, POLLIN, 0};
            while (!m_stop) {
                if (::poll(&waiting, 1, 50) > 0) {
                    const int client = ::accept(m_socket, nullptr, nullptr);
                    if (client >= 0)
                        ::close(client);
                }
            }
        });
    }
    ~CVanishingCompositor()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_socket);
    }
    CVanishingCompositor(const CVanishingCompositor&) = delete;
    CVanishingCompositor& operator=(const CVanishingCompositor&) = delete;

    bool Listening() const { return m_listening; }

private:
    int m_socket;
    bool m_listening = false;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

TEST(LostDisplay, ACompositorGoneDuringStartIsSaidInOneLine)
{
    QTemporaryDir runtime;
    CVanishingCompositor compositor(runtime.filePath(QStringLiteral("orvessa-gone")));
    ASSERT_TRUE(compositor.Listening());
    QProcess process;
    process.setProcessEnvironment(WindowEnvironment(
        runtime, {"WAYLAND_DISPLAY=orvessa-gone", "XDG_SESSION_TYPE=wayland", "QT_QPA_PLATFORM=wayland"}));
    process.start(QStringLiteral(ORVESSA_BINARY), {});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(err.count(u'\n'), 1) << err.toStdString();
    EXPECT_TRUE(err.contains(QLatin1String("WAYLAND_DISPLAY=\"orvessa-gone\""))) << err.toStdString();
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
