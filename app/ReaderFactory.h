#pragma once

#include <QAccessible>
#include <QObject>

#include <set>

// Reads the widgets given to Add with a screen-reader interface of our own
// (Interface, made from a Widget*) instead of Qt's: Qt asks its installed
// factories for each object it reads, and this one answers only for them.
template <typename Interface, typename Widget>
class CReaderFactory
{
public:
    static void Add(Widget* widget)
    {
        static const bool installed = [] {
            QAccessible::installFactory(&Make);
            return true;
        }();
        (void)installed;
        // An interface Qt already made goes, so the next question makes ours.
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        Widgets().insert(widget);
        QObject::connect(widget, &QObject::destroyed, [](QObject* gone) { Widgets().erase(gone); });
    }

private:
    static std::set<const QObject*>& Widgets()
    {
        static std::set<const QObject*> widgets;
        return widgets;
    }

    // A widget being destroyed is no longer a Widget (its focus is cleared
    // in ~QWidget, after its own destructor): Qt's plain reading serves it.
    static QAccessibleInterface* Make(const QString&, QObject* object)
    {
        Widget* widget = qobject_cast<Widget*>(object);
        return widget && Widgets().count(object) ? new Interface(widget) : nullptr;
    }
};
