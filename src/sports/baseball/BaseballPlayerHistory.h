#pragma once
// One player's season as the yearly snapshot keeps it: his counts, his season
// WAR and the rates the history cards show. Batters leave the pitching fields at
// 0 and pitchers the batting ones.

#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"

#include <cereal/types/string.hpp>
#include <string>

namespace xb {

class BaseballPlayerHistory {
public:
    BaseballPlayerHistory() = default;
    // The WAR of the season is measured against the league's runs per out.
    BaseballPlayerHistory(const BaseballBatter& batter, std::string teamId, double averageRunsPerOut);
    // The WAR of the season is measured against the league's runs per nine innings.
    BaseballPlayerHistory(const BaseballPitcher& pitcher, std::string teamId, double leagueAverageRa9);

    // Each rate is 0 when its divisor is.
    double SeasonAverage() const;
    double SeasonObp() const;
    double SeasonSluggingAverage() const;
    double SeasonOps() const;
    int SeasonStealsPercentage() const;
    double SeasonWhip() const;
    double SeasonEra() const;
    double SeasonK9() const;
    double SeasonBb9() const;
    std::string ToString() const;

    std::string PlayerId;
    // For a player of the minor team, the user's major-league team.
    std::string TeamId;
    int SeasonGames = 0;
    int SeasonHits = 0;
    int SeasonRuns = 0;
    int SeasonHomeruns = 0;
    int SeasonWalks = 0;
    int SeasonStrikeouts = 0;
    int SeasonErrors = 0;
    double SeasonWar = 0;
    int SeasonAtBat = 0;
    int SeasonDoubles = 0;
    int SeasonTriples = 0;
    int SeasonStealAttempts = 0;
    int SeasonStealMades = 0;
    int SeasonRbis = 0;
    // As the pitcher keeps them: thirds written as .0, .3 and .6.
    double SeasonInnings = 0;
    int SeasonWins = 0;
    int SeasonLoses = 0;
    int SeasonSaves = 0;
    int SeasonSaveAttempts = 0;
    int SeasonNotEarnedRuns = 0;
    int SeasonQualityStarts = 0;

    template <class Archive> void serialize(Archive& ar) {
        ar(PlayerId, TeamId, SeasonGames, SeasonHits, SeasonRuns, SeasonHomeruns, SeasonWalks,
           SeasonStrikeouts, SeasonErrors, SeasonWar, SeasonAtBat, SeasonDoubles, SeasonTriples,
           SeasonStealAttempts, SeasonStealMades, SeasonRbis, SeasonInnings, SeasonWins, SeasonLoses,
           SeasonSaves, SeasonSaveAttempts, SeasonNotEarnedRuns, SeasonQualityStarts);
    }

private:
    BaseballPlayerHistory(const BaseballPlayer& player, std::string teamId);
};

} // namespace xb
