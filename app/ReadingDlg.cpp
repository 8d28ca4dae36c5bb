#include "ReadingDlg.h"

#include "CalendarQDate.h"
#include "LineTextAccessible.h"
#include "MenuItemAccessible.h"
#include "ReaderOverrides.h"
#include "ReadingWheelWidget.h"
#include "ReadingWords.h"
#include "SkyPictureExport.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QTextOption>

namespace {

constexpr QSize kReadingSize(1060, 600);

} // namespace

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
