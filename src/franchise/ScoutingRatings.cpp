#include "franchise/ScoutingRatings.h"

#include "baseball/BaseballPlayer.h"
#include "baseball/BaseballRatingHelper.h"
#include "sports/football/FootballPlayer.h"
#include "sports/football/FootballRatingHelper.h"

namespace xb {

int ScoutingRatings::GetDraftRating(const SportsPlayer& prospect) {
    if (const auto* baseball = dynamic_cast<const BaseballPlayer*>(&prospect))
        return BaseballRatingHelper::GetDraftRating(*baseball);
    if (const auto* football = dynamic_cast<const FootballPlayer*>(&prospect))
        return FootballRatingHelper::GetDraftRating(*football);
    return 0;
}

} // namespace xb
