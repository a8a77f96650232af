#pragma once
// The figures of the season statistics tab: where the coach team ranks in five
// team statistics, and the league leader of each of ten player statistics with
// the leader's club and the value as shown.

#include "sports/baseball/BaseballPlayer.h"
#include "sports/baseball/BaseballTeam.h"

#include <array>
#include <memory>
#include <string>

namespace xb {

class BaseballSeason;

class SeasonStatsBoard {
public:
    // Places counted from 0; -1 when the coach team is not in the league.
    struct TeamRanks {
        int Average = -1;
        int Runs = -1;
        int Steals = -1;
        int Era = -1;
        int Defense = -1;
    };

    enum class Leader { Average, Runs, Rbi, HomeRuns, Steals, Strikeouts, Era, Whip, Wins, Saves };
    static constexpr std::array<Leader, 5> BATTING = {Leader::Average, Leader::Runs, Leader::Rbi,
                                                      Leader::HomeRuns, Leader::Steals};
    static constexpr std::array<Leader, 5> PITCHING = {Leader::Strikeouts, Leader::Era, Leader::Whip,
                                                       Leader::Wins, Leader::Saves};

    // No player when the league has no leader yet.
    struct LeaderLine {
        std::shared_ptr<BaseballPlayer> Player;
        std::shared_ptr<BaseballTeam> Team;
        std::string ValueText;
    };

    // Day 0 and the off-season have no figures to show.
    static bool HasFigures(const BaseballSeason& season);
    static TeamRanks CoachTeamRanks(const BaseballSeason& season, const std::string& coachTeamId);
    // Reads the whole league: the screens run it on the worker pool.
    static LeaderLine FindLeader(BaseballSeason& season, Leader leader);
};

} // namespace xb
