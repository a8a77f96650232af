#pragma once
// A hockey team's season record: an overtime loss still earns a point.

#include "model/SportsTeamStats.h"

#include <cereal/types/base_class.hpp>

namespace xb {

class HockeyTeamStats : public SportsTeamStats {
public:
    using SportsTeamStats::SportsTeamStats;

    // A league ranked from hockey records holds this many teams per conference.
    static constexpr int TEAMS_PER_CONFERENCE = 16;

    // 2 per win and 1 per overtime loss.
    int GetSeasonPoints() const;
    void ReinitStats() override;

    int OvertimeLoses = 0;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<SportsTeamStats>(this), OvertimeLoses);
    }
};

} // namespace xb
