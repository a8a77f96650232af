/*
 * Fills in badge descriptions, decides which badge categories suit a player and looks badges up by
 * id. Won badges are not marked here: the franchise player's record holds their ids, and a
 * category asks it about each of its badges.
 */
#include "careers/MyPlayerBadge.h"

#include "careers/MyFranchisePlayer.h"
#include "careers/MyPlayerBadgesCategories.h"
#include "model/SportsPlayer.h"
#include "model/StringExtensions.h"

#include <algorithm>

namespace xb {

std::string MyPlayerBadge::GetCompleteDescription() const {
    return StringExtensions::ReplaceEvery(Description, "X", std::to_string(UnlockConditionValue));
}

bool MyPlayerBadgesCategory::IsEligibleForPlayer(const SportsPlayer* player) const {
    // Checked before the null test, so a category for everyone also accepts a missing player.
    if (IsForAllPlayers) return true;
    if (!player) return false;
    switch (player->GetPlayerGroup()) {
    case SportsPlayer::PlayerGroup::Field:
        return !IsOnlyForPitchers;
    case SportsPlayer::PlayerGroup::Staff:
        return IsOnlyForPitchers;
    case SportsPlayer::PlayerGroup::None:
        break;
    }
    return false;
}

bool MyPlayerBadgesCategory::HasAllBadgesUnlocked(const MyFranchisePlayer& franchisePlayer) const {
    return std::all_of(ListBadges.begin(), ListBadges.end(),
                       [&](const MyPlayerBadge& badge) { return franchisePlayer.IsBadgeUnlocked(badge.Id); });
}

// The result points into the category lists and stays valid only while they are left unchanged.
const MyPlayerBadge* MyPlayerBadgesCategories::GetBadgeById(std::string_view id) const {
    for (const auto& category : ListCategories)
        for (const auto& badge : category.ListBadges)
            if (badge.Id == id) return &badge;
    return nullptr;
}

// Keeps the catalogue's order; the pointers refer to its own categories, not to copies.
std::vector<const MyPlayerBadgesCategory*>
MyPlayerBadgesCategories::GetListCategoriesForPlayer(const SportsPlayer* player) const {
    std::vector<const MyPlayerBadgesCategory*> eligible;
    for (const auto& category : ListCategories)
        if (category.IsEligibleForPlayer(player)) eligible.push_back(&category);
    return eligible;
}

} // namespace xb
