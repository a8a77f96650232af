/*
 * Reads the badge catalogue from its JSON resource and answers lookups by scanning it in stored
 * order.
 */
#include "sports/soccer/SoccerBadges.h"

#include "model/JsonMembers.h"

namespace xb {

SoccerBadges SoccerBadges::Load() {
    return JsonConverter::FromResFile<SoccerBadges>(RESOURCE_PATH);
}

const SoccerBadges& SoccerBadges::Packaged() {
    static const SoccerBadges catalogue = Load();
    return catalogue;
}

// The pointer aims into ListBadges, so it lasts only while this catalogue lives and its list is
// left unchanged.
const SoccerBadge* SoccerBadges::GetBadgeByType(SoccerPlayer::BadgeType badge) const {
    for (const auto& entry : ListBadges)
        if (entry.BadgeType == badge) return &entry;
    return nullptr;
}

std::vector<SoccerBadge> SoccerBadges::GetAvailableBadgesByPosition(SoccerPlayer::PositionType position) const {
    std::vector<SoccerBadge> badges;
    for (const auto& entry : ListBadges)
        if (entry.Position == position) badges.push_back(entry);
    return badges;
}

} // namespace xb
