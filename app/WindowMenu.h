#pragma once

#include <QKeySequence>
#include <QObject>

#include <functional>
#include <initializer_list>

class QMenu;
class QPoint;
class QWidget;

// A window's commands, made from one table: each an action of the window
// with its key, all on the window's right-click menu with their keys shown.
// From the keyboard (Shift+F10 or the Menu key, whichever control has it)
// the window's menu opens on its first command, so that a screen reader
// says where the keyboard is. One menu serves the window's life: a screen reader's
// view of a menu item outlives the menu it was first shown in, and reads
// nothing in a new one.
class CWindowMenu : public QObject
{
public:
    struct SCommand
    {
        const char* text = nullptr; // marked for the window's context; none: a separator
        QKeySequence key;
        std::function<void()> run;
        // A control's own key, shown here: Qt::WidgetShortcut leaves it to
        // that control.
        Qt::ShortcutContext keyContext = Qt::WindowShortcut;
    };

    // The texts are translated in `context`, the window's class name.
    CWindowMenu(QWidget& window, const char* context, std::initializer_list<SCommand> commands);

    // The window's contextMenuEvent: the menu at that point of the screen,
    // on its first command when opened from the keyboard.
    void Show(const QPoint& globalPos, bool fromKeyboard = false);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnMenuKey();

    QWidget& m_window;
    QMenu* m_menu = nullptr;
};
