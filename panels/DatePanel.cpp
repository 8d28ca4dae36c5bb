#include "DatePanel.h"

#include "HumanText.h"
#include "PanelAccessibility.h"

#include "PanelFrame.h"

#include <QLocale>
#include <QPainter>
#include <QStyle>

#include <utility>

namespace {

// Full weekday and month names, the day with a leading zero, four-digit year.
const char* const kDatePrefix = "Todays date: ";
const char* const kDateFormat = "dddd MMMM dd, yyyy";

// The text is a Times-like bold italic face, 16 pixels high. Times New Roman
// itself is seldom installed on free systems; the fallbacks are faces with the
// same metrics first, then any serif.
constexpr int kTextPixelSize = 16;
const char* const kTextFamilies[] = {"Times New Roman", "Liberation Serif", "Nimbus Roman", "Tinos", "DejaVu Serif"};

// The text starts 5 pixels in from the panel's leading edge. Its box stops one
// pixel short of the other edges, so an over-long line is cut inside the frame
// and the frame stays whole; the vertical centre is unchanged.
constexpr int kTextIndent = 5;
constexpr int kFrameWidth = 1;

constexpr QSize kPreferredSize(400, 24);

} // namespace

CDatePanel::CDatePanel(QWidget* parent)
    : QWidget(parent)
    , m_clock(&QDate::currentDate)
{
    // Every paint covers the whole panel; Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Today's date"));
    MakePanelReadable(this);
}

CDatePanel::~CDatePanel() = default;

QString CDatePanel::DateText(const QDate& date)
{
    // Other languages say it in their own words and the locale's long form.
    const QString translated = tr("Todays date: %1");
    if (translated != QLatin1String(kDatePrefix) + QLatin1String("%1"))
        return FilledSentence(translated, {QLocale().toString(date, QLocale::LongFormat)});
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return QLatin1String(kDatePrefix) + english.toString(date, QLatin1String(kDateFormat));
}

QFont CDatePanel::TextFont()
{
    QFont font;
    QStringList families;
    for (const char* family : kTextFamilies)
        families << QLatin1String(family);
    font.setFamilies(families);
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(kTextPixelSize);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

QString CDatePanel::CurrentText() const
{
    return DateText(m_clock());
}

QString CDatePanel::ReaderName() const
{
    return FilledSentence(tr("%1: %2", "the strip's name, then the date"),
                          {accessibleName(), QLocale().toString(m_clock(), QLocale::LongFormat)});
}

void CDatePanel::SetClock(Clock clock)
{
    m_clock = clock ? std::move(clock) : Clock(&QDate::currentDate);
}

QSize CDatePanel::sizeHint() const
{
    return kPreferredSize;
}

void CDatePanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    OnPaint(painter);
}

void CDatePanel::OnPaint(QPainter& painter)
{
    PaintFramedBackground(painter, rect());
    // Indented from the edge the line starts at: the right one in a language
    // written from right to left.
    const QRect textBox = QStyle::visualRect(layoutDirection(), rect(),
                                             rect().adjusted(kTextIndent, kFrameWidth, -kFrameWidth, -kFrameWidth));
    if (textBox.isEmpty())
        return;
    painter.setFont(TextFont());
    painter.setPen(Qt::white);
    painter.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, DateText(m_clock()));
}
