#pragma once
// A soccer club's season record: draws count, and the goals either way are kept.

#include "model/SportsTeamStats.h"

#include <cereal/types/base_class.hpp>
#include <cstdint>

namespace xb {

class SoccerTeamStats : public SportsTeamStats {
public:
    using SportsTeamStats::SportsTeamStats;

    // A league ranked from soccer records holds this many teams per conference.
    static constexpr int TEAMS_PER_CONFERENCE = 20;

    // 3 per win and 1 per draw.
    int GetSeasonPoints() const;
    int GetGoalAverage() const { return GoalsScored - GoalsTaken; }
    void ReinitStats() override;

    std::int32_t Ties = 0;
    std::int32_t GoalsScored = 0;
    std::int32_t GoalsTaken = 0;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<SportsTeamStats>(this), Ties, GoalsScored, GoalsTaken);
    }
};

} // namespace xb
