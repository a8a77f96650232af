/*
 * Turns one reward of a sponsor into the texts of one QML cell. SetReward picks the reward by its
 * place in the list that isPitcher selects, and two helpers map its condition to a string key and
 * its place to the player's counter. The results go out as properties of the cell, so nothing is
 * kept between calls.
 */
#include "ui/myplayer/MyPlayerRewardCell.h"

#include "careers/MyFranchisePlayer.h"
#include "careers/MyPlayerSponsor.h"
#include "ui/framework/VelkornComponent.h"

#include <QQuickItem>

namespace xb {
namespace {

using Condition = MyPlayerBadge::UnlockCondition;

// A condition without a case of its own gets the hits text, so a new kind needs a case here to be
// worded differently.
const char* ConditionKeyOf(Condition condition) {
    switch (condition) {
    case Condition::Homeruns:
        return "my_player_sponsors_reward_condition_hr";
    case Condition::Steals:
        return "my_player_sponsors_reward_condition_steals";
    case Condition::InningsInGame:
        return "my_player_sponsors_reward_condition_ip";
    case Condition::StrikeoutsInGame:
        return "my_player_sponsors_reward_condition_strikeouts";
    default:
        return "my_player_sponsors_reward_condition_hits";
    }
}

// Places 0 to 2 have a counter on the player; a fourth tier would show 0.
int CounterOf(const MyFranchisePlayer& player, int place) {
    switch (place) {
    case 0:
        return player.SponsorReward0Count;
    case 1:
        return player.SponsorReward1Count;
    case 2:
        return player.SponsorReward2Count;
    default:
        return 0;
    }
}

} // namespace

void MyPlayerRewardCell::SetReward(QQuickItem* cell, const VelkornComponent& texts,
                                   const MyFranchisePlayer& franchisePlayer, const MyPlayerSponsor& sponsor,
                                   int place, bool isUnlocked, int level, bool isPitcher) {
    const auto& rewards = sponsor.GetListRewards(isPitcher);
    // Checked before indexing: with three rewards, places 0 to 2 pass, while 3 leaves the cell as
    // it was.
    if (!cell || place < 0 || place >= static_cast<int>(rewards.size())) return;
    const auto& reward = rewards[static_cast<std::size_t>(place)];
    cell->setProperty("rewardText", QString::fromStdString(texts.GetString("my_player_sponsors_reward",
                                                                           {reward.FranchisePointsReward})));
    cell->setProperty("unlocked", isUnlocked);
    // The details screen reads this text back from the cell and toasts it when a locked tier is
    // tapped.
    cell->setProperty("levelText",
                      QString::fromStdString(
                          isUnlocked ? texts.GetString("my_player_sponsors_level", {level})
                                     : texts.GetString("my_player_sponsors_level_locked", sponsor.Name)));
    // A tier counted twice shows *2; a locked one has its count blanked.
    cell->setProperty("countText",
                      isUnlocked ? QStringLiteral("*%1").arg(CounterOf(franchisePlayer, place)) : QString());
    cell->setProperty("conditionText",
                      QString::fromStdString(texts.GetString(ConditionKeyOf(reward.UnlockCondition),
                                                             {reward.UnlockConditionValue})));
}

} // namespace xb
