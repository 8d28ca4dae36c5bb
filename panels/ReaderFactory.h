#pragma once

#include <QAccessible>
#include <QObject>

#include <map>
#include <type_traits>
#include <utility>
#include <variant>

// Reads the widgets given to Add with a screen-reader interface of our own
// instead of Qt's: Qt asks its installed factories for each object it reads,
// and this one answers only for them. Interface is made from the Widget*, and
// from the Data given with it when there is any.
// The one way the program's widgets get their own reading: the panels, the
// view and the window's controls all come here.
template <typename Interface, typename Widget, typename Data = std::monostate>
class CReaderFactory
{
public:
    static void Add(Widget* widget, Data data = {})
    {
        static const bool installed = [] {
            QAccessible::installFactory(&Make);
            return true;
        }();
        (void)installed;
        // An interface Qt already made goes, so the next question makes ours.
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        if (Widgets().insert_or_assign(widget, std::move(data)).second)
            QObject::connect(widget, &QObject::destroyed, [](QObject* gone) { Widgets().erase(gone); });
    }

private:
    static std::map<const QObject*, Data>& Widgets()
    {
        static std::map<const QObject*, Data> widgets;
        return widgets;
    }

    // A widget being destroyed is no longer a Widget (its focus is cleared
    // in ~QWidget, after its own destructor): Qt's plain reading serves it.
    static QAccessibleInterface* Make(const QString&, QObject* object)
    {
        Widget* widget = qobject_cast<Widget*>(object);
        const auto found = Widgets().find(object);
        if (!widget || found == Widgets().end())
            return nullptr;
        if constexpr (std::is_same_v<Data, std::monostate>)
            return new Interface(widget);
        else
            return new Interface(widget, found->second);
    }
};
