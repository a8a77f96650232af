#pragma once
// Similar players: how close two careers are, weighted figure by figure, and
// the league players of the same kind whose careers come closest.

#include <memory>
#include <vector>

namespace xb {

class BaseballBatter;
class BaseballPitcher;
class BaseballSeason;

class BaseballSimilarPlayers {
public:
    using Batters = std::vector<std::shared_ptr<BaseballBatter>>;
    using Pitchers = std::vector<std::shared_ptr<BaseballPitcher>>;

    // At most `count` league players of the same kind, the closest careers first;
    // rookies and the player himself are left out.
    static Batters GetListSimilarPlayers(const BaseballBatter& targetPlayer, const BaseballSeason& season,
                                         int count);
    static Pitchers GetListSimilarPlayers(const BaseballPitcher& targetPlayer, const BaseballSeason& season,
                                          int count);
    // 1000 less weighted career differences; 0 when the second player is missing
    // or lacks experience (250 at-bats, 50 innings). Not clamped.
    static int GetSimilarityScore(const BaseballBatter& targetPlayer, const BaseballBatter* secondPlayer);
    static int GetSimilarityScore(const BaseballPitcher& targetPlayer, const BaseballPitcher* secondPlayer);
    static int GetPositionSimilarityScore(const BaseballBatter& batter);
};

} // namespace xb
