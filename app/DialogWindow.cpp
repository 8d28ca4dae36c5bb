#include "DialogWindow.h"

#include "ComboBoxAccessible.h"
#include "DataExchange.h"
#include "LineEditAccessible.h"
#include "PictureResources.h"
#include "RatingTerms.h"
#include "SkyWords.h"
#include "TextFit.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QSlider>
#include <QStyle>
#include <QTimerEvent>

#include <algorithm>

namespace {

// A small sans face whose average character is about 6 pixels wide and whose
// line is about 13 high: the base units the tables were laid out in. A
// desktop whose text is larger than Qt's 9-point default makes it larger in
// proportion (the form then grows with it); a smaller one leaves it.
constexpr double kDefaultDesktopPoints = 9.0;
constexpr int kDialogFontPixels = 11;

QFont DialogFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    const double desktop = QApplication::font().pointSizeF();
    font.setPixelSize(qRound(kDialogFontPixels * std::max(1.0, desktop / kDefaultDesktopPoints)));
    return font;
}

QRect PixelRect(const CControlTemplate& c)
{
    return QRect(DialogUnitsToPixelsX(c.x), DialogUnitsToPixelsY(c.y), DialogUnitsToPixelsX(c.w),
                 DialogUnitsToPixelsY(c.h));
}

Qt::Alignment TextAlignment(unsigned style)
{
    return (style & ControlStyle::RightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

void SetPaletteColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// A control's frame as the table gives it, from the outside in: Sunken, a
// 1-pixel sunken edge; Border, a 1-pixel line in the black of a window frame,
// alone or inside the sunken edge; BlackFrame, a black face. Qt's sunken
// Windows panel is that edge with such a line, but for the line's lower and
// right sides, which it draws in the midlight colour: made black here.
void ApplyFrameStyle(QFrame* frame, unsigned style)
{
    const bool sunken = style & ControlStyle::Sunken;
    const bool border = style & ControlStyle::Border;
    if (sunken && border) {
        frame->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        SetPaletteColour(frame, QPalette::Shadow, Qt::black);
        SetPaletteColour(frame, QPalette::Midlight, Qt::black);
    } else if (sunken) {
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    } else if (border) {
        frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    if (style & ControlStyle::BlackFrame) {
        SetPaletteColour(frame, QPalette::Window, Qt::black);
        frame->setAutoFillBackground(true);
    }
}

QLabel* MakeFramedLabel(QWidget* parent, unsigned style)
{
    auto* label = new QLabel(parent);
    ApplyFrameStyle(label, style);
    return label;
}

// A control's text in the reader's language: the form's own words, and the
// ratings' names over their bars, which are the words every other view of a
// rating uses.
QString ControlText(const char* text)
{
    for (int r = 0; r < kRatingCount; ++r) {
        const auto rating = static_cast<ERating>(r);
        if (qstrcmp(text, RatingName(rating)) == 0)
            return TranslatedRatingName(rating);
    }
    return QCoreApplication::translate("Form", text);
}

// A combo box entry list shows the dropped-down height of the template; the
// closed box keeps the height of one line.
QWidget* MakeControl(QWidget* parent, const CControlTemplate& c)
{
    const QString text = ControlText(c.text);
    switch (c.kind) {
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(parent);
        MakeChoiceReadable(combo);
        return combo;
    }
    case ControlKind::RadioButton: return new QRadioButton(text, parent);
    case ControlKind::GroupBox: return new QGroupBox(text, parent);
    case ControlKind::PushButton: {
        // Enter presses the focused button, as on every desktop, and the
        // default button wherever else the focus is.
        auto* button = new QPushButton(text, parent);
        button->setDefault(c.style & ControlStyle::DefaultButton);
        button->setAutoDefault(true);
        return button;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(parent);
        edit->setAlignment(TextAlignment(c.style));
        MakeFieldReadable(edit);
        return edit;
    }
    case ControlKind::Trackbar:
        return new QSlider(c.style & ControlStyle::Vertical ? Qt::Vertical : Qt::Horizontal, parent);
    case ControlKind::Picture: {
        QLabel* label = MakeFramedLabel(parent, c.style);
        label->setPixmap(PicturePixmap(c.bitmap));
        label->setAlignment(Qt::AlignCenter);
        return label;
    }
    case ControlKind::Static: {
        QLabel* label = MakeFramedLabel(parent, c.style);
        label->setText(text);
        label->setAlignment(TextAlignment(c.style));
        if (c.style & ControlStyle::NoPrefix)
            label->setTextFormat(Qt::PlainText);
        return label;
    }
    }
    return nullptr;
}

} // namespace

CDialogWindow::CDialogWindow(const CDialogTemplate& dialog, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QCoreApplication::translate("Form", dialog.caption));
    setFont(DialogFont());
    m_templateSize = QSize(DialogUnitsToPixelsX(dialog.w), DialogUnitsToPixelsY(dialog.h));
    resize(m_templateSize);
    CreateControls(dialog);
    m_controlTemplates = dialog.controls;
    FitControlsToText();
    m_tabOrder = dialog.tabOrder;
    ApplyTabOrder();
}

void CDialogWindow::CreateControls(const CDialogTemplate& dialog)
{
    QWidget* previous = nullptr;
    for (const CControlTemplate& c : dialog.controls) {
        QWidget* control = MakeControl(this, c);
        QRect place = PixelRect(c);
        if (c.kind == ControlKind::ComboBox)
            place.setHeight(control->sizeHint().height());
        PlaceControl(control, place);
        const bool focusable = c.kind == ControlKind::Edit || c.kind == ControlKind::ComboBox
                               || c.kind == ControlKind::RadioButton || (c.style & ControlStyle::TabStop);
        control->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
        if (focusable) {
            if (previous)
                setTabOrder(previous, control);
            previous = control;
        }
        // Later controls lie under earlier ones, as in a dialog template.
        control->lower();
        if (c.id != kNoId)
            m_controls[c.id] = control;
    }
}

// The table was laid out for English words at the dialog font; a longer
// language or a larger font widens (or heightens) the part of the form that
// holds words, in proportion, so each control keeps its neighbours and its
// words fit. What stands right of the last word (the 3-D view) keeps its
// size and moves over.
void CDialogWindow::FitControlsToText()
{
    const QList<QWidget*> controls = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    m_textScale = TextFitScale(controls);
    if (m_textScale == QSizeF(1.0, 1.0))
        return;
    for (const QWidget* control : controls) {
        if (NeededTextWidth(control) > 0)
            m_wordsRight = std::max(m_wordsRight, LogicalGeometry(control).right() + 1);
    }
    const double sy = m_textScale.height();
    const auto grown = [this, sy](const QRect& r) {
        const int left = FormX(r.left()), top = qRound(r.top() * sy);
        return QRect(left, top, FormX(r.left() + r.width()) - left, qRound((r.top() + r.height()) * sy) - top);
    };
    m_templateSize = grown(QRect(QPoint(), m_templateSize)).size();
    resize(m_templateSize);
    for (QWidget* control : controls) {
        if (m_logicalRects.count(control))
            PlaceControl(control, grown(LogicalGeometry(control)));
    }
}

void CDialogWindow::PlaceControl(QWidget* control, const QRect& logical)
{
    m_logicalRects[control] = logical;
    control->setGeometry(QStyle::visualRect(layoutDirection(), rect(), logical));
}

QRect CDialogWindow::LogicalGeometry(const QWidget* control) const
{
    const auto found = m_logicalRects.find(control);
    return found == m_logicalRects.end() ? control->geometry() : found->second;
}

// The table's places are kept from the leading edge: a window that grows or
// changes direction shows them again from its new right edge.
void CDialogWindow::PlaceAllControls()
{
    for (const auto& [control, logical] : m_logicalRects)
        control->setGeometry(QStyle::visualRect(layoutDirection(), rect(), logical));
}

void CDialogWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (layoutDirection() == Qt::RightToLeft)
        PlaceAllControls();
}

void CDialogWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        PlaceAllControls();
}

int CDialogWindow::FormX(int x) const
{
    const double sx = m_textScale.width();
    return x <= m_wordsRight ? qRound(x * sx) : qRound(m_wordsRight * sx) + x - m_wordsRight;
}

QSizeF CDialogWindow::TextScale() const
{
    return m_textScale;
}

QWidget* CDialogWindow::FindControl(int id) const
{
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

// The table's tab order; a control that takes no Tab focus is passed over.
void CDialogWindow::ApplyTabOrder()
{
    QWidget* previous = nullptr;
    for (int id : m_tabOrder) {
        QWidget* control = FindControl(id);
        if (!control || !(control->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
}

void CDialogWindow::SubclassDlgItem(int id, QWidget* widget)
{
    QWidget* old = FindControl(id);
    if (!old)
        return;
    widget->setParent(this);
    PlaceControl(widget, LogicalGeometry(old));
    m_logicalRects.erase(old);
    if (auto* frame = qobject_cast<QFrame*>(widget)) {
        for (const CControlTemplate& c : m_controlTemplates) {
            if (c.id == id)
                ApplyFrameStyle(frame, c.style);
        }
    }
    widget->stackUnder(old);
    widget->show();
    m_controls[id] = widget;
    old->deleteLater();
    old->hide();
    ApplyTabOrder();
}

bool CDialogWindow::UpdateData(bool saveAndValidate)
{
    CDataExchange dx(saveAndValidate);
    DoDataExchange(dx);
    dx.Finish();
    return !dx.Failed();
}

bool CDialogWindow::ReadDataQuietly()
{
    CDataExchange dx(true, true);
    DoDataExchange(dx);
    dx.Finish();
    return !dx.Failed();
}

void CDialogWindow::SetTimer(int id, int milliseconds)
{
    m_timers[id].start(milliseconds, Qt::PreciseTimer, this);
}

void CDialogWindow::KillTimer(int id)
{
    const auto found = m_timers.find(id);
    if (found != m_timers.end())
        found->second.stop();
}

bool CDialogWindow::IsTimerRunning(int id) const
{
    const auto found = m_timers.find(id);
    return found != m_timers.end() && found->second.isActive();
}

QSize CDialogWindow::TemplateSize() const
{
    return m_templateSize;
}

void CDialogWindow::DoDataExchange(CDataExchange&)
{
}

void CDialogWindow::OnTimer(int)
{
}

void CDialogWindow::OnCancel()
{
    QDialog::reject();
}

void CDialogWindow::reject()
{
    OnCancel();
}

void CDialogWindow::timerEvent(QTimerEvent* event)
{
    for (auto& [id, timer] : m_timers) {
        if (timer.timerId() == event->timerId()) {
            OnTimer(id);
            return;
        }
    }
    QDialog::timerEvent(event);
}
