#include "ForecastView.h"
#include "ControlIds.h"
#include "DataExchange.h"
#include "ForecastChartWidget.h"
#include "GlView.h"
#include "HoroscopeApp.h"
#include "HoroscopeDlg.h"
#include "MainWindowFixture.h"
#include "Reading.h"
#include "SkyScene.h"
#include "UserMessage.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>

#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace {

// The main window on 15 June 2003 (a Sunday) with its messages recorded,
// and its Forecast view.
class ForecastViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetUserMessageSink([this](const QString& message) { m_messages << message; });
    }
    void TearDown() override
    {
        m_window.reset();
        SetUserMessageSink([](const QString&) {});
    }

    void Open(QDate today = QDate(2003, 6, 15))
    {
        m_app.m_startDay = 15;
        m_app.m_startMonth = 6;
        m_app.m_startYear = 1980;
        m_window = std::make_unique<CHoroscopeDlg>(m_app, [today] { return today; });
        m_window->show();
        FinishWalk(*m_window);
    }

    void Type(int id, const QString& text)
    {
        auto* edit = static_cast<QLineEdit*>(m_window->GetDlgItem(id));
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    void Click(int id) { QTest::mouseClick(static_cast<QPushButton*>(m_window->GetDlgItem(id)), Qt::LeftButton); }

    CForecastChartWidget* Chart() const { return m_window->ForecastView()->ChartWidget(); }
    const SForecast& Shown() const { return Chart()->Chart().Forecast(); }

    CHoroscopeApp m_app;
    QStringList m_messages;
    std::unique_ptr<CHoroscopeDlg> m_window;
};

int DayNumber(int day, int month, int year)
{
    return CCalendarDate(day, month, year).GetDayNumber();
}

// From the button in the form or the window's menu: the next 30 days from
// today, each as that day's own rating, today marked; the window's own sky
// stays where it was.
TEST_F(ForecastViewTest, OpensWithTheNextThirtyDays)
{
    const struct
    {
        const char* name;
        bool fromMenu;
    } cases[] = {{"button", false}, {"menu", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        const double marsBefore = m_window->View()->Scene().GetBodies().GetAt(4)->GetAt(0);
        if (c.fromMenu) {
            for (QAction* action : m_window->actions()) {
                if (action->text() == "&Forecast...")
                    action->trigger();
            }
        } else {
            Click(IDC_FORECAST);
        }
        ASSERT_NE(m_window->ForecastView(), nullptr);
        EXPECT_TRUE(m_window->ForecastView()->isVisible());
        ASSERT_EQ(Shown().days.size(), 30u);
        EXPECT_EQ(Shown().days.front().day.GetDayNumber(), DayNumber(15, 6, 2003));
        EXPECT_EQ(Shown().days.back().day.GetDayNumber(), DayNumber(14, 7, 2003));
        EXPECT_EQ(Chart()->Chart().TodayIndex(), 0);
        EXPECT_EQ(Shown().sign, 4); // Gemini
        for (const SForecastDay& day : Shown().days) {
            CSkyScene alone;
            alone.Populate();
            const SRatings single = ReadBirthDate(alone, CCalendarDate(15, 6, 1980), {day.day, 1}).ratings;
            EXPECT_EQ(day.ratings.luck, single.luck);
            EXPECT_EQ(day.ratings.love, single.love);
            EXPECT_EQ(day.ratings.money, single.money);
        }
        EXPECT_EQ(m_window->View()->Scene().GetBodies().GetAt(4)->GetAt(0), marsBefore);
        EXPECT_TRUE(m_messages.isEmpty());
    }
}

// The form keeps its controls; the button sits in the Horoscope group's
// free corner, clear of the sign list and the planet legend.
TEST_F(ForecastViewTest, ButtonInTheHoroscopeGroup)
{
    Open();
    const QRect button = m_window->GetDlgItem(IDC_FORECAST)->geometry();
    // It reads "Forecast"; F is its access key.
    EXPECT_EQ(static_cast<QPushButton*>(m_window->GetDlgItem(IDC_FORECAST))->text(), "&Forecast");
    EXPECT_FALSE(button.intersects(m_window->GetDlgItem(IDC_SIGN)->geometry()));
    EXPECT_EQ(button.left(), m_window->GetDlgItem(IDC_SUBMIT)->geometry().left());
    const QRect group(DialogUnitsToPixelsX(10), DialogUnitsToPixelsY(105), DialogUnitsToPixelsX(200),
                      DialogUnitsToPixelsY(275));
    EXPECT_TRUE(group.contains(button));
    const QRect legend(DialogUnitsToPixelsX(145), DialogUnitsToPixelsY(135), DialogUnitsToPixelsX(51),
                       DialogUnitsToPixelsY(58));
    EXPECT_FALSE(button.intersects(legend));
}

TEST_F(ForecastViewTest, SubmitUpdatesTheForecast)
{
    Open();
    Click(IDC_FORECAST);
    Type(IDC_BIRTH_MONTH, "1");
    Type(IDC_BIRTH_DAY, "1");
    Type(IDC_BIRTH_YEAR, "1990");
    Click(IDC_SUBMIT);
    EXPECT_EQ(Shown().sign, 11); // Capricorn
    EXPECT_EQ(Shown().birth.GetDayNumber(), DayNumber(1, 1, 1990));
    EXPECT_EQ(Shown().days.size(), 30u);
    EXPECT_EQ(m_window->ForecastView()->windowTitle(), "Forecast for CAPRICORN");
}

// Reported as for Submit, and no chart for them: letters at Submit clear an
// open chart; a day out of range at Forecast opens none.
TEST_F(ForecastViewTest, InvalidFieldsGetNoForecast)
{
    Open();
    Click(IDC_FORECAST);
    Type(IDC_BIRTH_MONTH, "ab");
    Click(IDC_SUBMIT);
    EXPECT_EQ(m_messages, QStringList{CDataExchange::IntegerMessage(QStringLiteral("Birth month"))});
    EXPECT_FALSE(Chart()->HasChart());
    EXPECT_EQ(Chart()->CurrentDay(), -1);
    m_messages.clear();
    EXPECT_FALSE(m_window->ForecastView()->CopyPicture());
    EXPECT_EQ(m_messages.size(), 1);

    Open();
    m_messages.clear();
    Type(IDC_BIRTH_DAY, "45");
    Click(IDC_FORECAST);
    EXPECT_EQ(m_messages, QStringList{CDataExchange::RangeMessage(1, 31, QStringLiteral("Birth day"))});
    EXPECT_EQ(m_window->ForecastView(), nullptr);
}

// Left and Right a day, Page Up and Down a week, Home and End the ends; the
// mouse takes the day under it. The day's values show in words.
TEST_F(ForecastViewTest, KeysAndMouseChooseTheDay)
{
    Open();
    Click(IDC_FORECAST);
    CForecastChartWidget* chart = Chart();
    chart->setFocus();
    // clang-format off
    const struct
    {
        Qt::Key key;
        int day;
    } steps[] = {
        {Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Right, 3}, {Qt::Key_PageDown, 10}, {Qt::Key_End, 29},
        {Qt::Key_Right, 29}, {Qt::Key_PageUp, 22}, {Qt::Key_Home, 0}, {Qt::Key_Left, 0}, {Qt::Key_PageUp, 0},
        // A reader reads the days as a list, whose keys are Up and Down.
        {Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}, {Qt::Key_Up, 0}, {Qt::Key_Up, 0},
    };
    // clang-format on
    for (const auto& step : steps) {
        QTest::keyClick(chart, step.key);
        EXPECT_EQ(chart->CurrentDay(), step.day) << step.key;
    }
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(chart, Qt::Key_Right);
    EXPECT_TRUE(m_window->ForecastView()->CurrentDayText().startsWith("Wednesday 18 June 2003: Luck "));
    const QRectF plot = chart->Chart().PlotArea(chart->rect());
    QTest::mouseMove(chart, QPoint(static_cast<int>(chart->Chart().DayX(plot, 5)), chart->height() / 2));
    EXPECT_EQ(chart->CurrentDay(), 5);
    EXPECT_TRUE(m_window->ForecastView()->CurrentDayText().startsWith("Friday 20 June 2003: Luck "));
}

// A screen reader reads the chart as a list of its days, each named with its
// date and three values and described by its place, the current one selected.
TEST_F(ForecastViewTest, ScreenReadersGetEachDay)
{
    Open();
    Click(IDC_FORECAST);
    CForecastChartWidget* chart = Chart();
    chart->SetCurrentDay(3);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(chart);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_EQ(list->childCount(), 30);
    for (int i = 0; i < 30; ++i) {
        QAccessibleInterface* day = list->child(i);
        ASSERT_NE(day, nullptr);
        EXPECT_EQ(day->text(QAccessible::Name), chart->Chart().DayText(i));
        // Where it stands, which a reader says after the name (not the name
        // again).
        EXPECT_EQ(day->text(QAccessible::Description), QStringLiteral("Day %1 of 30").arg(i + 1));
        EXPECT_EQ(list->indexOfChild(day), i);
        EXPECT_EQ(day->state().selected, i == 3);
        EXPECT_EQ(day->parent(), list);
    }
    const SRatings& third = Shown().days[3].ratings;
    const QString name = list->child(3)->text(QAccessible::Name);
    EXPECT_TRUE(name.startsWith(QStringLiteral("Wednesday 18 June 2003: Luck %1").arg(third.luck)));
    EXPECT_TRUE(name.contains(QStringLiteral(", Love %1").arg(third.love)));
    EXPECT_TRUE(name.contains(QStringLiteral(", Money %1").arg(third.money)));
}

// Near the sky's end the forecast runs up to 31 December 2099 only.
TEST_F(ForecastViewTest, StopsAtTheSkysLastDay)
{
    Open(QDate(2099, 12, 20));
    Click(IDC_FORECAST);
    ASSERT_EQ(Shown().days.size(), 12u);
    EXPECT_EQ(Shown().days.back().day.GetDayNumber(), DayNumber(31, 12, 2099));
}

// The chart as a PNG at the screen's pixel ratio, or on the clipboard; a
// place that cannot be written gets a message.
TEST_F(ForecastViewTest, ChartSavedCopiedOrRefused)
{
    Open();
    Click(IDC_FORECAST);
    CForecastView* view = m_window->ForecastView();
    QTemporaryDir dir;
    const QString file = dir.filePath("forecast.png");
    ASSERT_TRUE(view->SavePicture(file));
    const QImage saved(file);
    EXPECT_EQ(saved.size(), Chart()->size() * Chart()->devicePixelRatioF());
    EXPECT_TRUE(view->CopyPicture());
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), saved.size());
    EXPECT_TRUE(m_messages.isEmpty());
    EXPECT_FALSE(view->SavePicture(dir.filePath("no/such/folder/forecast.png")));
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].startsWith("The forecast chart could not be saved"));
}

#ifndef _WIN32
// A failed write (here a file-size limit, as a full disk) cut the picture
// it replaced short: the old file stays whole and the message names the
// system's reason.
TEST_F(ForecastViewTest, AFailedSaveKeepsTheOldPicture)
{
    Open();
    Click(IDC_FORECAST);
    CForecastView* view = m_window->ForecastView();
    QTemporaryDir dir;
    const QString file = dir.filePath("forecast.png");
    ASSERT_TRUE(view->SavePicture(file));
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray good = saved.readAll();
    saved.close();
    ASSERT_GT(good.size(), 4096);
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limited{4096, before.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limited);
    const bool savedAgain = view->SavePicture(file);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(savedAgain);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), good);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"forecast.png"});
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) << m_messages[0].toStdString();
}
#endif

// A name typed without ".png" over an existing name.png replaced it with no
// question: the suffix came after the dialog's own check. The dialog knows
// the suffix now, so it asks; answered No, nothing is written. (The sky's
// Save Picture asks through the same dialog.)
TEST_F(ForecastViewTest, TheSaveDialogAsksBeforeReplacingTheNameWithItsSuffix)
{
    Open();
    Click(IDC_FORECAST);
    CForecastView* view = m_window->ForecastView();
    QTemporaryDir dir;
    const QString file = dir.filePath("forecast.png");
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old picture");
    }
    QString question;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(dir.path());
        dialog->selectFile(QStringLiteral("forecast"));
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                question = box->text();
                box->button(QMessageBox::No)->click();
            }
        });
        static_cast<QDialog*>(dialog)->accept(); // as the Save button
        if (dialog->isVisible())
            dialog->reject();
    });
    QPushButton* save = nullptr;
    for (QPushButton* button : view->findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String("&Save Picture..."))
            save = button;
    }
    ASSERT_NE(save, nullptr);
    save->click();
    EXPECT_TRUE(question.contains(QLatin1String("forecast.png"))) << question.toStdString();
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the old picture");
}

} // namespace
