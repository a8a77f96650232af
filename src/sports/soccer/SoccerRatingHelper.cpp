/*
 * Scales a player's overall rating for the draft: 99 becomes 79.2, truncated to 79.
 */
#include "sports/soccer/SoccerRatingHelper.h"

#include "sports/soccer/SoccerPlayer.h"

namespace xb {

int SoccerRatingHelper::GetDraftRating(const SoccerPlayer& player) {
    return static_cast<int>(player.GetPlayerRating() * DRAFT_SCALE);
}

} // namespace xb
