/*
 * An abstract interface that puts three kinds of question to the statistics engine, with no state
 * of its own. Some queries return a whole list of eligible players, some pick one leader straight
 * from a season, and the rest pick one from a list the caller has gathered beforehand. A single
 * answer is a shared pointer, so "none" is an empty pointer that the caller has to test before
 * reading the player.
 */
#pragma once
// The league-leader queries the season summary asks of the statistics engine:
// the players qualified for the rate leaders, the season leaders of the league,
// and the leaders of a given list. Each gives the one best player, or none.

#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "state/ISeasonLeaders.h"

#include <memory>
#include <vector>

namespace xb {

// Only references to the season appear here, so the declaration is enough; an implementation that
// reads the season has to include its full header.
class BaseballSeason;

class IBaseballLeaderQueries : public ISeasonLeaders {
public:
    using Batter = std::shared_ptr<BaseballBatter>;
    using Pitcher = std::shared_ptr<BaseballPitcher>;
    using Batters = std::vector<Batter>;
    using Pitchers = std::vector<Pitcher>;

    virtual ~IBaseballLeaderQueries() = default;

    virtual Batters GetListEligibleBatters(BaseballSeason& season) = 0;
    // Pitchers alone have a switch for filtering, so the caller states on each call whether the
    // list is to be narrowed.
    virtual Pitchers GetListEligiblePitchers(BaseballSeason& season, bool shouldFilter) = 0;

    virtual Batter GetBestHrPlayer(BaseballSeason& season) = 0;
    virtual Batter GetBestOps(BaseballSeason& season) = 0;
    virtual Batter GetBestStealsPlayer(BaseballSeason& season) = 0;
    virtual Batter GetBestBattingAveragePlayer(BaseballSeason& season) = 0;
    virtual Batter GetBestBatterWar(BaseballSeason& season) = 0;
    virtual Pitcher GetBestEraPlayer(BaseballSeason& season) = 0;
    virtual Pitcher GetBestStrikeoutsPlayer(BaseballSeason& season) = 0;
    virtual Pitcher GetBestWhipPlayer(BaseballSeason& season) = 0;
    virtual Pitcher GetBestBb9Player(BaseballSeason& season) = 0;
    virtual Pitcher GetBestPitcherWar(BaseballSeason& season) = 0;
    virtual Pitcher GetBestPitcherGamescore(BaseballSeason& season) = 0;
    virtual Pitcher GetBestPitcherWins(BaseballSeason& season) = 0;

    // From here on the pool is the caller's choice: the result can only be as complete as the list
    // handed in, and no season is passed to fall back on.
    virtual Batter GetBestBatterDoubles(const Batters& batters) = 0;
    virtual Batter GetBestBatterTriples(const Batters& batters) = 0;
    virtual Batter GetBestBatterCareerHr(const Batters& batters) = 0;
    virtual Batter GetBestBatterCareerHits(const Batters& batters) = 0;
    virtual Batter GetBestBatterCareerSteals(const Batters& batters) = 0;
    virtual Batter GetBestBatterCareerOps(const Batters& batters) = 0;
    virtual Pitcher GetBestPitcherCareerK(const Pitchers& pitchers) = 0;
    virtual Pitcher GetBestPitcherCareerWins(const Pitchers& pitchers) = 0;
    virtual Pitcher GetBestPitcherCareerEra(const Pitchers& pitchers) = 0;
    virtual Pitcher GetBestPitcherCareerSaves(const Pitchers& pitchers) = 0;
};

} // namespace xb
