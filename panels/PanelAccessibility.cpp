/*
 * Answers a screen reader's questions about the two painted panels by asking the live widget at
 * each query, so no rating or date is stored here. Each MakePanelReadable overload registers its
 * panel with CReaderFactory, which builds the matching adapter when Qt asks for one. Kinds of text
 * that an adapter does not handle fall through to QAccessibleWidget.
 */
#include "PanelAccessibility.h"

#include "DatePanel.h"
#include "RatingBar.h"
#include "ReaderFactory.h"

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
        // The value interface is a second base class, so the pointer has to be adjusted by this
        // cast before it becomes void*; a plain this would address the wrong base.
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
        // Worked out from the sweep position at each query, so it agrees with the busy changes the
        // bar announces.
        state.busy = !Bar()->IsIdle();
        return state;
    }

    QVariant currentValue() const override { return Bar()->Rating(); }
    void setCurrentValue(const QVariant&) override {} // shown, not set
    QVariant maximumValue() const override { return CRatingBar::kFullCount; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    // The cast is unchecked; it holds because the constructor accepts nothing but a CRatingBar.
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

} // namespace

void MakePanelReadable(CRatingBar* bar)
{
    CReaderFactory<CRatingBarAccessible, CRatingBar>::Add(bar);
}

void MakePanelReadable(CDatePanel* panel)
{
    CReaderFactory<CDatePanelAccessible, CDatePanel>::Add(panel);
}
