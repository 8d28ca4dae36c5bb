#include "ControlIds.h"
#include "HoroscopeApp.h"
#include "HoroscopeDlg.h"
#include "RatingBar.h"
#include "ReadingWheelWidget.h"
#include "UserMessage.h"

#include "OrvessaProcess.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Born 5 April 1903 (Aries) on 14 December 2002: the ratings and their terms
// as tests/sky/worked_ratings.py works them out from the rating rules, and
// the mean of the week from that day.
class ReadingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUserMessageSink([](const QString&) {});
    }

    CHoroscopeDlg& Open(QDate today)
    {
        m_app.m_startDay = 5;
        m_app.m_startMonth = 4;
        m_app.m_startYear = 1903;
        m_window = std::make_unique<CHoroscopeDlg>(m_app, [today] { return today; });
        m_window->show();
        return *m_window;
    }

    CRatingBar* Bar(int id) const { return static_cast<CRatingBar*>(m_window->GetDlgItem(id)); }

    void ClickPeriod(int id) const
    {
        QTest::mouseClick(static_cast<QRadioButton*>(m_window->GetDlgItem(id)), Qt::LeftButton, {}, QPoint(6, 6));
    }

    QAction* ReadingAction() const
    {
        for (QAction* action : m_window->actions()) {
            if (action->text() == QStringLiteral("&Reading..."))
                return action;
        }
        return nullptr;
    }

    CReadingDlg* OpenReadingView() const
    {
        m_window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        QTest::keyClick(m_window.get(), Qt::Key_R, Qt::ControlModifier);
        return m_window->ReadingView();
    }

    CHoroscopeApp m_app;
    std::unique_ptr<CHoroscopeDlg> m_window;
};

TEST_F(ReadingTest, EachBarGivesItsBreakdown)
{
    Open(QDate(2002, 12, 14));
    // clang-format off
    const struct
    {
        int id;
        int rating;
        const char* description;
    } bars[] = {
        {IDC_LUCK_BAR, 31,
         "Luck: 31 of 100\nOn 14 December 2002: 50 base + 19 today - 37 birth - 11 Mercury + 24 Sun - 14 Jupiter = 31"},
        {IDC_LOVE_BAR, 12, "Love: 12 of 100\nOn 14 December 2002: 50 base + 0 today - 21 birth - 11 Mercury - 6 Venus = 12"},
        {IDC_MONEY_BAR, 35,
         "Money: 35 of 100\nOn 14 December 2002: 50 base + 3 today - 4 birth - 11 Mercury - 3 Mars = 35"},
    };
    // clang-format on
    for (const auto& b : bars) {
        SCOPED_TRACE(b.description);
        CRatingBar* bar = Bar(b.id);
        EXPECT_EQ(bar->Rating(), b.rating);
        EXPECT_EQ(bar->toolTip(), b.description);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(bar);
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->text(QAccessible::Description), b.description);
    }
}

// The bars show the week's means (36.57, 30.29, 56.0); the breakdown says
// so, gives each day's rating the mean is of (Luck 31, 47, 62, 76, 29, 3, 8:
// 256 in all, as worked_ratings.py works them out), and the first day's sum.
TEST_F(ReadingTest, AWeekShowsItsMeansAndTheFirstDaysTerms)
{
    Open(QDate(2002, 12, 14));
    ClickPeriod(IDC_THIS_WEEK);
    EXPECT_EQ(Bar(IDC_LUCK_BAR)->Rating(), 37);
    EXPECT_EQ(Bar(IDC_LOVE_BAR)->Rating(), 30);
    EXPECT_EQ(Bar(IDC_MONEY_BAR)->Rating(), 56);
    EXPECT_EQ(Bar(IDC_LUCK_BAR)->toolTip().toStdString(),
              "Luck: 37 of 100\nThe mean of the 7 days from 14 December 2002 to 20 December 2002.\n"
              "Day by day: 31, 47, 62, 76, 29, 3, 8.\n"
              "On 14 December 2002, the first day: 50 base + 19 today - 37 birth - 11 Mercury + 24 Sun - 14 Jupiter "
              "= 31");
    EXPECT_TRUE(Bar(IDC_LOVE_BAR)->toolTip().contains("Day by day: 12, 38, 64, 40, 53, 0, 5.\n"))
        << Bar(IDC_LOVE_BAR)->toolTip().toStdString();
    EXPECT_TRUE(Bar(IDC_MONEY_BAR)->toolTip().contains("Day by day: 35, 77, 68, 60, 89, 41, 22.\n"))
        << Bar(IDC_MONEY_BAR)->toolTip().toStdString();
}

// Ctrl+R (also in the right-click menu) opens the Reading view, which
// follows the bars while it stays open.
TEST_F(ReadingTest, ReadingViewFromTheMenuAndItsKey)
{
    Open(QDate(2002, 12, 14));
    QAction* reading = ReadingAction();
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(reading->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(m_window.get(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_NE(m_window->ReadingView(), nullptr);
    EXPECT_TRUE(m_window->ReadingView()->isVisible());
    const QString text = m_window->ReadingView()->Text();
    for (const char* part :
         {"Born 5 April 1903 (Aries), rated for the sky of 14 December 2002: Luck 31, Love 12, Money 35.",
          "Luck: 50 base + 19 today - 37 birth - 11 Mercury + 24 Sun - 14 Jupiter = 31",
          "Love: 50 base + 0 today - 21 birth - 11 Mercury - 6 Venus = 12",
          "Money: 50 base + 3 today - 4 birth - 11 Mercury - 3 Mars = 35",
          "Sun stands 30.6 degrees from the centre of Aries; the semi-sextile (30 degrees) decides its factor",
          "Mars stands", "the opposition (180 degrees)"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part << "\n" << text.toStdString();

    ClickPeriod(IDC_TOMORROW);
    EXPECT_TRUE(m_window->ReadingView()->Text().contains("rated for the sky of 15 December 2002"))
        << m_window->ReadingView()->Text().toStdString();
}

// Up and Down step through the words by their own lines, and a reader is
// given each line whole: a wrapped sentence or date is never cut where the
// window happens to wrap it, however narrow or wide the window.
TEST_F(ReadingTest, WordsAreSteppedAndReadByWholeLinesAtAnyWidth)
{
    Open(QDate(2002, 12, 14));
    CReadingDlg* view = OpenReadingView();
    ASSERT_NE(view, nullptr);
    auto* edit = view->findChild<QPlainTextEdit*>();
    ASSERT_NE(edit, nullptr);
    const QString firstLine =
        "Born 5 April 1903 (Aries), rated for the sky of 14 December 2002: Luck 31, Love 12, Money 35.\n";
    const QString luckLine = "Luck: 50 base + 19 today - 37 birth - 11 Mercury + 24 Sun - 14 Jupiter = 31\n";
    const struct
    {
        const char* name;
        int width; // pixels, the whole window
    } widths[] = {{"narrow", 420}, {"as it opens", 1060}, {"wide", 1800}};
    for (const auto& row : widths) {
        SCOPED_TRACE(row.name);
        view->resize(row.width, 600);
        QApplication::processEvents();
        if (row.width == 420) { // the test means something only where the layout wraps
            ASSERT_GT(edit->document()->firstBlock().layout()->lineCount(), 1);
        }
        edit->moveCursor(QTextCursor::Start);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(edit);
        ASSERT_NE(reader, nullptr);
        QAccessibleTextInterface* text = reader->textInterface();
        ASSERT_NE(text, nullptr);
        const auto lineAtCaret = [&] {
            int start = 0, end = 0;
            return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
        };
        // Every line of the words, once each, in order: the blank ones too.
        QStringList lines = edit->toPlainText().split('\n');
        lines.removeLast(); // after the last line's end
        for (QString& line : lines)
            line += '\n';
        ASSERT_EQ(lines.value(0), firstLine);
        ASSERT_TRUE(lines.contains(luckLine));
        QStringList heard{lineAtCaret()};
        for (int i = 1; i < lines.size(); ++i) {
            QTest::keyClick(edit, Qt::Key_Down);
            heard << lineAtCaret();
        }
        EXPECT_EQ(heard.join("|").toStdString(), lines.join("|").toStdString());
        // Back up again, line by line.
        QTest::keyClick(edit, Qt::Key_Up);
        EXPECT_EQ(lineAtCaret().toStdString(), lines.value(lines.size() - 2).toStdString());
        QTest::keyClick(edit, Qt::Key_Up);
        EXPECT_EQ(lineAtCaret().toStdString(), lines.value(lines.size() - 3).toStdString());
        // Shift selects the whole line stepped over.
        edit->moveCursor(QTextCursor::Start);
        QTest::keyClick(edit, Qt::Key_Down, Qt::ShiftModifier);
        EXPECT_EQ(edit->textCursor().selectedText().toStdString(),
                  (firstLine.chopped(1) + QChar::ParagraphSeparator).toStdString());
    }
}

// The window's clock stops at the sky's last day, and so does a period.
TEST_F(ReadingTest, APeriodEndsWithTheSky)
{
    Open(QDate(2099, 12, 28));
    ClickPeriod(IDC_THIS_WEEK);
    EXPECT_EQ(m_window->Reading().days.count, 4);
    EXPECT_TRUE(Bar(IDC_LUCK_BAR)->toolTip().contains("the 4 days from 28 December 2099 to 31 December 2099"))
        << Bar(IDC_LUCK_BAR)->toolTip().toStdString();
    Open(QDate(2150, 6, 1));
    ClickPeriod(IDC_TOMORROW);
    EXPECT_EQ(m_window->Reading().days.count, 1);
    EXPECT_TRUE(Bar(IDC_LUCK_BAR)->toolTip().contains("On 31 December 2099"))
        << Bar(IDC_LUCK_BAR)->toolTip().toStdString();
}

// The wheel beside the words: the five bodies in the order it reads,
// clockwise from the top, stepped through by the arrow keys, each in words
// under the wheel and, for a screen reader, as a list item. Born 5 April 1903
// on 14 December 2002, the bodies stand (tests/sky/worked_ratings.py) at
// Sun 30.59 and Mercury 71.28 degrees west of Aries' centre, Mars 162.72,
// Jupiter 98.46 and Venus 77.37 east: clockwise, Sun, Mercury, Mars,
// Jupiter, Venus.
TEST_F(ReadingTest, WheelReadsRoundFromTheTopByKeysAndToAReader)
{
    Open(QDate(2002, 12, 14));
    CReadingDlg* view = OpenReadingView();
    ASSERT_NE(view, nullptr);
    CReadingWheelWidget* wheel = view->WheelWidget();
    ASSERT_TRUE(wheel->HasWheel());
    EXPECT_EQ(wheel->focusPolicy(), Qt::StrongFocus);
    wheel->setFocus();
    // clang-format off
    const char* const expected[] = {
        "Sun: 30.6 degrees west of the centre of Aries; the semi-sextile (30 degrees) decides its factor; term +24 "
        "helps Luck.",
        "Mercury: 71.3 degrees west of the centre of Aries; the sextile (60 degrees) decides its factor; term -11 "
        "hurts Luck, Love and Money.",
        "Mars: 162.7 degrees east of the centre of Aries; the opposition (180 degrees) decides its factor; term -3 "
        "hurts Money.",
        "Jupiter: 98.5 degrees east of the centre of Aries; the square (90 degrees) decides its factor; term -14 "
        "hurts Luck.",
        "Venus: 77.4 degrees east of the centre of Aries; the square (90 degrees) decides its factor; term -6 hurts "
        "Love.",
    };
    // clang-format on
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(wheel);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list->child(i)->text(QAccessible::Name).toStdString(), expected[i]);
        EXPECT_EQ(list->child(i)->text(QAccessible::Description), ""); // said once, as its name
        EXPECT_EQ(list->child(i)->role(), QAccessible::ListItem);
        EXPECT_EQ(list->indexOfChild(list->child(i)), i);
    }
    const struct
    {
        Qt::Key key;
        int body;
    } steps[] = {{Qt::Key_Right, 1}, {Qt::Key_Down, 2}, {Qt::Key_End, 4},  {Qt::Key_Right, 4},
                 {Qt::Key_Left, 3},  {Qt::Key_Up, 2},   {Qt::Key_Home, 0}, {Qt::Key_Left, 0}};
    for (const auto& step : steps) {
        QTest::keyClick(wheel, step.key);
        EXPECT_EQ(wheel->CurrentBody(), step.body) << step.key;
        EXPECT_EQ(view->CurrentBodyText().toStdString(), expected[step.body]);
        EXPECT_TRUE(list->child(step.body)->state().selected);
    }
    // Under a right-to-left language Left goes on round the wheel.
    wheel->setLayoutDirection(Qt::RightToLeft);
    QTest::keyClick(wheel, Qt::Key_Left);
    EXPECT_EQ(wheel->CurrentBody(), 1);

    // Tomorrow's sky redraws it.
    ClickPeriod(IDC_TOMORROW);
    EXPECT_EQ(wheel->Wheel().Reading().days.first.GetDayNumber(), CCalendarDate(15, 12, 2002).GetDayNumber());
}

// The wheel's right-click menu gives a screen reader each item's keys in the
// form readers speak, "mnemonic;path;shortcut".
TEST_F(ReadingTest, WheelMenuGivesAReaderItsKeys)
{
    Open(QDate(2002, 12, 14));
    CReadingDlg* view = OpenReadingView();
    ASSERT_NE(view, nullptr);
    CReadingWheelWidget* wheel = view->WheelWidget();
    QStringList heard;
    // The menu is up, and its own loop running, when the loop first turns.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        QAccessibleInterface* items = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; i < items->childCount(); ++i) {
            QAccessibleInterface* item = items->child(i);
            QAccessibleActionInterface* actions = item->actionInterface();
            heard << item->text(QAccessible::Name) + " "
                         + (actions ? actions->keyBindingsForAction(actions->actionNames().value(0)).join(';')
                                    : QString());
        }
        menu->close();
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), wheel->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(wheel, &click);
    EXPECT_EQ(heard.join(" | ").toStdString(), "Save Wheel Picture... S;;Ctrl+S | Copy Wheel Picture C;;Ctrl+C");
}

// The window's wheel is the command line's: the same picture at the same
// size, pixel for pixel; and it is saved or copied as the forecast chart is.
TEST_F(ReadingTest, WheelPictureIsTheCommandLinesSavedAndCopied)
{
    SetUserMessageSink([](const QString&) {});
    Open(QDate(2002, 12, 14));
    CReadingDlg* view = OpenReadingView();
    ASSERT_NE(view, nullptr);
    CReadingWheelWidget* wheel = view->WheelWidget();
    wheel->setFixedSize(420, 430);
    const QImage window = wheel->Picture().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(window.size(), QSize(420, 430) * wheel->devicePixelRatioF());
    QTemporaryDir dir;
    const QString drawn = dir.filePath("wheel.png");
    const SOrvessaRun run = RunOrvessa(
        {"horoscope", "1903-04-05", "--on", "2002-12-14", "--wheel", drawn, "--size", "420x430"});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(QImage(drawn).convertToFormat(QImage::Format_RGB32), window);

    const QString saved = dir.filePath("saved.png");
    ASSERT_TRUE(view->SavePicture(saved));
    EXPECT_EQ(QImage(saved).convertToFormat(QImage::Format_RGB32), window);
    EXPECT_TRUE(view->CopyPicture());
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), window);
    // Ctrl+C on the wheel copies it too.
    QGuiApplication::clipboard()->clear();
    QApplication::setActiveWindow(view);
    wheel->setFocus();
    ASSERT_TRUE(wheel->hasFocus());
    QTest::keyClick(wheel, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), window);
    QStringList messages;
    SetUserMessageSink([&messages](const QString& message) { messages << message; });
    EXPECT_FALSE(view->SavePicture(dir.filePath("no/such/folder/wheel.png")));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("The reading wheel could not be saved")) << messages[0].toStdString();
    SetUserMessageSink([](const QString&) {});
}

} // namespace
