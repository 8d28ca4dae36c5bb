#include "ReadingWheelWidget.h"

#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <map>
#include <utility>

namespace {

const QSize kPreferredSize(kDefaultWheelSide, kDefaultWheelSide);
constexpr int kSmallestSide = 320; // where the wheel's lettering still reads

// One body of the wheel for a screen reader: a list item named with its
// angle, aspect, term and ratings, standing over its disc.
class CWheelBodyAccessible : public QAccessibleInterface
{
public:
    CWheelBodyAccessible(CReadingWheelWidget* wheel, int order)
        : m_wheel(wheel)
        , m_order(order)
    {
    }

    bool isValid() const override { return m_wheel && m_wheel->HasWheel(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_wheel ? m_wheel->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_wheel); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid() || (kind != QAccessible::Name && kind != QAccessible::Description))
            return QString();
        return m_wheel->Wheel().BodyText(m_order);
    }

    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const CReadingWheel& wheel = m_wheel->Wheel();
        const QRectF bounds = m_wheel->rect();
        const double r = 2 * wheel.MarkRadius(bounds);
        const QPointF centre = wheel.BodyPoint(bounds, wheel.BodyAt(m_order));
        return QRectF(centre - QPointF(r, r), QSizeF(2 * r, 2 * r)).toAlignedRect().translated(m_wheel->mapToGlobal(QPoint(0, 0)));
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        const bool current = isValid() && m_wheel->CurrentBody() == m_order;
        state.selected = current;
        state.focused = current && m_wheel->hasFocus();
        return state;
    }

private:
    QPointer<CReadingWheelWidget> m_wheel;
    int m_order;
};

// The wheel as a list of its bodies. The bodies' interfaces are made when
// first asked for and live as long as this one.
class CReadingWheelAccessible : public QAccessibleWidget
{
public:
    explicit CReadingWheelAccessible(CReadingWheelWidget* wheel)
        : QAccessibleWidget(wheel, QAccessible::List)
    {
    }

    ~CReadingWheelAccessible() override
    {
        for (const auto& [order, id] : m_bodies)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return Wheel()->HasWheel() ? CReadingWheel::BodyCount() : 0; }

    QAccessibleInterface* child(int order) const override
    {
        if (order < 0 || order >= childCount())
            return nullptr;
        auto found = m_bodies.find(order);
        if (found == m_bodies.end()) {
            auto* body = new CWheelBodyAccessible(Wheel(), order);
            found = m_bodies.emplace(order, QAccessible::registerAccessibleInterface(body)).first;
        }
        return QAccessible::accessibleInterface(found->second);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (const auto& [order, id] : m_bodies) {
            if (QAccessible::accessibleInterface(id) == child)
                return order;
        }
        return -1;
    }

    QAccessibleInterface* focusChild() const override
    {
        return Wheel()->hasFocus() ? child(Wheel()->CurrentBody()) : nullptr;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint local = Wheel()->mapFromGlobal(QPoint(x, y));
        return child(Wheel()->Wheel().OrderAt(Wheel()->rect(), local));
    }

private:
    CReadingWheelWidget* Wheel() const { return static_cast<CReadingWheelWidget*>(widget()); }

    mutable std::map<int, QAccessible::Id> m_bodies;
};

QAccessibleInterface* WheelFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("CReadingWheelWidget"))
        return new CReadingWheelAccessible(static_cast<CReadingWheelWidget*>(object));
    return nullptr;
}

} // namespace

void InstallReadingWheelAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(WheelFactory);
        return true;
    }();
    (void)installed;
}

CReadingWheelWidget::CReadingWheelWidget(QWidget* parent)
    : QWidget(parent)
{
    InstallReadingWheelAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(kSmallestSide, kSmallestSide);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAccessibleName(tr("Wheel of the reading"));
}

QSize CReadingWheelWidget::sizeHint() const
{
    return kPreferredSize;
}

void CReadingWheelWidget::SetWheel(CReadingWheel wheel)
{
    m_wheel = std::move(wheel);
    m_picture = QImage();
    setAccessibleDescription(tr("The five bodies round the sign, clockwise from the top; the arrow keys move from "
                                "body to body."));
    QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&reorder);
    m_current = -1;
    SetCurrentBody(0);
    update();
}

void CReadingWheelWidget::SetCurrentBody(int order)
{
    if (!HasWheel())
        return;
    order = std::clamp(order, 0, CReadingWheel::BodyCount() - 1);
    if (order == m_current)
        return;
    m_current = order;
    update();
    if (hasFocus() && QAccessible::isActive()) {
        if (QAccessibleInterface* body = QAccessible::queryAccessibleInterface(this)->child(order)) {
            QAccessibleEvent focus(body, QAccessible::Focus);
            QAccessible::updateAccessibility(&focus);
        }
    }
    emit CurrentBodyChanged(m_current);
}

QImage CReadingWheelWidget::Picture() const
{
    return m_wheel.Render(size(), devicePixelRatioF());
}

// The wheel is drawn once for each size and reading; a new current body
// repaints only its ring over it.
void CReadingWheelWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_picture.size() != size() * devicePixelRatioF() || m_picture.devicePixelRatio() != devicePixelRatioF())
        m_picture = Picture();
    painter.drawImage(QPointF(0, 0), m_picture);
    m_wheel.DrawHighlight(painter, rect(), m_current);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void CReadingWheelWidget::mousePressEvent(QMouseEvent* event)
{
    const int order = m_wheel.OrderAt(rect(), event->position());
    if (order >= 0)
        SetCurrentBody(order);
    QWidget::mousePressEvent(event);
}

void CReadingWheelWidget::keyPressEvent(QKeyEvent* event)
{
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    const int last = CReadingWheel::BodyCount() - 1;
    const std::pair<int, int> moves[] = {
        {Qt::Key_Down, m_current + 1}, {Qt::Key_Up, m_current - 1},
        {mirrored ? Qt::Key_Left : Qt::Key_Right, m_current + 1}, {mirrored ? Qt::Key_Right : Qt::Key_Left, m_current - 1},
        {Qt::Key_Home, 0}, {Qt::Key_End, last},
    };
    for (const auto& [key, target] : moves) {
        if (event->key() == key && HasWheel() && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            SetCurrentBody(target);
            return;
        }
    }
    QWidget::keyPressEvent(event);
}
