#pragma once
// The statistics engine behind the league-leader queries of the season
// summary. Each query runs on the caller's thread, so the summary may itself
// run as one task on the worker pool without waiting on other tasks there.

#include "sports/baseball/IBaseballLeaderQueries.h"

namespace xb {

class BaseballStatsLeaderQueries : public IBaseballLeaderQueries {
public:
    Batters GetListEligibleBatters(BaseballSeason& season) override;
    Pitchers GetListEligiblePitchers(BaseballSeason& season, bool shouldFilter) override;

    Batter GetBestHrPlayer(BaseballSeason& season) override;
    Batter GetBestOps(BaseballSeason& season) override;
    Batter GetBestStealsPlayer(BaseballSeason& season) override;
    Batter GetBestBattingAveragePlayer(BaseballSeason& season) override;
    Batter GetBestBatterWar(BaseballSeason& season) override;
    Pitcher GetBestEraPlayer(BaseballSeason& season) override;
    Pitcher GetBestStrikeoutsPlayer(BaseballSeason& season) override;
    Pitcher GetBestWhipPlayer(BaseballSeason& season) override;
    Pitcher GetBestBb9Player(BaseballSeason& season) override;
    Pitcher GetBestPitcherWar(BaseballSeason& season) override;
    Pitcher GetBestPitcherGamescore(BaseballSeason& season) override;
    Pitcher GetBestPitcherWins(BaseballSeason& season) override;

    Batter GetBestBatterDoubles(const Batters& batters) override;
    Batter GetBestBatterTriples(const Batters& batters) override;
    Batter GetBestBatterCareerHr(const Batters& batters) override;
    Batter GetBestBatterCareerHits(const Batters& batters) override;
    Batter GetBestBatterCareerSteals(const Batters& batters) override;
    Batter GetBestBatterCareerOps(const Batters& batters) override;
    Pitcher GetBestPitcherCareerK(const Pitchers& pitchers) override;
    Pitcher GetBestPitcherCareerWins(const Pitchers& pitchers) override;
    Pitcher GetBestPitcherCareerEra(const Pitchers& pitchers) override;
    Pitcher GetBestPitcherCareerSaves(const Pitchers& pitchers) override;
};

} // namespace xb
