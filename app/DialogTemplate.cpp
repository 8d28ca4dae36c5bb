#include "DialogTemplate.h"

#include "ControlIds.h"
#include "OrvessaVersion.h"

#include <QtGlobal>

namespace {

using namespace ControlStyle;
using K = ControlKind;

constexpr unsigned kEditStyle = RightAligned | Border | TabStop;

// An & marks a control's access key (Alt with the letter), underlined where
// the platform's style shows it; the text reads without it. The texts are
// the form's words (context Form), but for the ratings' names, which keep
// the one translation every view of a rating shows (RatingName).
// clang-format off
constexpr CControlTemplate kMainControls[] = {
    {IDC_SIGN, K::ComboBox, "", 0, 20, 120, 85, 140, None},
    // In the Horoscope group's free corner, under the Submit and Trace column.
    {IDC_FORECAST, K::PushButton, QT_TRANSLATE_NOOP("Form", "&Forecast"), 0, 155, 117, 45, 14, TabStop},
    {IDC_TODAY, K::RadioButton, QT_TRANSLATE_NOOP("Form", "T&oday"), 0, 20, 145, 50, 10, None},
    {IDC_THIS_WEEK, K::RadioButton, QT_TRANSLATE_NOOP("Form", "This &Week"), 0, 20, 175, 50, 10, None},
    {IDC_THIS_MONTH, K::RadioButton, QT_TRANSLATE_NOOP("Form", "This Mo&nth"), 0, 20, 190, 50, 11, None},
    {IDC_LUCK_ICON, K::Picture, "", IDB_LUCK_ICON, 30, 225, 26, 24, Border | Sunken},
    {IDC_LOVE_ICON, K::Picture, "", IDB_LOVE_ICON, 30, 281, 26, 24, Border | Sunken},
    {IDC_MONEY_ICON, K::Picture, "", IDB_MONEY_ICON, 30, 336, 26, 24, Border | Sunken},
    {IDC_TOMORROW, K::RadioButton, QT_TRANSLATE_NOOP("Form", "Tomo&rrow"), 0, 20, 161, 50, 10, None},
    {IDC_DATE_PANEL, K::GroupBox, QT_TRANSLATE_NOOP("Form", "Date"), 0, 10, 5, 200, 15, None},
    {IDC_LUCK_BAR, K::GroupBox, QT_TRANSLATE_NOOP("RatingExplanation", "Luck"), 0, 65, 230, 125, 15, None},
    {IDC_LOVE_BAR, K::GroupBox, QT_TRANSLATE_NOOP("RatingExplanation", "Love"), 0, 65, 285, 125, 15, None},
    {IDC_MONEY_BAR, K::GroupBox, QT_TRANSLATE_NOOP("RatingExplanation", "Money"), 0, 65, 340, 125, 14, None},
    {IDC_VIEW, K::Static, "", 0, 220, 5, 305, 280, BlackFrame | Border | Sunken},
    {IDC_TURN_SLIDER, K::Trackbar, "", 0, 220, 290, 305, 17, Border | TabStop},
    {IDC_TILT_SLIDER, K::Trackbar, "", 0, 530, 5, 19, 280, Vertical | Border | TabStop},
    {IDC_PLANET_LEGEND, K::Picture, "", IDB_PLANET_LEGEND, 145, 135, 51, 58, Sunken},
    {IDC_TRACE, K::PushButton, QT_TRANSLATE_NOOP("Form", "&Trace"), 0, 155, 70, 45, 14, TabStop},
    // Under the planet legend, between it and the Luck group, ending where
    // Forecast ends.
    {IDC_SKY_AT_BIRTH, K::PushButton, QT_TRANSLATE_NOOP("Form", "Sky at &Birth"), 0, 145, 195, 55, 13, TabStop},
    {IDC_MONTH_LABEL, K::Static, QT_TRANSLATE_NOOP("Form", "MM"), 0, 60, 75, 25, 10, RightAligned},
    {IDC_DAY_LABEL, K::Static, QT_TRANSLATE_NOOP("Form", "DD"), 0, 94, 75, 19, 10, RightAligned},
    {IDC_YEAR_LABEL, K::Static, QT_TRANSLATE_NOOP("Form", "YY"), 0, 124, 75, 19, 10, RightAligned},
    {kNoId, K::Static, QT_TRANSLATE_NOOP("Form", "Birth Date:"), 0, 20, 55, 35, 8, None},
    {IDC_MONTH_CAPTION, K::Static, QT_TRANSLATE_NOOP("Form", "&Month"), 0, 60, 35, 25, 8, RightAligned},
    {IDC_DAY_CAPTION, K::Static, QT_TRANSLATE_NOOP("Form", "&Day"), 0, 90, 35, 25, 10, RightAligned},
    {IDC_YEAR_CAPTION, K::Static, QT_TRANSLATE_NOOP("Form", "&Year"), 0, 124, 35, 20, 8, RightAligned},
    {IDC_BIRTH_MONTH, K::Edit, "", 0, 60, 50, 25, 14, kEditStyle},
    {IDC_BIRTH_DAY, K::Edit, "", 0, 90, 50, 25, 14, kEditStyle},
    {IDC_BIRTH_YEAR, K::Edit, "", 0, 120, 50, 25, 14, kEditStyle},
    {IDC_SUBMIT, K::PushButton, QT_TRANSLATE_NOOP("Form", "&Submit"), 0, 155, 50, 45, 14, DefaultButton | TabStop},
    {kNoId, K::GroupBox, QT_TRANSLATE_NOOP("Form", "Horoscope"), 0, 10, 105, 200, 275, None},
    {kNoId, K::GroupBox, QT_TRANSLATE_NOOP("Form", "Input"), 0, 10, 25, 200, 70, None},
    {IDC_TRACE_CAPTION, K::Static, QT_TRANSLATE_NOOP("Form", "Trace Date:"), 0, 20, 75, 44, 8, None},
    {kNoId, K::GroupBox, QT_TRANSLATE_NOOP("RatingExplanation", "Money"), 0, 20, 321, 180, 50, None},
    {kNoId, K::GroupBox, QT_TRANSLATE_NOOP("RatingExplanation", "Love"), 0, 20, 265, 180, 50, None},
    {kNoId, K::GroupBox, QT_TRANSLATE_NOOP("RatingExplanation", "Luck"), 0, 20, 210, 180, 50, None},
};
// clang-format on

// As the form reads: the birth date and its commands, the sign, the period,
// then the view's sliders and the view itself.
// clang-format off
constexpr int kMainTabOrder[] = {
    IDC_BIRTH_MONTH, IDC_BIRTH_DAY, IDC_BIRTH_YEAR, IDC_SUBMIT, IDC_TRACE, IDC_FORECAST, IDC_SKY_AT_BIRTH,
    IDC_SIGN, IDC_TODAY, IDC_TOMORROW, IDC_THIS_WEEK, IDC_THIS_MONTH, IDC_TURN_SLIDER, IDC_TILT_SLIDER, IDC_VIEW,
};
// clang-format on

// clang-format off
constexpr CControlTemplate kAboutControls[] = {
    {IDC_ABOUT_VERSION, K::Static, "Orvessa Version " ORVESSA_VERSION, 0, 40, 5, 119, 8, NoPrefix},
    {IDC_ABOUT_PICTURE, K::Picture, "", IDB_ABOUT_PICTURE, 0, 70, 199, 130, None},
    {IDOK, K::PushButton, QT_TRANSLATE_NOOP("Form", "OK"), 0, 75, 210, 50, 14, DefaultButton | TabStop},
};
// clang-format on

constexpr CDialogTemplate kMain = {IDD_MAIN, "Orvessa", 641, 390, kMainControls, kMainTabOrder};
constexpr CDialogTemplate kAbout = {IDD_ABOUT, QT_TRANSLATE_NOOP("Form", "About Orvessa"), 199, 231, kAboutControls,
                                    {}};

constexpr int kBaseUnitX = 6; // pixels per 4 dialog units across
constexpr int kBaseUnitY = 13; // pixels per 8 dialog units down

} // namespace

const CDialogTemplate& AboutDialogTemplate()
{
    return kAbout;
}

const CDialogTemplate& MainDialogTemplate()
{
    return kMain;
}

int DialogUnitsToPixelsX(int units)
{
    return (units * kBaseUnitX + 2) / 4;
}

int DialogUnitsToPixelsY(int units)
{
    return (units * kBaseUnitY + 4) / 8;
}
