/*
 * Presents a menu command to a screen reader as an item of its own, though a QAction is no widget.
 * Name, keys and checked state come from the action; parent, place and visibility come from the
 * menu that Menu() looks up anew for each question, so no menu pointer is kept. The action is held
 * weakly: after its deletion isValid() is false, and that has to be asked before text(), role() or
 * state(), which read the action directly.
 */
#include "MenuItemAccessible.h"

#include "ReaderFactory.h"

#include <QAccessibleInterface>
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QStyle>
#include <QWindow>

namespace {

// The letter after a single '&', as the menu underlines it.
QString MnemonicLetter(const QString& text)
{
    // Stops one short of the end, so a '&' always has a character after it to look at. In "Cut &&
    // &Paste" the doubled mark is stepped over as a pair and the result is "P"; without a single
    // mark it is empty.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] != QLatin1Char('&'))
            return text.mid(i + 1, 1);
        ++i;
    }
    return {};
}

// The text without its '&' marks, a doubled one kept as one.
QString WithoutMarks(const QString& text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // On a '&' the index moves on and the character after it is kept, whatever it is: "Cut &&
        // &Paste" becomes "Cut & Paste". A lone '&' at the very end is dropped before anything is
        // read past the text.
        if (text[i] == QLatin1Char('&') && ++i == text.size())
            break;
        plain += text[i];
    }
    return plain;
}

class CMenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit CMenuItemAccessible(QAction* action)
        : m_action(action)
    {
    }

    bool isValid() const override { return !m_action.isNull(); }
    QObject* object() const override { return m_action; }
    QWindow* window() const override
    {
        QMenu* menu = Menu();
        // Can be null even with a menu, as long as that menu has no native window yet.
        return menu ? menu->window()->windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Menu()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return WithoutMarks(m_action->text());
        if (kind == QAccessible::Accelerator)
            return m_action->shortcut().toString(QKeySequence::NativeText);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        QMenu* menu = Menu();
        if (!menu)
            return {};
        // Relative to the menu: an item at (0, 22) in a menu whose corner is at (300, 200) on the
        // screen is reported at (300, 222).
        const QRect local = menu->actionGeometry(m_action);
        return local.translated(menu->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::Role role() const override
    {
        return m_action->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        QMenu* menu = Menu();
        if (!menu || !menu->isVisible() || !m_action->isVisible())
            state.invisible = true;
        if (menu && menu->activeAction() == m_action)
            state.focused = true;
        if (menu && menu->style()->styleHint(QStyle::SH_Menu_MouseTracking))
            state.hotTracked = true;
        // Must come before focusable is derived from it. A separator counts as disabled even when
        // its action is enabled, so it never reads as focusable.
        if (m_action->isSeparator() || !m_action->isEnabled())
            state.disabled = true;
        state.focusable = !state.disabled;
        if (m_action->isCheckable()) {
            state.checkable = true;
            state.checked = m_action->isChecked();
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // Action -----------------------------------------------------------------
    QStringList actionNames() const override
    {
        if (m_action->isSeparator())
            return {};
        return {pressAction()};
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && m_action->isEnabled())
            m_action->trigger();
    }
    // One string, since Qt joins a list with the same ';' and readers take
    // the first of a list alone. The menu has no path of keys of its own
    // to give: it opens where the keyboard is.
    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (name != pressAction())
            return {};
        // Both semicolons stay when a part is empty, which keeps the shortcut in third place:
        // "Copy" with Ctrl+C and no '&' gives ";;Ctrl+C".
        return {MnemonicLetter(m_action->text()) + QStringLiteral(";;")
                + m_action->shortcut().toString(QKeySequence::NativeText)};
    }

private:
    // The menu the command shows in: a right-click menu is made anew each
    // time it opens, and the reader's view of the item outlives it.
    QMenu* Menu() const
    {
        if (!m_action)
            return nullptr;
        QMenu* found = nullptr;
        for (QObject* object : m_action->associatedObjects()) {
            if (auto* menu = qobject_cast<QMenu*>(object)) {
                // A visible menu wins at once. With none open, the last one associated is
                // returned, so the item still has a parent; an action in no menu gives null.
                if (menu->isVisible())
                    return menu;
                found = menu;
            }
        }
        return found;
    }

    QPointer<QAction> m_action;
};

} // namespace

void MakeMenuItemReadable(QAction* action)
{
    CReaderFactory<CMenuItemAccessible, QAction>::Add(action);
}
