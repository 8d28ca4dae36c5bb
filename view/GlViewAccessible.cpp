#include "GlViewAccessible.h"

#include "GlView.h"

#include <QAccessibleWidget>

namespace {

class CGlViewAccessible : public QAccessibleWidget
{
public:
    explicit CGlViewAccessible(CGlView* view)
        : QAccessibleWidget(view, QAccessible::Graphic)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Description)
            return static_cast<CGlView*>(widget())->Description();
        if (kind == QAccessible::Name)
            return static_cast<CGlView*>(widget())->ReaderName();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* GlViewFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("CGlView"))
        return new CGlViewAccessible(static_cast<CGlView*>(object));
    return nullptr;
}

} // namespace

void InstallGlViewAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(GlViewFactory);
        return true;
    }();
    (void)installed;
}
