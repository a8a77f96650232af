#include "careers/MyPlayerBadge.h"

#include "baseball/BaseballBatter.h"
#include "baseball/BaseballPitcher.h"
#include "careers/MyFranchisePlayer.h"
#include "careers/MyPlayerBadgesCategories.h"
#include "model/StringExtensions.h"

#include <algorithm>

namespace xb {

std::string MyPlayerBadge::GetCompleteDescription() const {
    return StringExtensions::ReplaceEvery(Description, "X", std::to_string(UnlockConditionValue));
}

bool MyPlayerBadgesCategory::IsEligibleForPlayer(const SportsPlayer* player) const {
    if (IsForAllPlayers) return true;
    if (dynamic_cast<const BaseballBatter*>(player)) return !IsOnlyForPitchers;
    if (dynamic_cast<const BaseballPitcher*>(player)) return IsOnlyForPitchers;
    return false;
}

bool MyPlayerBadgesCategory::HasAllBadgesUnlocked(const MyFranchisePlayer& franchisePlayer) const {
    return std::all_of(ListBadges.begin(), ListBadges.end(),
                       [&](const MyPlayerBadge& badge) { return franchisePlayer.IsBadgeUnlocked(badge.Id); });
}

const MyPlayerBadge* MyPlayerBadgesCategories::GetBadgeById(std::string_view id) const {
    for (const auto& category : ListCategories)
        for (const auto& badge : category.ListBadges)
            if (badge.Id == id) return &badge;
    return nullptr;
}

std::vector<const MyPlayerBadgesCategory*>
MyPlayerBadgesCategories::GetListCategoriesForPlayer(const SportsPlayer* player) const {
    std::vector<const MyPlayerBadgesCategory*> eligible;
    for (const auto& category : ListCategories)
        if (category.IsEligibleForPlayer(player)) eligible.push_back(&category);
    return eligible;
}

} // namespace xb
