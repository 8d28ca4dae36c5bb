/*
 * Gives screen readers the sky view's name and description, fetched from the CGlView at each
 * query, so no copy here can go stale; other texts come from QAccessibleWidget.
 */
#include "GlViewAccessible.h"

#include "GlView.h"
#include "ReaderFactory.h"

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
        // The casts hold because the constructor accepts only a CGlView.
        if (kind == QAccessible::Description)
            return static_cast<CGlView*>(widget())->Description();
        if (kind == QAccessible::Name)
            return static_cast<CGlView*>(widget())->ReaderName();
        return QAccessibleWidget::text(kind);
    }
};

} // namespace

void MakeViewReadable(CGlView* view)
{
    CReaderFactory<CGlViewAccessible, CGlView>::Add(view);
}
