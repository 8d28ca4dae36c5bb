#include "RatingBarGroup.h"

#include "CalendarQDate.h"
#include "HumanText.h"
#include "LocaleDates.h"
#include "RatingBar.h"
#include "RatingTerms.h"
#include "ReaderOverrides.h"
#include "ReadingDlg.h"
#include "SkyWords.h"

#include <QWidget>

#include <utility>

namespace {

struct BarLook
{
    ERating rating; // its name for a screen reader and the tooltip
    int red, green, blue;
    double phase; // of the colour wave, radians
};
constexpr BarLook kLuckLook = {ERating::Luck, 150, 150, 0, 0.15};
constexpr BarLook kLoveLook = {ERating::Love, 150, 0, 0, 0.2};
constexpr BarLook kMoneyLook = {ERating::Money, 0, 150, 0, 0.25};

} // namespace

CRatingBarGroup::CRatingBarGroup(CRatingBar& luck, CRatingBar& love, CRatingBar& money, QWidget& notice)
    : m_luckBar(&luck)
    , m_loveBar(&love)
    , m_moneyBar(&money)
    , m_ratingsNotice(&notice)
{
    MakeReaderNotice(m_ratingsNotice, [this] { return RatingsText(); });
    const std::pair<CRatingBar*, const BarLook&> bars[] = {
        {m_luckBar, kLuckLook}, {m_loveBar, kLoveLook}, {m_moneyBar, kMoneyLook}};
    for (const auto& [bar, look] : bars) {
        bar->setAccessibleName(QCoreApplication::translate("Form", RatingName(look.rating)));
        bar->SetBaseColor(look.red, look.green, look.blue);
        bar->SetValue(0, look.phase);
    }
}

// The bars sweep to the new ratings, told with their breakdown.
void CRatingBarGroup::ShowRatings(const SReading& reading)
{
    m_sign = reading.sign;
    m_days = reading.days;
    m_luckBar->SetValue(reading.ratings.luck, kLuckLook.phase);
    m_loveBar->SetValue(reading.ratings.love, kLoveLook.phase);
    m_moneyBar->SetValue(reading.ratings.money, kMoneyLook.phase);
    m_luckBar->SetReading(BarReading(reading, ERating::Luck));
    m_loveBar->SetReading(BarReading(reading, ERating::Love));
    m_moneyBar->SetReading(BarReading(reading, ERating::Money));
}

// Whether any bar still moved. When the last one settles, a reader hears
// the three new ratings by name, once.
bool CRatingBarGroup::StepRatingBars()
{
    const bool luck = m_luckBar->StepAnimation();
    const bool love = m_loveBar->StepAnimation();
    const bool money = m_moneyBar->StepAnimation();
    const bool moved = luck || love || money;
    if (moved && m_luckBar->IsIdle() && m_loveBar->IsIdle() && m_moneyBar->IsIdle())
        Announce(m_ratingsNotice);
    return moved;
}

QString CRatingBarGroup::RatingsText() const
{
    const QString sign = TranslatedConstellationName(m_sign);
    const QString first = LongDate(DateOf(m_days.first));
    const QString luck = QString::number(m_luckBar->Rating());
    const QString love = QString::number(m_loveBar->Rating());
    const QString money = QString::number(m_moneyBar->Rating());
    if (m_days.count <= 1)
        return FilledSentence(tr("%1, %2: Luck %3, Love %4, Money %5.", "the sign, the day rated, the three ratings"),
                              {sign, first, luck, love, money});
    return FilledSentence(
        tr("%1, %2 to %3: Luck %4, Love %5, Money %6.", "the sign, the first and last day rated, the three ratings"),
        {sign, first, LongDate(DateOf(LastDayOf(m_days))), luck, love, money});
}
