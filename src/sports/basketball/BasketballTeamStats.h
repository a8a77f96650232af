#pragma once
// A basketball team's season record; the standings rank it by win percentage.

#include "model/SportsTeamStats.h"

#include <cereal/types/base_class.hpp>

namespace xb {

class BasketballTeamStats : public SportsTeamStats {
public:
    using SportsTeamStats::SportsTeamStats;

    // Each of the two conferences holds 15 teams.
    static constexpr int TEAMS_PER_CONFERENCE = 15;

    template <class Archive> void serialize(Archive& ar) { ar(cereal::base_class<SportsTeamStats>(this)); }
};

} // namespace xb
