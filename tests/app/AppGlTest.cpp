#include "ControlIds.h"
#include "GlView.h"
#include "HoroscopeApp.h"
#include "HoroscopeDlg.h"
#include "MainWindowFixture.h"
#include "OrvessaProcess.h"
#include "RatingBar.h"
#include "SkyPictureExport.h"
#include "StoredSettings.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The whole window with its GL view, as a user starts it: the sky reaches
// the screen while the opening walk sweeps the bars and the view turns
// toward the sign. The walk's and the turn's ticks are stepped here; only
// the window's showing is waited for.
TEST(WholeWindow, StartsDrawingTheSkyAndSweepingTheBars)
{
    CHoroscopeApp app;
    app.m_startDay = 15;
    app.m_startMonth = 6;
    app.m_startYear = 1980;
    CHoroscopeDlg window(app, [] { return QDate(2002, 12, 14); });
    QSignalSpy frames(window.View(), &CGlView::FrameSwapped);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto* luck = static_cast<CRatingBar*>(window.GetDlgItem(IDC_LUCK_BAR));
    // Each tick of the walk is drawn: a repaint draws its frame at once, and
    // FrameSwapped is queued behind it.
    for (int i = 0; i < 3; ++i) {
        window.TraceStep();
        window.View()->repaint();
        QCoreApplication::processEvents();
    }
    EXPECT_GE(frames.count(), 3);
    // The walk has stepped the Luck bar, whose sweep outlasts a few frames.
    EXPECT_GT(luck->Position(), 0);
    EXPECT_FALSE(luck->IsIdle());
    EXPECT_EQ(window.State(), CHoroscopeDlg::STATE_BUSY);
    ASSERT_TRUE(window.View()->IsGlLive());
    EXPECT_EQ(window.View()->Scene().GetConstellations().GetAt(0)->GetTexture(), 2u); // after the glow
    const QImage frame = window.View()->GrabFrame();
    ASSERT_FALSE(frame.isNull());
    // At any scale the frame fills the view inside its border at device
    // resolution, in its shape.
    const CGlView* view = window.View();
    const QSize sky = view->contentsRect().size();
    EXPECT_EQ(frame.size(), sky * view->devicePixelRatio());
    EXPECT_NEAR(view->Scene().GetAspect(), static_cast<double>(sky.width()) / sky.height(), 0.01);
    int lit = 0;
    for (int y = 0; y < frame.height(); y += 2) {
        for (int x = 0; x < frame.width(); x += 2)
            lit += qGray(frame.pixel(x, y)) > 40 ? 1 : 0;
    }
    EXPECT_GT(lit, 500);
    // Turned from Aquarius until it faces Gemini.
    FinishTurn(window);
    EXPECT_NE(window.View()->Scene().GetTurn(), 0);
    EXPECT_EQ(window.View()->Scene().GetTurn(), window.View()->Scene().GetTurnTarget());
    window.close();
}

// The window with its sky, as the screen shows it: the widgets as drawn, and
// the GL view's last frame in its place.
QImage WindowPicture(CHoroscopeDlg& window)
{
    window.View()->repaint();
    QCoreApplication::processEvents();
    const QImage frame = window.View()->GrabFrame();
    QImage image = window.grab().toImage();
    const QRect sky = window.View()->contentsRect();
    const QPoint at = window.View()->mapTo(&window, sky.topLeft());
    QPainter(&image).drawImage(at, frame.scaled(sky.size() * image.devicePixelRatio()));
    return image;
}

// The README's picture of the window (doc/window.png), drawn again and
// compared: under X11 at scale 1, the clock on 14 December 2002, a birth
// date of 15 June 1980 and no stored window state, once the opening replay,
// the bars' sweep and the turn toward Gemini have ended. What could differ
// between two runs is pinned: the text cursor does not blink, the pointer is
// off the window, and the window is active. ORVESSA_SCREENSHOT=FILE writes
// the picture to FILE instead, to draw it again.
TEST(WholeWindow, DrawsTheReadmePicture)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || qApp->devicePixelRatio() != 1.0)
        GTEST_SKIP() << "the README's picture is of X11 at scale 1";
    ForgetWindowState();
    QApplication::setCursorFlashTime(0);
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    CHoroscopeApp app;
    app.m_startDay = 15;
    app.m_startMonth = 6;
    app.m_startYear = 1980;
    CHoroscopeDlg window(app, [] { return QDate(2002, 12, 14); });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    FinishWalk(window);
    FinishTurn(window);
    for (int i = 0; i < 1000 && window.IsTimerRunning(CHoroscopeDlg::TIMER_BARS); ++i)
        window.SweepStep();
    for (int id : {IDC_LUCK_BAR, IDC_LOVE_BAR, IDC_MONEY_BAR})
        ASSERT_TRUE(static_cast<CRatingBar*>(window.GetDlgItem(id))->IsIdle()) << id;
    const QImage drawn = WindowPicture(window);
    window.close();
    const QString shot = qEnvironmentVariable("ORVESSA_SCREENSHOT");
    if (!shot.isEmpty()) {
        ASSERT_TRUE(drawn.save(shot));
        return;
    }
    const QImage kept(QStringLiteral(ORVESSA_SOURCE_DIR "/doc/window.png"));
    ASSERT_EQ(drawn.size(), kept.size());
    const QImage a = drawn.convertToFormat(QImage::Format_RGB32), b = kept.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) == b.pixel(x, y) ? 0 : 1;
    }
    EXPECT_EQ(differing, 0) << "draw it again: ORVESSA_SCREENSHOT=doc/window.png ctest -R app_gl_tests";
}

// The picture out: a PNG of the sky's size (the view inside its border); a place that cannot be written
// gets a message and no file.
TEST(WholeWindow, SkyPictureSavedOrRefused)
{
    CMessageRecorder recorder;
    const QStringList& messages = recorder.messages;
    CHoroscopeApp app;
    CHoroscopeDlg window(app, [] { return QDate(2002, 12, 14); });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("sky.png"));
    ASSERT_TRUE(SaveSkyPicture(*window.View(), file));
    const QImage saved(file);
    EXPECT_EQ(saved.size(), window.View()->contentsRect().size() * window.View()->devicePixelRatio());
    EXPECT_TRUE(messages.isEmpty());

    const QString nowhere = dir.filePath(QStringLiteral("missing/folder/sky.png"));
    EXPECT_FALSE(SaveSkyPicture(*window.View(), nowhere));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("could not be saved")) << messages[0].toStdString();
    EXPECT_FALSE(QFile::exists(nowhere));
    window.close();
}

// The picture on the clipboard, at the sky's size in device pixels.
TEST(WholeWindow, SkyPictureCopied)
{
    CHoroscopeApp app;
    CHoroscopeDlg window(app, [] { return QDate(2002, 12, 14); });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(CopySkyPicture(*window.View()));
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(),
              window.View()->contentsRect().size() * window.View()->devicePixelRatio());
    window.close();
}

// A birth date typed by keys alone and sent with Return is rated as the
// command line rates it: the bars end on its Luck, Love and Money.
TEST(WholeWindow, ATypedDateIsRatedAsTheCommandLineRatesIt)
{
    CHoroscopeApp app;
    CHoroscopeDlg window(app, [] { return QDate(2002, 12, 14); });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    FinishWalk(window);
    const int fields[] = {IDC_BIRTH_MONTH, IDC_BIRTH_DAY, IDC_BIRTH_YEAR};
    const char* const typed[] = {"6", "15", "1980"};
    for (int i = 0; i < 3; ++i) {
        auto* edit = window.GetDlgItem<QLineEdit>(fields[i]);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QString::fromUtf8(typed[i]));
    }
    QTest::keyClick(window.GetDlgItem<QLineEdit>(IDC_BIRTH_YEAR), Qt::Key_Return);
    FinishWalk(window);
    const SOrvessaRun run = RunOrvessa({QStringLiteral("horoscope"), QStringLiteral("1980-06-15"),
                                        QStringLiteral("--on"), QStringLiteral("2002-12-14"),
                                        QStringLiteral("--json")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    const QJsonObject expected = ParseObject(run.out);
    EXPECT_EQ(window.GetDlgItem<CRatingBar>(IDC_LUCK_BAR)->Rating(), expected.value("luck").toInt());
    EXPECT_EQ(window.GetDlgItem<CRatingBar>(IDC_LOVE_BAR)->Rating(), expected.value("love").toInt());
    EXPECT_EQ(window.GetDlgItem<CRatingBar>(IDC_MONEY_BAR)->Rating(), expected.value("money").toInt());
    window.close();
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    // On Wayland the display's socket is in the runtime folder given.
    if (qgetenv("QT_QPA_PLATFORM") != "wayland")
        qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("OrvessaTest"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
