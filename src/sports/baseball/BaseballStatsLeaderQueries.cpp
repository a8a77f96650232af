/*
 * Passes each leader query of the IBaseballLeaderQueries interface straight to a static function
 * of BaseballStatsEngine, with no state or ranking of its own. The queries come in two kinds.
 * Those given a season leave it to the engine to find the candidates, while those given a list
 * rank just the players the caller hands over. A list from one of the two eligibility queries has
 * the right type for the second kind, so it can be fetched once and used for several rankings.
 */
#include "sports/baseball/BaseballStatsLeaderQueries.h"

#include "sports/baseball/BaseballStatsEngine.h"

namespace xb {

using Engine = BaseballStatsEngine;

IBaseballLeaderQueries::Batters BaseballStatsLeaderQueries::GetListEligibleBatters(BaseballSeason& season) {
    return Engine::GetListEligibleBatters(season);
}
IBaseballLeaderQueries::Pitchers BaseballStatsLeaderQueries::GetListEligiblePitchers(BaseballSeason& season,
                                                                                     bool shouldFilter) {
    return Engine::GetListEligiblePitchers(season, shouldFilter);
}

// The engine calls that take a season and name one leader use the Sync functions, and that choice
// carries the header's promise about threads. A call that waited for other pool tasks could block
// a summary that itself occupies a worker.
IBaseballLeaderQueries::Batter BaseballStatsLeaderQueries::GetBestHrPlayer(BaseballSeason& season) {
    return Engine::GetBestHrPlayerSync(season);
}
IBaseballLeaderQueries::Batter BaseballStatsLeaderQueries::GetBestOps(BaseballSeason& season) {
    return Engine::GetBestOpsSync(season);
}
IBaseballLeaderQueries::Batter BaseballStatsLeaderQueries::GetBestStealsPlayer(BaseballSeason& season) {
    return Engine::GetBestStealsPlayerSync(season);
}
IBaseballLeaderQueries::Batter
BaseballStatsLeaderQueries::GetBestBattingAveragePlayer(BaseballSeason& season) {
    return Engine::GetBestBattingAveragePlayerSync(season);
}
IBaseballLeaderQueries::Batter BaseballStatsLeaderQueries::GetBestBatterWar(BaseballSeason& season) {
    return Engine::GetBestBatterWarSync(season);
}
IBaseballLeaderQueries::Pitcher BaseballStatsLeaderQueries::GetBestEraPlayer(BaseballSeason& season) {
    return Engine::GetBestEraPlayerSync(season);
}
IBaseballLeaderQueries::Pitcher BaseballStatsLeaderQueries::GetBestStrikeoutsPlayer(BaseballSeason& season) {
    return Engine::GetBestStrikeoutsPlayerSync(season);
}
IBaseballLeaderQueries::Pitcher BaseballStatsLeaderQueries::GetBestWhipPlayer(BaseballSeason& season) {
    return Engine::GetBestWhipPlayerSync(season);
}
IBaseballLeaderQueries::Pitcher BaseballStatsLeaderQueries::GetBestBb9Player(BaseballSeason& season) {
    return Engine::GetBestBb9PlayerSync(season);
}
IBaseballLeaderQueries::Pitcher BaseballStatsLeaderQueries::GetBestPitcherWar(BaseballSeason& season) {
    return Engine::GetBestPitcherWarSync(season);
}
IBaseballLeaderQueries::Pitcher BaseballStatsLeaderQueries::GetBestPitcherGamescore(BaseballSeason& season) {
    return Engine::GetBestPitcherGamescoreSync(season);
}
IBaseballLeaderQueries::Pitcher BaseballStatsLeaderQueries::GetBestPitcherWins(BaseballSeason& season) {
    return Engine::GetBestPitcherWinsSync(season);
}

// From here on the season is out of reach: a player missing from the given list cannot be the
// answer. The parameter can use the bare type name because it follows the class qualifier, while
// the return type comes before it and needs the interface's scope.
IBaseballLeaderQueries::Batter BaseballStatsLeaderQueries::GetBestBatterDoubles(const Batters& batters) {
    return Engine::GetBestBatterDoubles(batters);
}
IBaseballLeaderQueries::Batter BaseballStatsLeaderQueries::GetBestBatterTriples(const Batters& batters) {
    return Engine::GetBestBatterTriples(batters);
}
IBaseballLeaderQueries::Batter BaseballStatsLeaderQueries::GetBestBatterCareerHr(const Batters& batters) {
    return Engine::GetBestBatterCareerHr(batters);
}
IBaseballLeaderQueries::Batter BaseballStatsLeaderQueries::GetBestBatterCareerHits(const Batters& batters) {
    return Engine::GetBestBatterCareerHits(batters);
}
IBaseballLeaderQueries::Batter BaseballStatsLeaderQueries::GetBestBatterCareerSteals(const Batters& batters) {
    return Engine::GetBestBatterCareerSteals(batters);
}
IBaseballLeaderQueries::Batter BaseballStatsLeaderQueries::GetBestBatterCareerOps(const Batters& batters) {
    return Engine::GetBestBatterCareerOps(batters);
}
// If the list came from GetListEligiblePitchers, the shouldFilter choice made there also decides
// who competes here.
IBaseballLeaderQueries::Pitcher BaseballStatsLeaderQueries::GetBestPitcherCareerK(const Pitchers& pitchers) {
    return Engine::GetBestPitcherCareerK(pitchers);
}
IBaseballLeaderQueries::Pitcher
BaseballStatsLeaderQueries::GetBestPitcherCareerWins(const Pitchers& pitchers) {
    return Engine::GetBestPitcherCareerWins(pitchers);
}
IBaseballLeaderQueries::Pitcher
BaseballStatsLeaderQueries::GetBestPitcherCareerEra(const Pitchers& pitchers) {
    return Engine::GetBestPitcherCareerEra(pitchers);
}
IBaseballLeaderQueries::Pitcher
BaseballStatsLeaderQueries::GetBestPitcherCareerSaves(const Pitchers& pitchers) {
    return Engine::GetBestPitcherCareerSaves(pitchers);
}

} // namespace xb
