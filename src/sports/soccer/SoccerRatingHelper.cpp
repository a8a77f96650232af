#include "sports/soccer/SoccerRatingHelper.h"

#include "sports/soccer/SoccerPlayer.h"

#include <algorithm>

namespace xb {

int SoccerRatingHelper::GetDraftRating(const SoccerPlayer& player) {
    const int shooting = player.ShootingRating;
    const int passing = player.PassingRating;
    const int technicity = player.TechnicityRating;
    const int defense = player.DefenseRating;
    int sum = 0;
    switch (player.Position) {
    case SoccerPlayer::POSITION_GOALKEEPER:
        sum = 3 * player.GoalkeeperRating + passing + technicity + defense;
        break;
    case SoccerPlayer::POSITION_DEFENDER:
        sum = 3 * defense + passing + technicity + shooting;
        break;
    case SoccerPlayer::POSITION_FORWARD:
        sum = 3 * shooting + passing + technicity + defense;
        break;
    default:
        sum = 2 * passing + 2 * technicity + shooting + defense;
        break;
    }
    return std::clamp(sum / 6, 0, SoccerPlayer::MAX_RATING);
}

} // namespace xb
