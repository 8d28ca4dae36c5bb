/*
 * Runs three rating bars and a hidden notice through a sweep. ShowRatings hands the bars their new
 * values and keeps the sign and days; repeated StepRatingBars calls then move the bars, and the
 * call that settles the last one shows the notice, whose words RatingsText builds from the bars
 * and the kept values.
 */
#include "RatingBarGroup.h"

#include "RatingBar.h"
#include "RatingTerms.h"
#include "ReaderOverrides.h"
#include "ReadingWords.h"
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
    // The notice keeps this pointer and calls RatingsText when read, so the group must stay at its
    // address as long as that can happen.
    MakeReaderNotice(m_ratingsNotice, [this] { return RatingsText(); });
    const std::pair<CRatingBar*, const BarLook&> bars[] = {
        {m_luckBar, kLuckLook}, {m_loveBar, kLoveLook}, {m_moneyBar, kMoneyLook}};
    for (const auto& [bar, look] : bars) {
        bar->setAccessibleName(TranslatedRatingName(look.rating));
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
    m_luckBar->SetReading(RatingBreakdownText(reading, ERating::Luck));
    m_loveBar->SetReading(RatingBreakdownText(reading, ERating::Love));
    m_moneyBar->SetReading(RatingBreakdownText(reading, ERating::Money));
}

// Whether any bar still moved. When the last one settles, a reader hears
// the three new ratings by name, once.
bool CRatingBarGroup::StepRatingBars()
{
    // All three are stepped before the results are joined: calls placed straight in the || would
    // stop at the first bar that moved.
    const bool luck = m_luckBar->StepAnimation();
    const bool love = m_loveBar->StepAnimation();
    const bool money = m_moneyBar->StepAnimation();
    const bool moved = luck || love || money;
    // If money alone moves and comes to rest here, moved is true and IsSweeping false, so the
    // notice shows; the next call finds moved false and stays silent.
    if (moved && !IsSweeping())
        Announce(m_ratingsNotice);
    return moved;
}

bool CRatingBarGroup::IsSweeping() const
{
    return !m_luckBar->IsIdle() || !m_loveBar->IsIdle() || !m_moneyBar->IsIdle();
}

// If no bar moves, the first step ends the loop and nothing is announced.
void CRatingBarGroup::FinishSweep()
{
    while (StepRatingBars()) {
    }
}

QString CRatingBarGroup::RatingsText() const
{
    return RatingsNoticeText(m_sign, m_days, {m_luckBar->Rating(), m_loveBar->Rating(), m_moneyBar->Rating()});
}
