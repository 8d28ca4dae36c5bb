// The access keys of every window and menu in every shipped language, read
// from the real widgets with the program's catalogue and Qt's own loaded: two
// commands that answer the same Alt letter in one window or menu leave one of
// them out of the keyboard's reach.

#include "AboutDlg.h"
#include "ControlIds.h"
#include "ForecastChartWidget.h"
#include "ForecastView.h"
#include "GoToDateDlg.h"
#include "HoroscopeApp.h"
#include "HoroscopeDlg.h"
#include "MainWindowFixture.h"
#include "ReadingDlg.h"
#include "UserMessage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The letter Alt takes for a text: the one after a single '&' ("&&" draws
// one '&' and marks nothing), in lower case, as Qt matches it.
QChar AccessKey(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text[i + 1].toLower();
        ++i;
    }
    return {};
}

using Keys = QList<QString>; // the texts that carry an access key

void AddIfKeyed(Keys& keys, const QString& text)
{
    if (!AccessKey(text).isNull())
        keys << text;
}

// What a window shows with a key: its buttons, the labels that lead to a
// field, its group titles; hidden controls and other windows left out.
Keys WindowKeys(const QWidget& window)
{
    Keys keys;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (widget->window() != &window || !widget->isVisibleTo(&window))
            continue;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            AddIfKeyed(keys, button->text());
        else if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
            AddIfKeyed(keys, label->text());
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            AddIfKeyed(keys, group->title());
    }
    return keys;
}

// The menu that `target` opens on a right click, as it shows: read while it
// is open, then closed. A menu run in its own loop (exec) is read from
// within it, one only popped up (a field's) once the event returns.
Keys ContextMenuKeys(QWidget* target)
{
    Keys keys;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        shown = true;
        for (const QAction* action : menu->actions())
            if (action->isVisible() && !action->isSeparator())
                AddIfKeyed(keys, action->text());
        menu->close();
    });
    const QPoint at = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown) << target->metaObject()->className() << " opened no menu";
    return keys;
}

// The message box the program shows, as it shows it (the tests' sink that
// swallows messages set aside meanwhile).
Keys MessageBoxKeys()
{
    Keys keys;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        shown = true;
        keys = WindowKeys(*box);
        box->close();
    });
    SetUserMessageSink({});
    ShowUserMessage(QStringLiteral("-"));
    SetUserMessageSink([](const QString&) {});
    EXPECT_TRUE(shown) << "no message box";
    return keys;
}

// Fails for each letter that two texts share, naming both.
void ExpectKeysUnique(const char* where, const Keys& keys, int atLeast)
{
    SCOPED_TRACE(where);
    // Fewer keys than the window has would hide a clash, e.g. a lookup that
    // found no control at all.
    EXPECT_GE(keys.size(), atLeast) << QStringList(keys).join(QStringLiteral(" | ")).toStdString();
    QMap<QChar, QStringList> byKey;
    for (const QString& text : keys)
        byKey[AccessKey(text)] << text;
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
        EXPECT_EQ(it.value().size(), 1) << "Alt+" << QString(it.key()).toStdString() << " in "
                                        << it.value().join(QStringLiteral(" | ")).toStdString();
}

class AccessKeys : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        const QString language = QLatin1String(GetParam());
        if (language != QLatin1String("en")) {
            ASSERT_TRUE(
                m_program.load(QStringLiteral("orvessa_") + language, QStringLiteral(ORVESSA_TRANSLATIONS_DIR)));
            ASSERT_TRUE(
                m_qt.load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
            // As the program installs them: Qt's first, so that ours win.
            QCoreApplication::installTranslator(&m_qt);
            QCoreApplication::installTranslator(&m_program);
        }
        m_app.m_startDay = 15;
        m_app.m_startMonth = 6;
        m_app.m_startYear = 1980;
        m_window = std::make_unique<CHoroscopeDlg>(m_app, [] { return QDate(2003, 6, 15); });
        m_window->show();
        FinishWalk(*m_window);
    }
    void TearDown() override
    {
        m_window.reset();
        QCoreApplication::removeTranslator(&m_qt);
        QCoreApplication::removeTranslator(&m_program);
    }

    QTranslator m_program;
    QTranslator m_qt;
    CHoroscopeApp m_app;
    std::unique_ptr<CHoroscopeDlg> m_window;
};

TEST_P(AccessKeys, EveryWindowAndMenuHasEachLetterOnce)
{
    // Month, Day, Year, Submit, Trace, Forecast, Sky at Birth and the four
    // periods; under Arabic the three fields and Tomorrow carry none, since an
    // underline cuts a joined word in two.
    ExpectKeysUnique("main window", WindowKeys(*m_window), GetParam() == std::string("ar") ? 7 : 11);
    ExpectKeysUnique("right-click menu", ContextMenuKeys(m_window.get()), 7);
    ExpectKeysUnique("a field's menu", ContextMenuKeys(m_window->GetDlgItem<QLineEdit>(IDC_BIRTH_MONTH)), 4);

    m_window->OnForecast();
    ASSERT_NE(m_window->ForecastView(), nullptr);
    ExpectKeysUnique("Forecast", WindowKeys(*m_window->ForecastView()), 2);
    ExpectKeysUnique("the chart's menu", ContextMenuKeys(m_window->ForecastView()->ChartWidget()), 2);

    m_window->OnReading();
    ASSERT_NE(m_window->ReadingView(), nullptr);
    ExpectKeysUnique("Reading", WindowKeys(*m_window->ReadingView()), 0);

    m_window->OnGoToDate();
    ASSERT_NE(m_window->GoToDateView(), nullptr);
    ExpectKeysUnique("Go to Date", WindowKeys(*m_window->GoToDateView()), 1);
    m_window->GoToDateView()->reject();

    CAboutDlg about(m_window.get());
    about.show();
    ExpectKeysUnique("About", WindowKeys(about), 0);

    ExpectKeysUnique("message box", MessageBoxKeys(), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessKeys,
                         ::testing::Values("en", "de", "fr", "es", "it", "pt_BR", "ru", "ja", "zh_CN", "ar"));

} // namespace
