/*
 * Frames the forecast chart in a dialog with a line of words and ways to save or copy the picture.
 * SetForecast hands the data to the chart widget, whose signal brings back the index of the
 * current day, and that day's text goes into the label. Buttons and actions run the same methods,
 * which check for a chart first and show a message when there is none.
 */
#include "ForecastView.h"

#include "CalendarQDate.h"
#include "ForecastChartWidget.h"
#include "HumanText.h"
#include "MenuItemAccessible.h"
#include "ReaderOverrides.h"
#include "SkyPictureExport.h"
#include "SkyWords.h"
#include "UserMessage.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace {

// Marked here for the translators and looked up by tr() where it is shown; the context has to be
// this class's name, or the lookup misses.
const char* const kNoChartMessage = QT_TRANSLATE_NOOP("CForecastView",
                                                      "There is no chart to take: the birth date is not valid.");

} // namespace

CForecastView::CForecastView(QWidget* parent)
    : QDialog(parent)
    , m_chart(new CForecastChartWidget(this))
    , m_dayLabel(new QLabel(this))
{
    setWindowTitle(tr("Forecast"));
    m_dayLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The chart's current day says the same: a reader names the window with
    // its loose labels, and would say the day twice on opening.
    HideFromReaders(m_dayLabel);
    auto* save = new QPushButton(tr("&Save Picture..."), this);
    auto* copy = new QPushButton(tr("&Copy Picture"), this);
    auto* close = new QPushButton(tr("Close"), this);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one that has no focus.
    for (QPushButton* button : {save, copy, close})
        button->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &CForecastView::AskAndSavePicture);
    connect(copy, &QPushButton::clicked, this, &CForecastView::CopyPicture);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // Connected before a forecast can be set, so the label also gets the first current day.
    connect(m_chart, &CForecastChartWidget::CurrentItemChanged, this, &CForecastView::OnCurrentDayChanged);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addWidget(copy);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    // The stretch of 1 gives the chart the extra height when the window grows.
    layout->addWidget(m_chart, 1);
    layout->addWidget(m_dayLabel);
    layout->addLayout(buttons);
    AddActions();
    m_chart->setFocus();
}

// Each opening starts on the chart, the window's content, where a reader
// says the current day; not on the button that closed it last time.
void CForecastView::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_chart->setFocus();
}

// Ctrl+S and Ctrl+C anywhere in the window, and on the chart's right-click
// menu.
void CForecastView::AddActions()
{
    auto* save = new QAction(tr("&Save Chart Picture..."), this);
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, &CForecastView::AskAndSavePicture);
    auto* copy = new QAction(tr("&Copy Chart Picture"), this);
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &CForecastView::CopyPicture);
    addActions({save, copy});
    // The same actions go on both widgets: the window's make the shortcuts work, and the chart's
    // fill its menu, which ActionsContextMenu builds from the widget's own actions.
    m_chart->addActions({save, copy});
    for (QAction* action : {save, copy})
        MakeMenuItemReadable(action);
    m_chart->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void CForecastView::SetForecast(SForecast forecast, const CCalendarDate& today)
{
    // The sign is read before the next line moves the forecast away.
    setWindowTitle(FilledSentence(tr("Forecast for %1"), {TranslatedSignName(forecast.sign)}));
    m_chart->SetChart(CForecastChart(std::move(forecast), today));
}

void CForecastView::ShowNoForecast()
{
    setWindowTitle(tr("Forecast"));
    m_chart->Clear(tr("No forecast: the birth date in the fields is not valid.\n"
                      "Correct it and press Submit."));
}

// Enter presses the focused button. The buttons are no dialog defaults, so
// Enter on the chart presses none of them.
void CForecastView::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the number pad carries KeypadModifier, so that one is masked out; with Ctrl, Alt or
    // Shift the key goes on to QDialog.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        // Returns even when no button has the focus, so QDialog does not go looking for a default
        // button.
        return;
    }
    QDialog::keyPressEvent(event);
}

QString CForecastView::CurrentDayText() const
{
    return m_dayLabel->text();
}

void CForecastView::OnCurrentDayChanged(int index)
{
    // An index of -1, sent when the chart is cleared, empties the line.
    m_dayLabel->setText(index >= 0 ? m_chart->Chart().DayText(index) : QString());
}

bool CForecastView::SavePicture(const QString& fileName)
{
    if (!m_chart->HasChart()) {
        ShowUserMessage(tr(kNoChartMessage));
        return false;
    }
    // The leading :: reaches the free function; the plain name would find this method, which takes
    // a file name alone.
    return ::SavePicture(m_chart->Picture(), fileName, tr("forecast chart"));
}

bool CForecastView::CopyPicture()
{
    if (!m_chart->HasChart()) {
        ShowUserMessage(tr(kNoChartMessage));
        return false;
    }
    ::CopyPicture(m_chart->Picture());
    return true;
}

void CForecastView::AskAndSavePicture()
{
    // Checked before the file dialog opens, so nobody picks a name for nothing, and before front()
    // below, which needs at least one day. SavePicture checks again for callers that bring their
    // own name.
    if (!m_chart->HasChart()) {
        ShowUserMessage(tr(kNoChartMessage));
        return;
    }
    const QString fileName = AskPictureFileName(this, tr("Save Forecast Chart"), QStringLiteral("orvessa-forecast"),
                                                DateOf(m_chart->Chart().Forecast().days.front().day));
    // An empty name ends here with nothing saved and no message.
    if (!fileName.isEmpty())
        SavePicture(fileName);
}
