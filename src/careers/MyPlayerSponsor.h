#pragma once
// A sponsor of the franchise player: opened by a condition, signed for
// seasons, paying franchise points through its tiers of rewards (the
// alternate tiers are a pitcher's) and bringing its own career events.

#include "careers/MyPlayerBadge.h"
#include "franchise/RandomEvent.h"

#include <string>
#include <vector>

namespace xb {

class MyPlayerSponsor {
public:
    // The reward at position i (from 1) opens once the sponsor level reaches i
    // and pays after every game in which its condition holds.
    struct MyPlayerSponsorReward {
        MyPlayerBadge::UnlockCondition UnlockCondition = MyPlayerBadge::UnlockCondition::Hits;
        int UnlockConditionValue = 0;
        int FranchisePointsReward = 0;
    };

    // The condition label with every X replaced by the value.
    std::string GetUnlockConditionCompleteLabel() const;
    const std::vector<MyPlayerSponsorReward>& GetListRewards(bool shouldUseAlternateRewards) const {
        return shouldUseAlternateRewards ? ListAlternateRewards : ListRewards;
    }
    const std::string& GetRewardHint(bool shouldUseAlternateRewards) const {
        return shouldUseAlternateRewards ? AlternateRewardsHint : RewardsHint;
    }

    std::string Id;
    std::string Name;
    std::string Description;
    std::string HeaderImage;
    bool IsSecret = false;
    std::string SigningNewFriendId;
    MyPlayerBadge::UnlockCondition UnlockCondition = MyPlayerBadge::UnlockCondition::SeasonGames;
    int UnlockConditionValue = 0;
    std::string UnlockConditionLabel;
    std::string RewardsHint;
    std::vector<MyPlayerSponsorReward> ListRewards;
    std::string AlternateRewardsHint;
    std::vector<MyPlayerSponsorReward> ListAlternateRewards;
    std::vector<RandomEvent> ListRandomEvents;
};

} // namespace xb
