/*
 * Scales a coach's figures before they are written: a CoachingBonus of 3 reads 30%.
 */
#include "ui/office/OfficeCoachTexts.h"

#include "model/MinorCoach.h"
#include "sports/baseball/BaseballRatingHelper.h"

namespace xb {

std::string OfficeCoachTexts::Leadership(const MinorCoach& coach) {
    return Percent(10 * coach.CoachingBonus);
}

std::string OfficeCoachTexts::Grade(const MinorCoach& coach) {
    // The cast drops the fraction: 45 gives 67.5, then 67.
    return BaseballRatingHelper::GetRatingLetter(static_cast<int>(coach.GetOverallRating() * 1.5), true);
}

} // namespace xb
