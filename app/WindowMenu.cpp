#include "WindowMenu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QShortcut>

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
    }
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), &window);
    connect(menuKey, &QShortcut::activated, this, &CWindowMenu::OnMenuKey);
}

void CWindowMenu::Show(const QPoint& globalPos)
{
    if (!m_menu)
        m_menu = new QMenu(&m_window);
    m_menu->clear();
    m_menu->addActions(m_window.actions());
    m_menu->exec(globalPos);
}

// An edit's own menu, else the window's.
void CWindowMenu::OnMenuKey()
{
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != &m_window)
        target = &m_window;
    const QPoint at = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
}
