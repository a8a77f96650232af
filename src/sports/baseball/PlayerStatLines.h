#pragma once
// The texts of a stats card's rows: a batter's or a pitcher's season, career
// or past-season line, figure by figure. A figure a row does not show is
// left empty (nullopt) so that its label keeps what it had.

#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballPlayerHistory.h"

#include <optional>
#include <string>

namespace xb {

struct BatterStatLine {
    std::string AtBats, Hits, Homeruns, Runs, Rbi, Walks;
    std::string Average, Obp, Slugging, Ops;
    std::optional<std::string> RunsCreated, War;
    std::string Steals;
};

struct PitcherStatLine {
    // Wins and losses, or for a reliever saves and save attempts.
    bool IsSaves = false;
    int FirstCount = 0;
    int SecondCount = 0;
    std::string Hits, Innings, Strikeouts, Walks, Whip, Era, K9, Bb9;
    std::optional<std::string> War;
};

class PlayerStatLines {
public:
    // Steals read "made/attempts".
    static BatterStatLine BatterSeason(const BaseballBatter& batter, double averageRunsPerOut);
    // Steals read the career rate x 100, truncated, then "%"; no WAR.
    static BatterStatLine BatterCareer(const BaseballBatter& batter);
    // Steals read the season's whole per cent; no runs created.
    static BatterStatLine BatterHistory(const BaseballPlayerHistory& history);

    // A starter's first column is wins and losses, anyone else's saves.
    static PitcherStatLine PitcherSeason(const BaseballPitcher& pitcher, double leagueAverageRa9);
    static PitcherStatLine PitcherCareer(const BaseballPitcher& pitcher);
    static PitcherStatLine PitcherHistory(const BaseballPlayerHistory& history, bool isReliever);
};

} // namespace xb
