#pragma once
// One team's record in the current season. Sports that count more (overtime
// losses, draws, points) derive from it and extend ReinitStats.

#include <string>
#include <utility>

#include <cereal/types/polymorphic.hpp>
#include <cereal/types/string.hpp>

namespace xb {

class SportsTeamStats {
public:
    static constexpr char NO_STREAK = '-';

    SportsTeamStats() = default;
    explicit SportsTeamStats(std::string teamId) : TeamId(std::move(teamId)) {}
    virtual ~SportsTeamStats() = default;

    // Regular-season win share; 0 before the first game.
    double Percentage() const;
    virtual void ReinitStats();
    void ReinitPlayoffsStats();

    std::string TeamId;
    int Wins = 0;
    int Loses = 0;
    int PlayoffsWins = 0;
    int PlayoffsLoses = 0;
    std::string Streak{NO_STREAK};

    template <class Archive> void serialize(Archive& ar) {
        ar(TeamId, Wins, Loses, PlayoffsWins, PlayoffsLoses, Streak);
    }
};

} // namespace xb
