#include "MainWindowReading.h"

#include "ControlIds.h"
#include "DialogWindow.h"
#include "LocaleDates.h"
#include "ReaderOverrides.h"
#include "SkyScene.h"
#include "SkyYears.h"

#include <QCoreApplication>
#include <QDate>
#include <QLabel>
#include <QLocale>

namespace {

// The words belong with the window's own: their context is CHoroscopeDlg.

struct SField
{
    int id;
    int caption;
    const char* name;
    SFieldRange range;
};

// clang-format off
constexpr SField kFields[] = {
    {IDC_BIRTH_MONTH, IDC_MONTH_CAPTION, QT_TRANSLATE_NOOP("CHoroscopeDlg", "Birth month"), kBirthMonthRange},
    {IDC_BIRTH_DAY, IDC_DAY_CAPTION, QT_TRANSLATE_NOOP("CHoroscopeDlg", "Birth day"), kBirthDayRange},
    {IDC_BIRTH_YEAR, IDC_YEAR_CAPTION, QT_TRANSLATE_NOOP("CHoroscopeDlg", "Birth year"), kBirthYearRange},
};
// clang-format on

void NameFields(CDialogWindow& window)
{
    for (const SField& field : kFields) {
        QWidget* edit = window.GetDlgItem(field.id);
        edit->setAccessibleName(QCoreApplication::translate("CHoroscopeDlg", field.name));
        edit->setAccessibleDescription(QCoreApplication::translate("CHoroscopeDlg", "A whole number from %1 to %2.")
                                           .arg(field.range.min)
                                           .arg(field.range.max));
        // The caption's access key reaches the field; the field's own name
        // says more than the caption, which a reader then passes over.
        auto* caption = window.GetDlgItem<QLabel>(field.caption);
        caption->setBuddy(edit);
        HideFromReaders(caption);
    }
}

void NameSliders(CDialogWindow& window)
{
    QWidget* tilt = window.GetDlgItem(IDC_TILT_SLIDER);
    tilt->setAccessibleName(QCoreApplication::translate("CHoroscopeDlg", "Tilt"));
    tilt->setAccessibleDescription(
        QCoreApplication::translate("CHoroscopeDlg",
                                    "Degrees, from %1, looking along the ecliptic, to %2, looking down on it.")
            .arg(CSkyScene::kMinTilt)
            .arg(CSkyScene::kMaxTilt));
    QWidget* turn = window.GetDlgItem(IDC_TURN_SLIDER);
    turn->setAccessibleName(QCoreApplication::translate("CHoroscopeDlg", "Turn"));
    turn->setAccessibleDescription(
        QCoreApplication::translate("CHoroscopeDlg",
                                    "Degrees, from %1 to %2, turning the sky about the ecliptic's pole.")
            .arg(CSkyScene::kMinTurn)
            .arg(CSkyScene::kMaxTurn));
}

// The three numbers under "Trace Date:" as one date, in the reader's
// language: read from the labels, so it is always the date they show.
QString TraceDateText(const QLabel& month, const QLabel& day, const QLabel& year)
{
    const QLocale locale = ReadingLocale();
    const QDate date(locale.toInt(year.text()), locale.toInt(month.text()), locale.toInt(day.text()));
    if (!date.isValid())
        return QCoreApplication::translate("CHoroscopeDlg", "Trace date: none yet");
    return QCoreApplication::translate("CHoroscopeDlg", "Trace date: %1")
        .arg(QLocale().toString(date, QLocale::LongFormat));
}

void NameTraceDate(CDialogWindow& window)
{
    auto* month = window.GetDlgItem<QLabel>(IDC_MONTH_LABEL);
    auto* day = window.GetDlgItem<QLabel>(IDC_DAY_LABEL);
    auto* year = window.GetDlgItem<QLabel>(IDC_YEAR_LABEL);
    SetLiveReaderName(month, [month, day, year] { return TraceDateText(*month, *day, *year); });
    for (int id : {IDC_TRACE_CAPTION, IDC_DAY_LABEL, IDC_YEAR_LABEL})
        HideFromReaders(window.GetDlgItem(id));
    // A label without a name of its own tells a reader of each new text:
    // twenty times a second during a walk.
    for (QLabel* label : {month, day, year})
        label->setAccessibleName(QCoreApplication::translate("CHoroscopeDlg", "Trace date"));
}

} // namespace

void MakeMainWindowReadable(CDialogWindow& window)
{
    ReadAsMainWindow(&window);
    NameFields(window);
    // A reader names a list box by its label, and the form shows none: this
    // one only a reader sees.
    auto* signCaption = new QLabel(QCoreApplication::translate("CHoroscopeDlg", "Sign"), &window);
    signCaption->setBuddy(window.GetDlgItem(IDC_SIGN));
    signCaption->hide();
    NameSliders(window);
    NameTraceDate(window);
    window.GetDlgItem(IDC_PLANET_LEGEND)
        ->setAccessibleName(QCoreApplication::translate(
            "CHoroscopeDlg", "Legend: Sun orange, Mercury lavender, Venus green, Earth cyan, Mars red, Jupiter blue"));
    for (int id : {IDC_LUCK_ICON, IDC_LOVE_ICON, IDC_MONEY_ICON})
        HideFromReaders(window.GetDlgItem(id));
}
