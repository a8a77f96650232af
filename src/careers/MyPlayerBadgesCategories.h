#pragma once
// The career's badges grouped in categories; a category pays its reward once,
// when its last badge is won. A category is for every player, for batters
// only or for pitchers only.

#include "careers/MyPlayerBadge.h"

#include <string>
#include <string_view>
#include <vector>

namespace xb {

class MyFranchisePlayer;
class SportsPlayer;

class MyPlayerBadgesCategory {
public:
    // Batters and pitchers by their baseball class; a missing player or one of
    // another sport is eligible for the all-player categories only.
    bool IsEligibleForPlayer(const SportsPlayer* player) const;
    // True for an empty category.
    bool HasAllBadgesUnlocked(const MyFranchisePlayer& franchisePlayer) const;

    std::string Id;
    std::string Name;
    bool IsForAllPlayers = true;
    bool IsOnlyForPitchers = false;
    std::vector<MyPlayerBadge> ListBadges;
    int RewardFranchisePoints = 0;
};

class MyPlayerBadgesCategories {
public:
    // The first badge of that id over the categories in order, or null.
    const MyPlayerBadge* GetBadgeById(std::string_view id) const;
    std::vector<const MyPlayerBadgesCategory*> GetListCategoriesForPlayer(const SportsPlayer* player) const;

    std::vector<MyPlayerBadgesCategory> ListCategories;
};

} // namespace xb
