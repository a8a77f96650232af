#pragma once
// The candidates of the season's awards and honours: the players of the week
// and of the month, the all-stars, the most valuable players and their
// runners-up, the closer and the rookies of the year and the triple crowns.
// Each ranking is stable over the league in team order, then roster order.

#include "model/Pair.h"

#include <memory>
#include <utility>
#include <vector>

namespace xb {

class BaseballBatter;
class BaseballPitcher;
class BaseballSeason;
class BaseballTeam;

class BaseballAwardCandidates {
public:
    using TeamPtr = std::shared_ptr<BaseballTeam>;
    using BatterPtr = std::shared_ptr<BaseballBatter>;
    using PitcherPtr = std::shared_ptr<BaseballPitcher>;
    using Batters = std::vector<BatterPtr>;
    using Pitchers = std::vector<PitcherPtr>;
    // (team, player); both none when no player qualifies.
    using TeamAndBatter = std::pair<TeamPtr, BatterPtr>;
    using TeamAndPitcher = std::pair<TeamPtr, PitcherPtr>;

    static TeamAndBatter GetBestBatterPlayerWeek(const BaseballSeason& season);
    static TeamAndPitcher GetBestPitcherPlayerWeek(const BaseballSeason& season);
    // The best OPS among batters with more than 10 games (5 in a short season).
    static TeamAndBatter GetBatterOfMonth(const BaseballSeason& season);
    // The starter with the best season value over replacement.
    static TeamAndPitcher GetPitcherOfMonth(const BaseballSeason& season);
    // Up to 9 batters by season runs created, young (24 or less, 20 in college) or veterans.
    static std::vector<Pair<TeamPtr, BatterPtr>> GetAllStarBatters(const BaseballSeason& season,
                                                                   bool forYoungPlayers, bool isCollegeMode);
    // Up to 5 pitchers by quality starts, then up to 4 others for the bullpen.
    static std::vector<Pair<TeamPtr, PitcherPtr>>
    GetAllStarPitchers(const BaseballSeason& season, bool forYoungPlayers, bool isCollegeMode);
    static TeamAndBatter GetBatterMvp(const BaseballSeason& season, double averageRunsPerOut);
    static TeamAndPitcher GetMvpPitcher(const BaseballSeason& season, double averageRuns9Average);
    // The three batters with the most season runs created, the batter MVP aside.
    static Batters GetBatterMvpCandidates(const BaseballSeason& season);
    // The three pitchers after the pitcher MVP.
    static Pitchers GetPitcherMvpCandidates(const BaseballSeason& season, double averageRuns9Average);
    static TeamAndPitcher GetCloserYear(const BaseballSeason& season, double averageRuns9Average);
    static BatterPtr GetBatterRookieOfTheYear(const BaseballSeason& season);
    // A starter; relievers are never the pitcher rookie of the year.
    static PitcherPtr GetPitcherRookieOfTheYear(const BaseballSeason& season);
    // (batter, title) for the batting, RBI and home-run titles, in that order;
    // empty when no batter has enough at-bats.
    static std::vector<Pair<BatterPtr, int>> GetTripleCrownBatters(const BaseballSeason& season);
    // (pitcher, title) for the ERA, wins and strikeout titles, in that order;
    // empty when no pitcher has enough innings.
    static std::vector<Pair<PitcherPtr, int>> GetTripleCrownPitchers(const BaseballSeason& season);
};

} // namespace xb
