#include "sports/football/FootballRatingHelper.h"

#include "sports/football/FootballPlayer.h"

namespace xb {

int FootballRatingHelper::GetDraftRating(const FootballPlayer& player) {
    const float mapped = 1.0f + static_cast<float>(player.GetPlayerRating() - 50) / 49.0f * 79.0f;
    return static_cast<int>(mapped);
}

} // namespace xb
