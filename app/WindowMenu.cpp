#include "WindowMenu.h"

#include "MenuItemAccessible.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>
#include <QTimer>

CWindowMenu::CWindowMenu(QWidget& window, const char* context, std::initializer_list<SCommand> commands)
    : QObject(&window)
    , m_window(window)
{
    for (const SCommand& command : commands) {
        auto* action = new QAction(&window);
        if (!command.text) {
            action->setSeparator(true);
        } else {
            action->setText(QCoreApplication::translate(context, command.text));
            action->setShortcut(command.key);
            action->setShortcutContext(command.keyContext);
            action->setShortcutVisibleInContextMenu(true);
            connect(action, &QAction::triggered, this, command.run);
        }
        window.addAction(action);
        MakeMenuItemReadable(action);
    }
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), &window);
    connect(menuKey, &QShortcut::activated, this, &CWindowMenu::OnMenuKey);
    // The Menu key reaches the control with the keyboard first; an edit
    // would open its own menu.
    qApp->installEventFilter(this);
}

void CWindowMenu::Show(const QPoint& globalPos, bool fromKeyboard)
{
    if (!m_menu)
        m_menu = new QMenu(&m_window);
    m_menu->clear();
    m_menu->addActions(m_window.actions());
    if (fromKeyboard) {
        // Once the menu shows: an item made active before would be taken
        // back as it opens, and a reader hears the menu open first.
        QMenu* menu = m_menu;
        QTimer::singleShot(0, menu, [menu] {
            for (QAction* action : menu->actions()) {
                if (!action->isSeparator() && action->isEnabled()) {
                    menu->setActiveAction(action);
                    break;
                }
            }
        });
    }
    m_menu->exec(globalPos);
}

// The window's menu, beside the control that has the keyboard.
void CWindowMenu::OnMenuKey()
{
    QWidget* at = QApplication::focusWidget();
    if (!at || at->window() != &m_window)
        at = &m_window;
    Show(at->mapToGlobal(at->rect().center()), true);
}

bool CWindowMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu || !watched->isWidgetType() || watched == &m_window)
        return false;
    const auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != &m_window
        || static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Keyboard)
        return false;
    OnMenuKey();
    return true;
}
