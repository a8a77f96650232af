#include "careers/MyPlayerFriend.h"

#include "baseball/BaseballBatter.h"
#include "baseball/BaseballPitcher.h"
#include "baseball/BaseballRatingHelper.h"

namespace xb {
namespace {

int FriendScale(int rating) {
    return rating * 100 / 80;
}

} // namespace

void MyPlayerFriend::ImportStatsFromRealPlayer(const SportsPlayer& player) {
    PlayerId = player.Id;
    if (const auto* batter = dynamic_cast<const BaseballBatter*>(&player))
        ImportStatsFromRealPlayer(*batter);
    else if (const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player))
        ImportStatsFromRealPlayer(*pitcher);
}

void MyPlayerFriend::ImportStatsFromRealPlayer(const BaseballBatter& batter) {
    Stat1 = FriendScale(BaseballRatingHelper::GetHittingRating(batter));
    Stat2 = FriendScale(BaseballRatingHelper::GetPowerRating(batter));
    Stat3 = FriendScale(BaseballRatingHelper::GetSpeedRating(batter));
    Stat4 = FriendScale(BaseballRatingHelper::GetDefenseRating(batter));
}

void MyPlayerFriend::ImportStatsFromRealPlayer(const BaseballPitcher& pitcher) {
    Stat1 = FriendScale(BaseballRatingHelper::GetEraRating(pitcher));
    Stat2 = FriendScale(BaseballRatingHelper::GetCommandRating(pitcher));
    Stat3 = FriendScale(BaseballRatingHelper::GetStrikeoutsRating(pitcher));
    Stat4 = FriendScale(BaseballRatingHelper::GetDefenseRating(pitcher));
}

} // namespace xb
