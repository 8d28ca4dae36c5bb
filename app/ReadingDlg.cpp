#include "ReadingDlg.h"

#include "CalendarQDate.h"
#include "HumanText.h"
#include "LineTextAccessible.h"
#include "LocaleDates.h"
#include "MenuItemAccessible.h"
#include "ReaderOverrides.h"
#include "ReadingWheelWidget.h"
#include "ReadingWords.h"
#include "SkyPictureExport.h"
#include "SkyWords.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextOption>

namespace {

constexpr QSize kReadingSize(1060, 600);

QString LongDate(const CCalendarDate& date)
{
    return ::LongDate(DateOf(date));
}

QString Translated(const char* text, int count = -1)
{
    return QCoreApplication::translate("CReadingDlg", text, nullptr, count);
}

} // namespace

QString ReadingText(const SReading& reading)
{
    const QString born = LongDate(reading.birth);
    const QString constellation = TranslatedConstellationName(reading.sign);
    const QString first = LongDate(reading.days.first);
    // Whole sentences for one day and for several, so that no article or
    // preposition has to be glued before the words about the days.
    const QString luck = QString::number(reading.ratings.luck);
    const QString love = QString::number(reading.ratings.love);
    const QString money = QString::number(reading.ratings.money);
    QString text =
        reading.days.count == 1
            ? FilledSentence(Translated(QT_TRANSLATE_NOOP("CReadingDlg", "Born %1 (%2), rated for the sky of "
                                                                         "%3: Luck %4, Love %5, Money %6.\n")),
                             {born, constellation, first, luck, love, money})
            : FilledSentence(Translated(QT_TRANSLATE_N_NOOP("CReadingDlg", "Born %1 (%2), rated for the %n days "
                                                                           "from %3 to %4: Luck %5, Love %6, "
                                                                           "Money %7.\n"),
                                        reading.days.count),
                             {born, constellation, first, LongDate(LastDayOf(reading.days)), luck, love, money});
    text = WithSingleStops(text);
    if (reading.days.count > 1) {
        text += Translated(QT_TRANSLATE_NOOP("CReadingDlg", "Each bar shows the mean of the days' ratings; here is how "
                                                            "the first day's came about.\n"));
    }
    text += FilledSentence(Translated(QT_TRANSLATE_NOOP("CReadingDlg", "\nOn %1:\n")), {first});
    return text + ExplanationText(reading.terms, reading.sign);
}

QString BarReading(const SReading& reading, ERating rating)
{
    return RatingBreakdownText(reading, rating);
}

CReadingDlg::CReadingDlg(QWidget* parent)
    : QDialog(parent)
    , m_wheel(new CReadingWheelWidget(this))
    , m_bodyLabel(new QLabel(this))
    , m_text(new QPlainTextEdit(this))
{
    setWindowTitle(tr("Reading"));
    m_text->setReadOnly(true);
    // Read as read-only text on the desktop reads: a caret the arrow keys
    // move line by line (a reader follows it), Shift to select, Ctrl+C to
    // copy; the caret shows where the keyboard is, and Tab goes on to Close.
    m_text->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_text->setTabChangesFocus(true);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Every paragraph runs in the window's direction and stands against its
    // starting edge: a plain-text layout takes Qt::AlignLeft literally, so an
    // Arabic text would stand flush left and ragged on the right.
    QTextOption paragraphs = m_text->document()->defaultTextOption();
    paragraphs.setTextDirection(layoutDirection());
    paragraphs.setAlignment(layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    m_text->document()->setDefaultTextOption(paragraphs);
    m_text->setAccessibleName(tr("Reading"));
    // Each line of the words is a sentence or a heading: Up and Down step by
    // them, and a reader hears each whole, however narrow the window.
    MakeReadByItsLines(m_text);
    m_bodyLabel->setWordWrap(true);
    m_bodyLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A reader hears the current body from the wheel's own list; the line
    // would only say it twice. A name of its own keeps a label from telling
    // each new text, even while the window is hidden.
    m_bodyLabel->setAccessibleName(tr("Chosen body"));
    HideFromReaders(m_bodyLabel);
    auto* save = new QPushButton(tr("&Save Picture..."), this);
    auto* copy = new QPushButton(tr("&Copy Picture"), this);
    auto* close = new QPushButton(tr("Close"), this);
    for (QPushButton* button : {save, copy, close})
        button->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &CReadingDlg::AskAndSavePicture);
    connect(copy, &QPushButton::clicked, this, &CReadingDlg::CopyPicture);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_wheel, &CReadingWheelWidget::CurrentItemChanged, this, &CReadingDlg::OnCurrentBodyChanged);

    // The wheel first, as the window reads; the words beside it.
    auto* wheelColumn = new QVBoxLayout;
    wheelColumn->addWidget(m_wheel, 1);
    wheelColumn->addWidget(m_bodyLabel);
    auto* columns = new QHBoxLayout;
    columns->addLayout(wheelColumn, 1);
    columns->addWidget(m_text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(copy);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
    AddActions();
    resize(kReadingSize);
    // The window opens on its words, ready to be read line by line; the
    // wheel before them is a Shift+Tab away.
    m_text->setFocus();
}

// Ctrl+S anywhere in the window; Ctrl+C on the wheel, where the text's own
// copy does not take it. Both on the wheel's right-click menu.
void CReadingDlg::AddActions()
{
    auto* save = new QAction(tr("&Save Wheel Picture..."), this);
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, &CReadingDlg::AskAndSavePicture);
    auto* copy = new QAction(tr("&Copy Wheel Picture"), m_wheel);
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &CReadingDlg::CopyPicture);
    addAction(save);
    m_wheel->addActions({save, copy});
    for (QAction* action : {save, copy})
        MakeMenuItemReadable(action);
    m_wheel->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void CReadingDlg::SetReading(const SReading& reading)
{
    m_text->setPlainText(ReadingText(reading));
    m_wheel->SetWheel(CReadingWheel(reading));
}

QString CReadingDlg::Text() const
{
    return m_text->toPlainText();
}

QString CReadingDlg::CurrentBodyText() const
{
    return m_bodyLabel->text();
}

void CReadingDlg::OnCurrentBodyChanged(int order)
{
    m_bodyLabel->setText(order >= 0 ? m_wheel->Wheel().BodyText(order) : QString());
}

bool CReadingDlg::SavePicture(const QString& fileName)
{
    return ::SavePicture(m_wheel->Picture(), fileName, tr("reading wheel"));
}

bool CReadingDlg::CopyPicture()
{
    ::CopyPicture(m_wheel->Picture());
    return true;
}

void CReadingDlg::AskAndSavePicture()
{
    const QString fileName = AskPictureFileName(this, tr("Save Reading Wheel"), QStringLiteral("orvessa-wheel"),
                                                DateOf(m_wheel->Wheel().Reading().days.first));
    if (!fileName.isEmpty())
        SavePicture(fileName);
}
