#include "AboutDlg.h"
#include "CalendarQDate.h"
#include "ControlIds.h"
#include "DatePanel.h"
#include "ForecastView.h"
#include "GlView.h"
#include "GoToDateDlg.h"
#include "MainWindowFixture.h"
#include "RatingBar.h"
#include "ShowCounter.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The main window as a screen reader and the keyboard reach it: its words for
// a listener, the period buttons as one group, the keyboard's way back after
// a walk, the menu on the keyboard, and the view's mark of the keyboard. A
// Gemini born 15 June 1980, on 15 June 2003, in C's dates.
class AccessibilityTest : public CMainWindowFixture
{
protected:
    void SetUp() override
    {
        CMainWindowFixture::SetUp();
        QLocale::setDefault(QLocale::c());
        Open(QDate(2003, 6, 15), 15, 6, 1980);
    }
    void TearDown() override
    {
        CMainWindowFixture::TearDown();
        QLocale::setDefault(QLocale::system());
    }

    QWidget* Widget(int id) const { return Item<QWidget>(id); }
    static QAccessibleInterface* Reader(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }
};

// The words are those the window's users asked for; the view's day and sign
// are those of the first walk, which ends on today facing the birth sign.
TEST_F(AccessibilityTest, EveryControlHasWordsAListenerUnderstands)
{
    FinishWalk();
    FinishTurn();
    struct Row
    {
        const char* what;
        int id;
        QAccessible::Role role;
        const char* name;
        const char* description; // a part of it
    };
    // clang-format off
    const Row rows[] = {
        {"month field", IDC_BIRTH_MONTH, QAccessible::EditableText, "Birth month", "A whole number from 1 to 12."},
        {"day field", IDC_BIRTH_DAY, QAccessible::EditableText, "Birth day", "A whole number from 1 to 31."},
        {"year field", IDC_BIRTH_YEAR, QAccessible::EditableText, "Birth year", "A whole number from 1901 to 2099."},
        {"tilt", IDC_TILT_SLIDER, QAccessible::Slider, "Tilt", "Degrees, from 0"},
        {"turn", IDC_TURN_SLIDER, QAccessible::Slider, "Turn", "Degrees, from -180 to 180"},
        {"legend", IDC_PLANET_LEGEND, QAccessible::Graphic,
         "Legend: Sun orange, Mercury lavender, Venus green, Earth cyan, Mars red, Jupiter blue", ""},
        {"trace date", IDC_MONTH_LABEL, QAccessible::StaticText, "Trace date: Sunday, 15 June 2003", ""},
        {"today", IDC_TODAY, QAccessible::RadioButton, "Today", ""},
        {"tomorrow", IDC_TOMORROW, QAccessible::RadioButton, "Tomorrow", ""},
        {"this week", IDC_THIS_WEEK, QAccessible::RadioButton, "This Week", ""},
        {"this month", IDC_THIS_MONTH, QAccessible::RadioButton, "This Month", ""},
        {"submit", IDC_SUBMIT, QAccessible::Button, "Submit", ""},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QAccessibleInterface* reader = Reader(Widget(row.id));
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->role(), row.role);
        EXPECT_EQ(reader->text(QAccessible::Name), row.name);
        if (*row.description) {
            EXPECT_TRUE(reader->text(QAccessible::Description).contains(QString::fromUtf8(row.description)))
                << reader->text(QAccessible::Description).toStdString();
        }
        EXPECT_FALSE(reader->state().invisible);
    }
    // The view says where it faces and how it is turned and tilted in its
    // name, as short as a reader says it at every move; the rest, read when
    // asked, in its description.
    QAccessibleInterface* view = Reader(Widget(IDC_VIEW));
    EXPECT_EQ(view->role(), QAccessible::Graphic);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Sky: facing Gemini, turn -?\\d+°, tilt 30°$"))
                    .match(view->text(QAccessible::Name))
                    .hasMatch())
        << view->text(QAccessible::Name).toStdString();
    EXPECT_TRUE(
        view->text(QAccessible::Description).contains("The sky of Sunday, 15 June 2003, facing Gemini. The left"));
    // The date strip says the date in its name; the About box's picture says
    // what it shows.
    EXPECT_EQ(Reader(m_window->findChild<CDatePanel*>())->text(QAccessible::Name),
              "Today's date: Sunday, 15 June 2003");
    CAboutDlg about(m_window.get());
    QAccessibleInterface* picture = Reader(about.GetDlgItem(IDC_ABOUT_PICTURE));
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    EXPECT_TRUE(picture->text(QAccessible::Name).contains("Twins"));
    // The sign list is named by a label, as a reader names a list box.
    const auto labels = Reader(Widget(IDC_SIGN))->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->text(QAccessible::Name), "Sign");
    // Decoration, and the parts of what reads as a whole elsewhere.
    for (int id : {IDC_LUCK_ICON, IDC_LOVE_ICON, IDC_MONEY_ICON, IDC_DAY_LABEL, IDC_YEAR_LABEL, IDC_TRACE_CAPTION,
                   IDC_MONTH_CAPTION, IDC_DAY_CAPTION, IDC_YEAR_CAPTION}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Reader(Widget(id))->state().invisible);
    }
}

// One exclusive group: arrows move within it and choose (and so rate again);
// Tab still stops at each button, as the form reads.
TEST_F(AccessibilityTest, PeriodButtonsAreOneRadioGroup)
{
    FinishWalk();
    Activate();
    auto* today = Item<QRadioButton>(IDC_TODAY);
    QButtonGroup* group = today->group();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->exclusive());
    for (int id : {IDC_TOMORROW, IDC_THIS_WEEK, IDC_THIS_MONTH})
        EXPECT_EQ(Item<QAbstractButton>(id)->group(), group) << id;
    today->setFocus(Qt::TabFocusReason);
    QTest::keyClick(today, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), Widget(IDC_TOMORROW));
    EXPECT_TRUE(Item<QRadioButton>(IDC_TOMORROW)->isChecked());
    EXPECT_FALSE(today->isChecked());
    EXPECT_EQ(m_window->CurrentPeriod(), CHoroscopeDlg::Period::Tomorrow);
    EXPECT_EQ(DateOf(m_window->Reading().days.first), QDate(2003, 6, 16)); // rated again
    EXPECT_EQ(m_window->State(), CHoroscopeDlg::STATE_IDLE); // and nothing more: no walk
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Widget(IDC_THIS_WEEK));
}

// A period's Alt key chooses its button before the focus reaches it, so
// that a reader says the period chosen rather than "not selected"; from a
// field, from a button and from another period. A refused field keeps the
// focus and the former period.
TEST_F(AccessibilityTest, PeriodKeysChooseBeforeTheFocusArrives)
{
    FinishWalk();
    Activate();
    // clang-format off
    const struct
    {
        const char* name;
        int from;
        Qt::Key key;
        int button;
    } cases[] = {
        {"Alt+R in Birth month", IDC_BIRTH_MONTH, Qt::Key_R, IDC_TOMORROW},
        {"Alt+O in Birth month", IDC_BIRTH_MONTH, Qt::Key_O, IDC_TODAY},
        {"Alt+W on Submit", IDC_SUBMIT, Qt::Key_W, IDC_THIS_WEEK},
        {"Alt+N on This Week", IDC_THIS_WEEK, Qt::Key_N, IDC_THIS_MONTH},
        {"Alt+O on This Month", IDC_THIS_MONTH, Qt::Key_O, IDC_TODAY},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Widget(c.from)->setFocus(Qt::TabFocusReason);
        auto* button = Item<QRadioButton>(c.button);
        bool checkedOnArrival = false;
        bool arrived = false;
        const QMetaObject::Connection watch =
            QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
                if (now == button && !arrived) {
                    arrived = true;
                    checkedOnArrival = button->isChecked();
                }
            });
        QTest::keyClick(QApplication::focusWidget(), c.key, Qt::AltModifier);
        QTest::qWait(300); // Qt's own press of a button by its key takes 100 ms
        QObject::disconnect(watch);
        EXPECT_TRUE(arrived);
        EXPECT_TRUE(checkedOnArrival);
        EXPECT_TRUE(button->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), button);
    }

    Type(IDC_BIRTH_DAY, QStringLiteral("ab"));
    m_messages.clear();
    Widget(IDC_BIRTH_MONTH)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
    QTest::qWait(300);
    EXPECT_EQ(m_messages.size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), Widget(IDC_BIRTH_DAY));
    EXPECT_TRUE(Item<QRadioButton>(IDC_TODAY)->isChecked());
}

// Enter in a field starts the walk and the keyboard stays in that field
// throughout: the field takes typing meanwhile, Space there opens nothing,
// and Enter again rates what was typed. At start the first field has it from
// the first frame.
TEST_F(AccessibilityTest, KeyboardStaysInItsFieldThroughTheWalk)
{
    Activate();
    EXPECT_EQ(QApplication::focusWidget(), Widget(IDC_BIRTH_MONTH)) << "the first field during the first walk";
    FinishWalk();
    EXPECT_EQ(QApplication::focusWidget(), Widget(IDC_BIRTH_MONTH)) << "the first field after the first walk";
    auto* year = Item<QLineEdit>(IDC_BIRTH_YEAR);
    year->setFocus(Qt::TabFocusReason);
    QTest::keyClick(year, Qt::Key_Return);
    ASSERT_EQ(m_window->State(), CHoroscopeDlg::STATE_BUSY);
    EXPECT_TRUE(m_window->InputsLocked());
    EXPECT_EQ(QApplication::focusWidget(), year);
    year->selectAll();
    QTest::keyClicks(year, "1975 ");
    EXPECT_EQ(year->text(), "1975 ");
    EXPECT_EQ(m_window->ForecastView(), nullptr);
    QTest::keyClick(year, Qt::Key_Backspace);
    QTest::keyClick(year, Qt::Key_Return); // Submit stops the walk and rates it
    EXPECT_EQ(DateOf(m_window->Reading().birth), QDate(1975, 6, 15));
    FinishWalk();
    EXPECT_EQ(QApplication::focusWidget(), year);
    EXPECT_FALSE(m_window->InputsLocked());
    EXPECT_FALSE(year->isReadOnly());
}

// A reader names the program's window as an application's frame, without the
// loose dates under the sky it would add to a dialog's name; the sign list
// gives its chosen sign as text, which a reader reads as the list's value.
TEST_F(AccessibilityTest, MainWindowIsAFrameAndTheSignListSaysItsSign)
{
    FinishWalk();
    QAccessibleInterface* window = Reader(m_window.get());
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Orvessa");
    auto* combo = Item<QComboBox>(IDC_SIGN);
    // The shown label ("SAGGITTARIUS ") stays; a reader hears the name.
    const std::pair<int, const char*> signs[] = {{0, "Aquarius"}, {4, "Gemini"}, {10, "Sagittarius"}};
    for (const auto& [sign, name] : signs) {
        combo->setCurrentIndex(sign);
        QAccessibleTextInterface* text = Reader(combo)->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()), name);
        EXPECT_EQ(Reader(combo)->text(QAccessible::Value), name);
        EXPECT_EQ(Reader(combo)->role(), QAccessible::ComboBox);
        EXPECT_EQ(Reader(combo)->childCount(), 1);
    }
}

// Once a Submit's sweep is over, a reader hears the sign, the day rated and
// the three ratings by name:
// a notification, shown then and not before.
TEST_F(AccessibilityTest, FinalRatingsAreToldOnceByName)
{
    QWidget* notice = m_window->RatingsNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->isVisible()); // the sweep still runs
    QAccessibleInterface* reader = Reader(notice);
    EXPECT_EQ(reader->role(), QAccessible::Notification);
    FinishWalk();
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->size(), QSize(0, 0));
    const auto rating = [this](int id) { return QString::number(Item<CRatingBar>(id)->Rating()); };
    EXPECT_EQ(reader->text(QAccessible::Name),
              QStringLiteral("Gemini, 15 June 2003: Luck %1, Love %2, Money %3.")
                  .arg(rating(IDC_LUCK_BAR), rating(IDC_LOVE_BAR), rating(IDC_MONEY_BAR)));
}

// Each command tells its result once: a Trace its start and the day it
// stopped at, Sky at Birth and Go to Date the day the sky shows once their
// walk ends; a Submit's result is its ratings.
TEST_F(AccessibilityTest, CommandsTellTheirResultOnce)
{
    FinishWalk();
    QWidget* notice = m_window->ResultNotice();
    ASSERT_NE(notice, nullptr);
    QAccessibleInterface* reader = Reader(notice);
    EXPECT_EQ(reader->role(), QAccessible::Notification);
    CShowCounter told;
    notice->installEventFilter(&told);

    QTest::mouseClick(Item<QPushButton>(IDC_TRACE), Qt::LeftButton);
    EXPECT_EQ(told.shows, 1);
    EXPECT_EQ(reader->text(QAccessible::Name), "Trace started.");
    for (int i = 0; i < 5; ++i)
        m_window->TraceStep();
    const QStringList shown = TraceLabels().split('.');
    const QDate stopped(shown[2].toInt(), shown[1].toInt(), shown[0].toInt());
    ASSERT_TRUE(stopped.isValid());
    ClickSubmit();
    EXPECT_EQ(told.shows, 2);
    EXPECT_EQ(reader->text(QAccessible::Name),
              QStringLiteral("Trace stopped at %1.").arg(QLocale::c().toString(stopped, "d MMMM yyyy")));
    FinishWalk();
    EXPECT_EQ(told.shows, 2);

    m_window->OnSkyAtBirth();
    m_window->TraceStep();
    EXPECT_EQ(told.shows, 2); // not before the sky shows the day
    FinishWalk();
    EXPECT_EQ(told.shows, 3);
    EXPECT_EQ(reader->text(QAccessible::Name), "The sky shows 15 June 1980.");

    m_window->OnGoToDate();
    ASSERT_NE(m_window->GoToDateView(), nullptr);
    m_window->GoToDateView()->SetDate(QDate(2001, 3, 15));
    m_window->GoToDateView()->accept();
    FinishWalk();
    EXPECT_EQ(told.shows, 4);
    EXPECT_EQ(reader->text(QAccessible::Name), "The sky shows 15 March 2001.");
}

// Each key's move of the sign list or of the view is told at once: the
// sign's name, or where the sky now faces.
TEST_F(AccessibilityTest, KeyMovesAreTold)
{
    FinishWalk();
    Activate();
    QWidget* notice = m_window->ResultNotice();
    CShowCounter told;
    notice->installEventFilter(&told);
    auto* combo = Item<QComboBox>(IDC_SIGN);
    combo->setFocus(Qt::TabFocusReason);
    QTest::keyClick(combo, Qt::Key_Down); // from Gemini
    EXPECT_EQ(told.shows, 1);
    EXPECT_EQ(Reader(notice)->text(QAccessible::Name), "Cancer");
    QWidget* view = Widget(IDC_VIEW);
    view->setFocus(Qt::TabFocusReason);
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_EQ(told.shows, 2);
    EXPECT_TRUE(QRegularExpression(R"(^Sky: facing \w+, turn -?\d+°, tilt \d+°$)")
                    .match(Reader(notice)->text(QAccessible::Name))
                    .hasMatch())
        << Reader(notice)->text(QAccessible::Name).toStdString();
}

// Enter on a focused button presses it; elsewhere it runs Submit.
TEST_F(AccessibilityTest, EnterPressesTheFocusedButton)
{
    FinishWalk();
    Activate();
    Widget(IDC_TRACE)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Widget(IDC_TRACE), Qt::Key_Return);
    EXPECT_EQ(m_window->State(), CHoroscopeDlg::STATE_BUSY);
    EXPECT_FALSE(m_window->InputsLocked()); // a Trace, not a Submit walk
    Widget(IDC_FORECAST)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Widget(IDC_FORECAST), Qt::Key_Return);
    ASSERT_NE(m_window->ForecastView(), nullptr);
    EXPECT_TRUE(m_window->ForecastView()->isVisible());
    EXPECT_FALSE(m_window->InputsLocked());
    auto* close = m_window->ForecastView()->findChildren<QPushButton*>().last();
    ASSERT_EQ(close->text(), "Close");
    close->setFocus(Qt::TabFocusReason);
    QTest::keyClick(close, Qt::Key_Return);
    EXPECT_FALSE(m_window->ForecastView()->isVisible());
    Activate();
    Widget(IDC_TILT_SLIDER)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Widget(IDC_TILT_SLIDER), Qt::Key_Return);
    EXPECT_TRUE(m_window->InputsLocked()); // Submit
}

// Shift+F10 opens the window's menu from a button, each command showing its
// key and giving it to a reader; Ctrl+F opens the forecast from anywhere in
// the form, a field included.
TEST_F(AccessibilityTest, MenuAndForecastFromTheKeyboard)
{
    FinishWalk();
    Activate();
    QTest::keyClick(Widget(IDC_BIRTH_DAY), Qt::Key_F, Qt::ControlModifier);
    ASSERT_NE(m_window->ForecastView(), nullptr);
    EXPECT_TRUE(m_window->ForecastView()->isVisible());
    m_window->ForecastView()->close();

    // From a birth field, where the keyboard starts, Shift+F10 and the Menu
    // key open the window's menu (not the field's own), on its first item.
    for (Qt::Key key : {Qt::Key_F10, Qt::Key_Menu}) {
        SCOPED_TRACE(key == Qt::Key_F10 ? "Shift+F10" : "Menu");
        Activate();
        Widget(IDC_BIRTH_MONTH)->setFocus(Qt::TabFocusReason);
        QStringList shown;
        QStringList heard; // each item's name and keys, as a reader asks them
        QString active;
        // The menu is up, and its own loop running, when the loop first
        // turns; its first item is active once the menu has shown.
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(0, [&] {
                if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                    for (QAction* action : menu->actions()) {
                        if (!action->isSeparator() && action->isShortcutVisibleInContextMenu())
                            shown << action->text() + " " + action->shortcut().toString();
                    }
                    QAccessibleInterface* items = Reader(menu);
                    for (int i = 0; i < items->childCount(); ++i) {
                        QAccessibleInterface* item = items->child(i);
                        QAccessibleActionInterface* actions = item->actionInterface();
                        if (item->role() == QAccessible::MenuItem && actions) {
                            heard << item->text(QAccessible::Name) + " "
                                         + actions->keyBindingsForAction(actions->actionNames().value(0)).join(';');
                        }
                    }
                    active = menu->activeAction() ? menu->activeAction()->text() : QString();
                    menu->close();
                }
            });
        });
        if (key == Qt::Key_F10) {
            QTest::keyClick(Widget(IDC_BIRTH_MONTH), key, Qt::ShiftModifier);
        } else { // what the window system makes of the Menu key
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                      Widget(IDC_BIRTH_MONTH)->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(Widget(IDC_BIRTH_MONTH), &menuKey);
        }
        EXPECT_EQ(shown, QStringList({"&Forecast... Ctrl+F", "&Reading... Ctrl+R", "Sky at &Birth Ctrl+B",
                                      "&Go to Date... Ctrl+G", "&Save Sky Picture... Ctrl+S",
                                      "&Copy Sky Picture Ctrl+C", "&About Orvessa... F1"}));
        EXPECT_EQ(active, "&Forecast...");
        // Readers speak a key given as "mnemonic;sequence;shortcut".
        EXPECT_EQ(heard.join(" | ").toStdString(),
                  "Forecast... F;;Ctrl+F | Reading... R;;Ctrl+R | Sky at Birth B;;Ctrl+B | Go to Date... G;;Ctrl+G | "
                  "Save Sky Picture... S;;Ctrl+S | Copy Sky Picture C;;Ctrl+C | About Orvessa... A;;F1");
    }
}

// The view's border in the palette's highlight colour while it has the
// keyboard, its sunken edge otherwise.
TEST_F(AccessibilityTest, ViewShowsWhenItHasTheKeyboard)
{
    FinishWalk();
    Activate();
    QWidget* view = Widget(IDC_VIEW);
    const QColor highlight = view->palette().color(QPalette::Active, QPalette::Highlight);
    const auto edges = [&] {
        const QImage image = view->grab().toImage();
        const int w = image.width() - 1, h = image.height() - 1;
        return QList<QColor>{image.pixelColor(0, 0), image.pixelColor(w / 2, 1), image.pixelColor(w, h / 2),
                             image.pixelColor(1, h)};
    };
    for (const QColor& edge : edges())
        EXPECT_NE(edge, highlight);
    view->setFocus(Qt::TabFocusReason);
    for (const QColor& edge : edges())
        EXPECT_EQ(edge, highlight) << edge.name().toStdString();
}

} // namespace
