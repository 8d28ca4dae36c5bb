#include "PanelAccessibility.h"

#include "DatePanel.h"
#include "RatingBar.h"

#include <QAccessibleWidget>

namespace {

class CRatingBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit CRatingBarAccessible(CRatingBar* bar)
        : QAccessibleWidget(bar, QAccessible::ProgressBar)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return CRatingBar::tr("%1 of %2").arg(Bar()->Rating()).arg(CRatingBar::kFullCount);
        if (kind == QAccessible::Description)
            return Bar()->Description();
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.busy = !Bar()->IsIdle();
        return state;
    }

    QVariant currentValue() const override { return Bar()->Rating(); }
    void setCurrentValue(const QVariant&) override {} // shown, not set
    QVariant maximumValue() const override { return CRatingBar::kFullCount; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    CRatingBar* Bar() const { return static_cast<CRatingBar*>(widget()); }
};

class CDatePanelAccessible : public QAccessibleWidget
{
public:
    explicit CDatePanelAccessible(CDatePanel* panel)
        : QAccessibleWidget(panel, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value || kind == QAccessible::Description)
            return static_cast<CDatePanel*>(widget())->CurrentText();
        if (kind == QAccessible::Name)
            return static_cast<CDatePanel*>(widget())->ReaderName();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* PanelFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("CRatingBar"))
        return new CRatingBarAccessible(static_cast<CRatingBar*>(object));
    if (className == QLatin1String("CDatePanel"))
        return new CDatePanelAccessible(static_cast<CDatePanel*>(object));
    return nullptr;
}

} // namespace

void InstallPanelAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(PanelFactory);
        return true;
    }();
    (void)installed;
}
