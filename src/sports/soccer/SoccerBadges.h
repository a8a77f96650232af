#pragma once
// The packaged soccer badge catalogue: each badge type once, with the line
// whose players can get it, and the odds that a good new player gets one.

#include "sports/soccer/SoccerPlayer.h"

#include <string>
#include <vector>

namespace xb {

struct SoccerBadge {
    SoccerPlayer::BadgeType BadgeType = SoccerPlayer::BadgeType::LONG_RANGE_SHOOT;
    std::string Name;
    std::string Description;
    std::string Image;
    SoccerPlayer::PositionType Position = SoccerPlayer::PositionType::Goalkeeper;

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("BadgeType", self.BadgeType);
        io("Name", self.Name);
        io("Description", self.Description);
        io("Image", self.Image);
        io("Position", self.Position);
    }
};

class SoccerBadges {
public:
    static constexpr const char* RESOURCE_PATH = "Data/Soccer/SoccerBadges";

    // The packaged catalogue, read from the resource.
    static SoccerBadges Load();
    // The packaged catalogue, read once.
    static const SoccerBadges& Packaged();

    // None when the catalogue lacks the type.
    const SoccerBadge* GetBadgeByType(SoccerPlayer::BadgeType badge) const;
    std::vector<SoccerBadge> GetAvailableBadgesByPosition(SoccerPlayer::PositionType position) const;

    // In percent, for a new player who qualifies.
    int ProbabilityToGetBadge = 0;
    // A new player qualifies with an overall rating above it.
    int MinRatingToGetBadge = 0;
    std::vector<SoccerBadge> ListBadges;

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("ProbabilityToGetBadge", self.ProbabilityToGetBadge);
        io("MinRatingToGetBadge", self.MinRatingToGetBadge);
        io("ListBadges", self.ListBadges);
    }
};

} // namespace xb
