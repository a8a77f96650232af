/*
 * Finds the prospect's sport by trying dynamic casts in turn and hands him to that sport's rating
 * helper.
 */
#include "franchise/ScoutingRatings.h"

#include "baseball/BaseballPlayer.h"
#include "baseball/BaseballRatingHelper.h"
#include "sports/football/FootballPlayer.h"
#include "sports/football/FootballRatingHelper.h"
#include "sports/soccer/SoccerPlayer.h"
#include "sports/soccer/SoccerRatingHelper.h"

namespace xb {

int ScoutingRatings::GetDraftRating(const SportsPlayer& prospect) {
    if (const auto* baseball = dynamic_cast<const BaseballPlayer*>(&prospect))
        return BaseballRatingHelper::GetDraftRating(*baseball);
    if (const auto* football = dynamic_cast<const FootballPlayer*>(&prospect))
        return FootballRatingHelper::GetDraftRating(*football);
    if (const auto* soccer = dynamic_cast<const SoccerPlayer*>(&prospect))
        return SoccerRatingHelper::GetDraftRating(*soccer);
    // A new sport's player class ends up here and rates 0 until it gets a cast of its own above.
    return 0;
}

} // namespace xb
