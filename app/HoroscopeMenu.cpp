// The window's menu and the keys of its commands.
#include "HoroscopeDlg.h"

#include "ControlIds.h"
#include "GlView.h"
#include "SkyPictureExport.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>

// The window's menu, on the right button anywhere in the form, or the Menu
// key or Shift+F10, with its keys: the forecast (Ctrl+F), the Reading
// view (Ctrl+R), the sky at birth (Ctrl+B) or of any day (Ctrl+G), the About
// box (F1), and the sky picture saved (Ctrl+S) or copied (Ctrl+C while the
// view has the keyboard). The menu shows each key.
void CHoroscopeDlg::AddActions()
{
    auto* forecast = new QAction(tr("&Forecast..."), this);
    forecast->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(forecast, &QAction::triggered, this, &CHoroscopeDlg::OnForecast);
    auto* skyAtBirth = new QAction(tr("Sky at &Birth"), this);
    skyAtBirth->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    connect(skyAtBirth, &QAction::triggered, this, &CHoroscopeDlg::OnSkyAtBirth);
    auto* goToDate = new QAction(tr("&Go to Date..."), this);
    goToDate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(goToDate, &QAction::triggered, this, &CHoroscopeDlg::OnGoToDate);
    auto* forecastSeparator = new QAction(this);
    forecastSeparator->setSeparator(true);
    auto* save = new QAction(tr("&Save Sky Picture..."), this);
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, [this] { AskAndSaveSkyPicture(*m_view, this); });
    auto* copy = new QAction(tr("&Copy Sky Picture"), this);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut); // the edits keep their own Ctrl+C
    connect(copy, &QAction::triggered, this, [this] { CopySkyPicture(*m_view); });
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    auto* about = new QAction(tr("&About Orvessa..."), this);
    about->setShortcut(QKeySequence::HelpContents);
    connect(about, &QAction::triggered, this, [this] { OnSysCommand(IDM_ABOUT); });
    auto* reading = new QAction(tr("&Reading..."), this);
    reading->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    connect(reading, &QAction::triggered, this, &CHoroscopeDlg::OnReading);
    addActions({forecast, reading, skyAtBirth, goToDate, forecastSeparator, save, copy, separator, about});
    for (QAction* action : actions())
        action->setShortcutVisibleInContextMenu(true);
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, &CHoroscopeDlg::OnMenuKey);
}

// Shift+F10 opens the menu of the control that has the keyboard, as the
// Menu key does: an edit's own, else the window's.
void CHoroscopeDlg::OnMenuKey()
{
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != this)
        target = this;
    const QPoint at = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
}

// One menu for the window's life: a screen reader's view of a menu item
// outlives the menu it was first shown in, and read nothing in a new one.
void CHoroscopeDlg::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_menu)
        m_menu = new QMenu(this);
    m_menu->clear();
    m_menu->addActions(actions());
    m_menu->exec(event->globalPos());
}
