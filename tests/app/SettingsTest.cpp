#include "ControlIds.h"
#include "DataExchange.h"
#include "HoroscopeApp.h"
#include "HoroscopeDlg.h"
#include "MainWindowFixture.h"
#include "MessageRecorder.h"
#include "StoredSettings.h"
#include "UserMessage.h"
#include "UserSettings.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryFile>
#include <QTest>

#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include <unistd.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#endif

namespace {

// Each test starts without a settings file.
class SettingsTest : public ::testing::Test
{
protected:
    void SetUp() override { Remove(); }
    void TearDown() override { Remove(); }

    // Asked of QSettings once, while nothing stands there that it would
    // block on.
    static QString FileName()
    {
        static const QString name = StoredSettings().fileName();
        return name;
    }

    static QString Beside(const char* name) { return QFileInfo(FileName()).dir().filePath(QString::fromUtf8(name)); }

#ifdef _WIN32
    // On Windows the store is a registry key: emptied, and written with the
    // values the same text gives as a file.
    static void Remove()
    {
        StoredSettings().clear();
    }

    static void Write(const QByteArray& contents)
    {
        Remove(); // as a file written anew keeps nothing of the old one
        QTemporaryFile file;
        ASSERT_TRUE(file.open());
        file.write(contents);
        file.close();
        const QSettings text(file.fileName(), QSettings::IniFormat);
        QSettings stored = StoredSettings();
        for (const QString& key : text.allKeys())
            stored.setValue(key, text.value(key));
    }
#else
    static void Remove()
    {
        const QFileInfo info(FileName());
        if (info.isDir() && !info.isSymLink())
            QDir(info.filePath()).removeRecursively();
        else
            ::unlink(QFile::encodeName(info.filePath()).constData());
        for (const char* other : {"node", "real.conf"})
            ::unlink(QFile::encodeName(Beside(other)).constData());
    }

    static void Write(const QByteArray& contents)
    {
        QDir().mkpath(QFileInfo(FileName()).path());
        QFile file(FileName());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
#endif

    static constexpr int kFields[] = {IDC_BIRTH_MONTH, IDC_BIRTH_DAY, IDC_BIRTH_YEAR};

    static void ExpectLoaded(const QByteArray& contents, int day, int month, int year)
    {
        Write(contents);
        CHoroscopeApp app;
        app.m_startDay = app.m_startMonth = app.m_startYear = -7;
        app.LoadSettings();
        EXPECT_EQ(app.m_startDay, day) << contents.constData();
        EXPECT_EQ(app.m_startMonth, month) << contents.constData();
        EXPECT_EQ(app.m_startYear, year) << contents.constData();
    }
};

TEST_F(SettingsTest, FirstRunGivesTheDefaultsAndExitCreatesTheValues)
{
    CHoroscopeApp app;
    app.LoadSettings();
    EXPECT_EQ(app.m_startDay, 1);
    EXPECT_EQ(app.m_startMonth, 1);
    EXPECT_EQ(app.m_startYear, 2000);
    EXPECT_TRUE(app.SaveSettings());
    QSettings stored = StoredSettings();
    stored.beginGroup(QStringLiteral("user"));
    EXPECT_EQ(stored.childKeys().size(), 3);
    EXPECT_EQ(stored.value(QStringLiteral("start year")).toInt(), 2000);
}

TEST_F(SettingsTest, RoundTripKeepsWhatTheWindowHeld)
{
    CHoroscopeApp app;
    app.m_startDay = 0; // out of range values are kept as they are
    app.m_startMonth = 6;
    app.m_startYear = 1980;
    ASSERT_TRUE(app.SaveSettings());
    CHoroscopeApp next;
    next.LoadSettings();
    EXPECT_EQ(next.m_startDay, 0);
    EXPECT_EQ(next.m_startMonth, 6);
    EXPECT_EQ(next.m_startYear, 1980);
}

TEST_F(SettingsTest, DamagedFilesGiveDefaultsWhereNeeded)
{
    ExpectLoaded("\x00\xff\xfe garbage [[[ \n\x01", 1, 1, 2000);
    ExpectLoaded("", 1, 1, 2000);
    ExpectLoaded("[user]\nstart%20day=\nstart%20month=twelve\nstart%20year=1999\n", 1, 1, 1999);
    ExpectLoaded("[user]\nstart%20day=99999999999999999999\nstart%20month=3\n", 1, 3, 2000);
    ExpectLoaded("[user]\nstart%20day=-4\nstart%20month=45\nstart%20year=5\n", -4, 45, 5);
    // Past int's range: these wrapped to day 15 and month 3.
    ExpectLoaded("[user]\nstart%20day=4294967311\nstart%20month=-4294967293\nstart%20year=1999\n", 1, 1, 1999);
}

// The XDG rules call a relative XDG_CONFIG_HOME invalid: the settings went
// below whichever folder the program was started from.
TEST_F(SettingsTest, ARelativeConfigHomeIsIgnored)
{
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "relative/config");
    IgnoreRelativeConfigHome();
    const QString name = SettingsFileName();
    qputenv("XDG_CONFIG_HOME", configHome);
#ifdef _WIN32
    // There the registry holds them, which no variable moves.
    EXPECT_TRUE(name.startsWith(QLatin1String("HKEY_CURRENT_USER\\Software\\"))) << name.toStdString();
#else
    EXPECT_TRUE(QFileInfo(name).isAbsolute()) << name.toStdString();
#endif
    EXPECT_FALSE(name.contains(QLatin1String("relative/config"))) << name.toStdString();
}

#ifdef _WIN32
// Windows keeps them in the registry, where Windows programs keep theirs, and
// the messages name that key.
TEST_F(SettingsTest, TheyAreKeptInTheRegistry)
{
    const QString key = QStringLiteral("HKEY_CURRENT_USER\\Software\\Morvath\\OrvessaTest");
    EXPECT_EQ(SettingsFileName(), key);
    CHoroscopeApp app;
    app.m_startDay = 15;
    app.m_startMonth = 6;
    app.m_startYear = 1980;
    ASSERT_TRUE(app.SaveSettings());
    const QSettings registry(key, QSettings::NativeFormat);
    EXPECT_EQ(registry.value(QStringLiteral("user/start year")).toInt(), 1980);
    EXPECT_EQ(registry.value(QStringLiteral("user/start month")).toInt(), 6);
}
#else
TEST_F(SettingsTest, AFolderInThePlaceOfTheFileLosesNothingElse)
{
    QDir().mkpath(FileName());
    CHoroscopeApp app;
    app.LoadSettings();
    EXPECT_EQ(app.m_startYear, 2000);
    app.m_startYear = 1970;
    EXPECT_FALSE(app.SaveSettings());
    EXPECT_EQ(app.m_startYear, 1970);
    EXPECT_TRUE(QFileInfo(FileName()).isDir());
}
#endif

// Closing with a refused field stores the last birth date that passed, in
// the same group and keys; a date typed that passes is stored as typed.
TEST_F(SettingsTest, ClosingStoresTheLastDateThatPassed)
{
    // clang-format off
    const struct
    {
        const char* name;
        const char* submitted[3]; // month, day, year submitted first; null for none
        const char* typed[3]; // then typed, and the window closed
        bool escape; // else the close box
        int day, month, year;
    } cases[] = {
        {"month 13 after a Submit", {"3", "24", "1975"}, {"13", "24", "1975"}, true, 24, 3, 1975},
        {"letters in the day", {}, {"6", "ab", "1980"}, false, 15, 6, 1980},
        {"year 1900", {}, {"6", "15", "1900"}, true, 15, 6, 1980},
        {"day 40, month 13", {"3", "24", "1975"}, {"13", "40", "1975"}, false, 24, 3, 1975},
        {"a date typed that passes", {}, {"4", "5", "1985"}, false, 5, 4, 1985},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write("[user]\nstart%20day=15\nstart%20month=6\nstart%20year=1980\n");
        CHoroscopeApp app;
        app.LoadSettings();
        {
            CHoroscopeDlg window(app, [] { return QDate(2003, 6, 15); });
            window.show();
            const auto enter = [&](const char* const(&fields)[3]) {
                for (int i = 0; i < 3; ++i) {
                    auto* edit = window.GetDlgItem<QLineEdit>(kFields[i]);
                    edit->clear();
                    QTest::keyClicks(edit, QString::fromUtf8(fields[i]));
                }
            };
            FinishWalk(window);
            if (c.submitted[0]) {
                enter(c.submitted);
                QTest::mouseClick(window.GetDlgItem<QPushButton>(IDC_SUBMIT), Qt::LeftButton);
                FinishWalk(window);
            }
            enter(c.typed);
            if (c.escape)
                QTest::keyClick(window.GetDlgItem<QLineEdit>(IDC_BIRTH_YEAR), Qt::Key_Escape);
            else
                window.close();
            EXPECT_FALSE(window.isVisible());
        }
        app.ExitInstance();
        QSettings stored = StoredSettings();
        stored.beginGroup(QStringLiteral("user"));
        EXPECT_EQ(stored.childKeys().size(), 3);
        EXPECT_EQ(stored.value(QStringLiteral("start day")).toInt(), c.day);
        EXPECT_EQ(stored.value(QStringLiteral("start month")).toInt(), c.month);
        EXPECT_EQ(stored.value(QStringLiteral("start year")).toInt(), c.year);
        Remove();
    }
}

// Whatever the code under test writes on stderr while it lives.
class CCapturedStderr
{
public:
    CCapturedStderr()
        : m_saved(::dup(STDERR_FILENO))
    {
        std::fflush(stderr);
        m_file.open();
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~CCapturedStderr() { Restore(); }
    CCapturedStderr(const CCapturedStderr&) = delete;
    CCapturedStderr& operator=(const CCapturedStderr&) = delete;

    QByteArray Text()
    {
        Restore();
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    void Restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    int m_saved;
    QTemporaryFile m_file;
};

// A stored date the fields refuse (an older or hand-edited file) showed a
// message before the main window appeared: the default date is used, said
// in one line on stderr, and stored when the window closes.
TEST_F(SettingsTest, AStoredDateOutOfRangeGivesTheDefaultWithoutAQuestion)
{
    for (const char* stored :
         {"start%20day=0\nstart%20month=1\nstart%20year=2000", "start%20day=15\nstart%20month=13\nstart%20year=1980",
          "start%20day=15\nstart%20month=6\nstart%20year=1800"}) {
        SCOPED_TRACE(stored);
        CMessageRecorder recorder;
        Write("[user]\n" + QByteArray(stored) + "\n");
        CHoroscopeApp app;
        app.LoadSettings();
        CCapturedStderr err;
        {
            CHoroscopeDlg window(app, [] { return QDate(2003, 6, 15); });
            window.show();
            for (int i = 0; i < 1000 && window.IsTimerRunning(CHoroscopeDlg::TIMER_TURN); ++i)
                window.TurnStep(); // the start's turn, to its end
            EXPECT_EQ(window.GetDlgItem<QLineEdit>(IDC_BIRTH_DAY)->text(), "1");
            EXPECT_EQ(window.GetDlgItem<QLineEdit>(IDC_BIRTH_MONTH)->text(), "1");
            EXPECT_EQ(window.GetDlgItem<QLineEdit>(IDC_BIRTH_YEAR)->text(), "2000");
            window.close();
        }
        app.ExitInstance();
        const QByteArray said = err.Text();
        EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join(u'\n').toStdString();
        EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
        EXPECT_TRUE(said.contains("2000-01-01")) << said.toStdString();
        QSettings settings = StoredSettings();
        EXPECT_EQ(settings.value(QStringLiteral("user/start day")).toInt(), 1);
        EXPECT_EQ(settings.value(QStringLiteral("user/start month")).toInt(), 1);
        EXPECT_EQ(settings.value(QStringLiteral("user/start year")).toInt(), 2000);
        Remove();
    }
}

// A bad value typed and then Escape or the close box showed a modal
// message while the window closed: it closes without one, keeping the
// last date that passed.
TEST_F(SettingsTest, ClosingAsksNothingAboutABadField)
{
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "the close box");
        Write("[user]\nstart%20day=15\nstart%20month=6\nstart%20year=1980\n");
        CHoroscopeApp app;
        app.LoadSettings();
        CMessageRecorder recorder;
        {
            CHoroscopeDlg window(app, [] { return QDate(2003, 6, 15); });
            window.show();
            FinishWalk(window);
            auto* month = window.GetDlgItem<QLineEdit>(IDC_BIRTH_MONTH);
            month->clear();
            QTest::keyClicks(month, QStringLiteral("13"));
            if (escape)
                QTest::keyClick(month, Qt::Key_Escape);
            else
                window.close();
            EXPECT_FALSE(window.isVisible());
        }
        EXPECT_TRUE(recorder.messages.isEmpty()) << recorder.messages.join(u'\n').toStdString();
        EXPECT_EQ(app.m_startMonth, 6);
        app.ExitInstance();
        Remove();
    }
}

// A date that passes Submit or a period button is stored at once: a session
// ended by a signal (kill -TERM at logout) lost it, as it was written only
// at exit.
TEST_F(SettingsTest, AnAcceptedDateIsStoredAtOnce)
{
    const struct
    {
        const char* name;
        int button;
    } cases[] = {{"Submit", IDC_SUBMIT}, {"a period button", IDC_THIS_WEEK}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write("[user]\nstart%20day=15\nstart%20month=6\nstart%20year=1980\n");
        CHoroscopeApp app;
        app.LoadSettings();
        CHoroscopeDlg window(app, [] { return QDate(2003, 6, 15); });
        window.show();
        FinishWalk(window);
        const char* const typed[] = {"3", "24", "1975"};
        for (int i = 0; i < 3; ++i) {
            auto* edit = window.GetDlgItem<QLineEdit>(kFields[i]);
            edit->clear();
            QTest::keyClicks(edit, QString::fromUtf8(typed[i]));
        }
        QTest::mouseClick(window.GetDlgItem<QAbstractButton>(c.button), Qt::LeftButton, {}, QPoint(6, 6));
        QSettings stored = StoredSettings();
        EXPECT_EQ(stored.value(QStringLiteral("user/start day")).toInt(), 24);
        EXPECT_EQ(stored.value(QStringLiteral("user/start month")).toInt(), 3);
        EXPECT_EQ(stored.value(QStringLiteral("user/start year")).toInt(), 1975);
        FinishWalk(window);
    }
}

// Two windows open on the same settings: the first submits a date and
// closes, the second closes later without a change of its own and wrote
// back the date it had read. A closing window writes only what it changed.
TEST_F(SettingsTest, AClosingWindowWritesOnlyWhatItChanged)
{
    Write("[user]\nstart%20day=15\nstart%20month=6\nstart%20year=1980\n");
    CHoroscopeApp first;
    CHoroscopeApp second;
    first.LoadSettings();
    second.LoadSettings();
    {
        CHoroscopeDlg later(second, [] { return QDate(2003, 6, 15); });
        later.show();
        FinishWalk(later);
        {
            CHoroscopeDlg earlier(first, [] { return QDate(2003, 6, 15); });
            earlier.show();
            FinishWalk(earlier);
            auto* year = earlier.GetDlgItem<QLineEdit>(IDC_BIRTH_YEAR);
            year->clear();
            QTest::keyClicks(year, QStringLiteral("1975"));
            QTest::mouseClick(earlier.GetDlgItem<QPushButton>(IDC_SUBMIT), Qt::LeftButton);
            FinishWalk(earlier);
            earlier.close();
        }
        first.ExitInstance();
        later.close();
    }
    second.ExitInstance();
    QSettings stored = StoredSettings();
    EXPECT_EQ(stored.value(QStringLiteral("user/start year")).toInt(), 1975);
    EXPECT_EQ(stored.value(QStringLiteral("user/start month")).toInt(), 6);
}

// The window's geometry as QWidget::saveGeometry writes it (format 3.0):
// frame, normal geometry, screen, maximized, full screen, screen width,
// geometry.
QByteArray SavedGeometry(const QRect& geometry)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_0);
    out << quint32(0x1D9D0CB) << quint16(3) << quint16(0) << geometry << geometry << qint32(0) << quint8(0) << quint8(0)
        << qint32(QGuiApplication::primaryScreen()->geometry().width()) << geometry;
    return bytes;
}

// A window sized past its screen once open (Qt's -geometry 30000x30000, a
// window manager's resize) took gigabytes: only a restored size was fitted.
TEST_F(SettingsTest, AWindowSizedPastItsScreenIsFitted)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // clang-format off
    const struct
    {
        const char* name;
        std::function<void(QWidget&)> size;
    } cases[] = {
        {"the window resized", [](QWidget& window) { window.resize(30000, 30000); }},
        {"its platform window resized", [](QWidget& window) { window.windowHandle()->resize(30000, 30000); }},
        {"its geometry set", [](QWidget& window) { window.setGeometry(0, 0, 30000, 30000); }},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CHoroscopeApp app;
        CHoroscopeDlg window(app, [] { return QDate(2003, 6, 15); });
        window.show();
        c.size(window);
        QCoreApplication::processEvents();
        EXPECT_LE(window.width(), screen.width());
        EXPECT_LE(window.height(), screen.height());
        window.close();
        Remove();
    }
}

// A stored window of 100,000 x 100,000 pixels opened at up to 32,767 a
// side and took gigabytes; so did a window resized far past the screen and
// saved. The restored window is fitted to its screen and kept on it.
TEST_F(SettingsTest, ARestoredWindowFitsItsScreen)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // clang-format off
    const struct
    {
        const char* name;
        QRect stored;
    } cases[] = {
        {"100,000 a side", QRect(0, 0, 100000, 100000)},
        {"10,000 a side, far off", QRect(50000, -50000, 10000, 10000)},
        {"a pixel wider and taller than the screen", QRect(available.topLeft(), available.size() + QSize(1, 1))},
        {"hanging off the bottom right", QRect(available.bottomRight() - QPoint(100, 100), QSize(700, 500))},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoredSettings().setValue(QStringLiteral("window/geometry"), SavedGeometry(c.stored));
        CHoroscopeApp app;
        CHoroscopeDlg window(app, [] { return QDate(2003, 6, 15); });
        EXPECT_TRUE(available.contains(window.geometry()))
            << window.geometry().width() << "x" << window.geometry().height();
        // Resized far past the screen by the user, saved, restored.
        window.show();
        window.resize(10000, 10000);
        window.close();
        CHoroscopeDlg next(app, [] { return QDate(2003, 6, 15); });
        EXPECT_TRUE(available.contains(next.geometry())) << next.geometry().width() << "x" << next.geometry().height();
        Remove();
    }
}

// Twenty programs saving at once kept 5 to 10 of twenty changes: each read
// the file, changed a copy and renamed it into place with nothing held
// across the three steps, so the last rename dropped the others' changes.
// In the registry each value is written by itself.
TEST_F(SettingsTest, ManyProgramsSavingAtOnceLoseNoChange)
{
    Write("[user]\nstart%20day=15\nstart%20month=6\nstart%20year=1980\n");
    constexpr int kWriters = 20;
    constexpr int kSaves = 2; // each, as the writer makes them
    std::vector<std::unique_ptr<QProcess>> writers;
    for (int i = 0; i < kWriters; ++i) {
        writers.push_back(std::make_unique<QProcess>());
        writers.back()->start(QStringLiteral(SETTINGS_WRITER), {QStringLiteral("writer%1").arg(i)});
    }
    for (const auto& writer : writers) {
        ASSERT_TRUE(writer->waitForFinished(120000));
        EXPECT_EQ(writer->exitCode(), 0) << writer->readAllStandardError().toStdString();
    }
    QSettings stored = StoredSettings();
    int kept = 0;
    for (int i = 0; i < kWriters; ++i) {
        for (int save = 0; save < kSaves; ++save)
            kept += stored.value(QStringLiteral("writer%1/%2").arg(i).arg(save), -1).toInt() == save ? 1 : 0;
    }
    EXPECT_EQ(kept, kWriters * kSaves);
    EXPECT_EQ(stored.value(QStringLiteral("user/start year")).toInt(), 1980);
#ifndef _WIN32
    EXPECT_EQ(QFileInfo(FileName()).dir().entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(FileName()).fileName()});
#endif
}

#ifndef _WIN32
// Nodes that are no regular file, made only inside the test's own folder.
bool MakeSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || name.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), name.size());
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

bool MakeFifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// The null device's numbers (Linux 1, 3), so that nothing is lost if it is
// ever written.
bool MakeCharacterDevice(const QString& path)
{
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
}

mode_t TypeOf(const QString& path, bool followLinks)
{
    struct stat status = {};
    const QByteArray name = QFile::encodeName(path);
    if ((followLinks ? ::stat(name.constData(), &status) : ::lstat(name.constData(), &status)) != 0)
        return 0;
    return status.st_mode & S_IFMT;
}

// A FIFO in the settings' place blocked the start for ever; a link to a
// device was replaced by a regular file on close, and so was a socket. None
// of them, nor a link to one, is read or replaced: the defaults are used and
// nothing is saved.
TEST_F(SettingsTest, OnlyARegularFileIsReadOrReplaced)
{
    QDir().mkpath(QFileInfo(FileName()).path());
    EXPECT_EQ(SettingsFileName(), FileName());
    const bool root = ::geteuid() == 0; // device nodes need root; the other rows stand for them
    // clang-format off
    const struct
    {
        const char* name;
        std::function<bool(const QString&)> make;
        bool asLink; // made beside, and the settings file a link to it
        bool needsRoot;
    } cases[] = {
        {"a socket", MakeSocket, false, false},
        {"a link to a socket", MakeSocket, true, false},
        {"a character device", MakeCharacterDevice, false, true},
        {"a link to a character device", MakeCharacterDevice, true, true},
        {"a link to a folder", [](const QString& path) { return QDir().mkdir(path); }, true, false},
        {"a FIFO", MakeFifo, false, false},
    };
    // clang-format on
    for (const auto& c : cases) {
        if (c.needsRoot && !root)
            continue;
        SCOPED_TRACE(c.name);
        const QString node = c.asLink ? Beside("node") : FileName();
        ASSERT_TRUE(c.make(node));
        if (c.asLink) {
            ASSERT_TRUE(QFile::link(node, FileName()));
        }
        const mode_t type = TypeOf(node, false);
        EXPECT_FALSE(CanKeepSettings());
        CHoroscopeApp app;
        app.LoadSettings();
        EXPECT_EQ(app.m_startYear, 2000);
        app.m_startYear = 1970;
        EXPECT_FALSE(app.SaveSettings());
        EXPECT_EQ(TypeOf(node, false), type) << "replaced";
        EXPECT_EQ(TypeOf(FileName(), false), c.asLink ? S_IFLNK : type);
        QDir(Beside("node")).removeRecursively();
        Remove();
    }
}

// As dotfile managers arrange it: the settings file a link to a regular
// file elsewhere, read and written through the link, which stays.
TEST_F(SettingsTest, ALinkToARegularFileIsWrittenThrough)
{
    QDir().mkpath(QFileInfo(FileName()).path());
    const QString real = Beside("real.conf");
    QFile file(real);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[user]\nstart%20day=5\nstart%20month=4\nstart%20year=1903\n");
    file.close();
    ASSERT_TRUE(QFile::link(real, FileName()));
    CHoroscopeApp app;
    app.LoadSettings();
    EXPECT_EQ(app.m_startYear, 1903);
    app.m_startYear = 1970;
    EXPECT_TRUE(app.SaveSettings());
    EXPECT_TRUE(QFileInfo(FileName()).isSymLink());
    EXPECT_EQ(QSettings(real, QSettings::IniFormat).value(QStringLiteral("user/start year")).toInt(), 1970);
}

// A settings file of megabytes (a value of 9 MB under another program's
// key) took hundreds of megabytes to parse at start, and again at each
// save. Over 1 MiB, it is neither read nor written over.
const QByteArray kLargeFile = "[user]\nstart%20day=5\nstart%20month=4\nstart%20year=1903\n\n[other]\nvalue="
                              + QByteArray(1 << 20, 'x') + "\n";

TEST_F(SettingsTest, AFileOverOneMebibyteIsNeitherReadNorWrittenOver)
{
    Write(kLargeFile);
    CHoroscopeApp app;
    app.LoadSettings();
    EXPECT_EQ(app.m_startYear, 2000);
    app.m_startYear = 1970;
    EXPECT_FALSE(app.SaveSettings());
    QString why;
    EXPECT_FALSE(
        UpdateSettings([](QSettings& settings) { settings.setValue(QStringLiteral("window/tilt"), 3); }, &why));
    EXPECT_FALSE(why.isEmpty());
    QFile file(FileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == kLargeFile);
}

// The window opens with the defaults and says once, and why, where the
// settings cannot be kept: a folder in the way (XDG_CONFIG_HOME naming a
// file) was reported as the file being no regular file.
TEST_F(SettingsTest, TheWindowSaysOnceThatSettingsCannotBeKept)
{
    const QString folder = QFileInfo(FileName()).path();
    // clang-format off
    const struct
    {
        const char* name;
        std::function<bool()> make;
        const char* why;
    } cases[] = {
        {"a socket", [] { return MakeSocket(FileName()); }, "not a regular file"},
        {"a file over 1 MiB", [] { Write(kLargeFile); return true; }, "1 MiB"},
        {"a file where its folder should be", [&] { QDir(folder).removeRecursively(); QFile file(folder);
             return file.open(QIODevice::WriteOnly); }, "is not a folder"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir().mkpath(folder);
        ASSERT_TRUE(c.make());
        CMessageRecorder recorder;
        const QStringList& messages = recorder.messages;
        // The window closes once it has said so, or when its loop has turned a
        // hundred times without a word.
        int turns = 0;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (messages.isEmpty() && ++turns < 100)
                return;
            closer.stop();
            for (QWidget* window : QApplication::topLevelWidgets())
                window->close();
        });
        closer.start(0);
        const mode_t type = TypeOf(FileName(), false);
        CHoroscopeApp app;
        app.InitInstance();
        app.ExitInstance();
        ASSERT_EQ(messages.size(), 1) << messages.join(u'\n').toStdString();
        EXPECT_TRUE(messages[0].contains(QuotedText(FileName()))) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QLatin1String(c.why))) << messages[0].toStdString();
        EXPECT_EQ(TypeOf(FileName(), false), type);
        if (!QFileInfo(folder).isDir())
            QFile::remove(folder);
        Remove();
    }
}

// With the settings on a full disk (here a file-size limit) a Submit and
// the window's close lost the date and the window's place, and only stderr,
// which a desktop launcher hides, said so: the window says so, and why, once.
TEST_F(SettingsTest, TheWindowSaysOnceThatItCouldNotSave)
{
    const QByteArray old = "[user]\nstart%20day=15\nstart%20month=6\nstart%20year=1980\n\n[notes]\nkept="
                           + QByteArray(8000, 'x') + "\n";
    for (const bool submit : {true, false}) {
        SCOPED_TRACE(submit ? "a date submitted, then closed" : "only closed, the window's place to save");
        Write(old);
        CHoroscopeApp app;
        app.LoadSettings();
        CMessageRecorder recorder;
        rlimit before{};
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limited{4096, before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limited);
        {
            CHoroscopeDlg window(app, [] { return QDate(2003, 6, 15); });
            window.show();
            FinishWalk(window);
            if (submit) {
                auto* year = window.GetDlgItem<QLineEdit>(IDC_BIRTH_YEAR);
                year->clear();
                QTest::keyClicks(year, QStringLiteral("1975"));
                QTest::mouseClick(window.GetDlgItem<QPushButton>(IDC_SUBMIT), Qt::LeftButton);
                FinishWalk(window);
            }
            window.close();
        }
        app.ExitInstance();
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previous);
        ASSERT_EQ(recorder.messages.size(), 1) << recorder.messages.join(u'\n').toStdString();
        EXPECT_TRUE(recorder.messages[0].contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
            << recorder.messages[0].toStdString();
        QFile file(FileName());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll() == old);
        Remove();
    }
}

// The settings are written whole or not at all (QSettings writes through
// QSaveFile): a save that fails half-way (here a file-size limit, as a full
// disk) leaves the old file as it was, and says so.
TEST_F(SettingsTest, AFailedSaveLeavesTheOldFileWhole)
{
    const QByteArray old = "[user]\nstart%20day=15\nstart%20month=6\nstart%20year=1980\n\n[notes]\nkept="
                           + QByteArray(8000, 'x') + "\n";
    Write(old);
    CHoroscopeApp app;
    app.LoadSettings();
    app.m_startYear = 1975;
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limited{4096, before.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limited);
    const bool saved = app.SaveSettings();
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(saved);
    QFile file(FileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    EXPECT_EQ(QFileInfo(FileName()).dir().entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(FileName()).fileName()});
}

// A file of random bytes reads as the defaults, and is then rewritten with
// the birth date: closing reported a failure although it had saved. (Under
// 1 MiB: a larger file is not ours to write over.)
TEST_F(SettingsTest, ASaveOverARandomFileIsNoFailure)
{
    std::mt19937 bytes(20);
    QByteArray random(128 << 10, Qt::Uninitialized);
    for (char& byte : random)
        byte = static_cast<char>(bytes());
    Write(random);
    CHoroscopeApp app;
    app.LoadSettings();
    app.m_startDay = 15;
    app.m_startMonth = 6;
    app.m_startYear = 1980;
    EXPECT_TRUE(app.SaveSettings());
    CHoroscopeApp next;
    next.LoadSettings();
    EXPECT_EQ(next.m_startDay, 15);
    EXPECT_EQ(next.m_startMonth, 6);
    EXPECT_EQ(next.m_startYear, 1980);
}

#endif

} // namespace
