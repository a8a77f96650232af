// The basketball league's team figures, stable team rankings and season
// leaders (totals or per game, strict from 0, the first of equals).

#include "sports/basketball/BasketballStatsEngine.h"

#include "sports/BasketballSlot.h"
#include "sports/BasketballTestPlayers.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// Checks the team shooting figure, the team rankings and the season leaders. Each test puts
// players on two teams, added in the order first, second, and writes season figures straight onto
// the returned players before asking the engine. Leader queries run through a one-thread worker
// pool and are waited for, while the team figures and rankings return directly.
class BasketballStatsEngineTest : public test::BasketballSlot {
protected:
    BasketballStatsEngineTest() : BasketballSlot(5) { AddTeams({"first", "second"}); }
    // Returns the very player placed on the roster, so figures set on it afterwards are what the
    // engine reads.
    std::shared_ptr<BasketballPlayer> Player(const std::string& teamId, const std::string& id) {
        auto player = test::RatedBasketballPlayerAt(0, 60, id);
        Team(teamId).AddNewPlayer(player, false);
        return player;
    }
    // Waits for the query to finish and turns a null leader into "none", so tests can compare
    // plain strings.
    std::string Leader(BasketballStatsEngine::Leader task) {
        const auto leader = task.get();
        return leader ? leader->Id : "none";
    }
    WorkerPool pool{1};
};

TEST_F(BasketballStatsEngineTest, ATeamsShootingIsThePlainMeanOverItsRoster) {
    EXPECT_DOUBLE_EQ(BasketballStatsEngine::GetTeamFieldGoalPercentage(Team("first")), 0.0);
    const auto shooter = Player("first", "shooter");
    shooter->SeasonFieldGoalsMade = 5;
    shooter->SeasonFieldGoalsAttempts = 10;
    // A player without attempts counts as 0 in the mean: (0.5 + 0) / 2 = 0.25, where pooled shots
    // would give 5 / 10 = 0.5. The empty roster above gives 0.
    Player("first", "no attempts");
    EXPECT_DOUBLE_EQ(BasketballStatsEngine::GetTeamFieldGoalPercentage(Team("first")), 0.25);
}

TEST_F(BasketballStatsEngineTest, EqualTeamFiguresKeepTheSeasonOrder) {
    Player("first", "a")->SeasonOffensiveRebounds = 4;
    // Offensive and defensive rebounds weigh the same, so 4 of each is a tie and the team added
    // first stays ahead.
    Player("second", "b")->SeasonDefensiveRebounds = 4;
    const auto ranked = BasketballStatsEngine::GetReboundsRank(season);
    ASSERT_EQ(ranked.size(), 2u);
    EXPECT_EQ(ranked[0]->Id, "first");
    Player("second", "c")->SeasonAssists = 1;
    EXPECT_EQ(BasketballStatsEngine::GetAssistsRank(season)[0]->Id, "second");
}

TEST_F(BasketballStatsEngineTest, LeadersAreChosenByTotalsOrPerGameAndNoneBeforeAnyGame) {
    const auto regular = Player("first", "regular");
    const auto bench = Player("second", "bench");
    EXPECT_EQ(Leader(BasketballStatsEngine::GetBestScorer(season, pool)), "none");
    EXPECT_EQ(Leader(BasketballStatsEngine::GetBestStealer(season, pool)), "none");

    // Steals go per game: 40 / 40 = 1 loses to 3 / 2 = 1.5. Threes go by percentage with no
    // minimum of attempts: 40 / 100 loses to 1 / 1. Assists go by total: 100 each is a tie,
    // although per game the bench player would lead by 50 to 2.5.
    regular->SeasonGames = 40;
    regular->SeasonSteals = 40;
    regular->Season3FieldGoalsMade = 40;
    regular->Season3FieldGoalsAttempts = 100;
    regular->SeasonAssists = 100;
    bench->SeasonGames = 2;
    bench->SeasonSteals = 3;
    bench->Season3FieldGoalsMade = 1;
    bench->Season3FieldGoalsAttempts = 1;
    bench->SeasonAssists = 100;
    EXPECT_EQ(Leader(BasketballStatsEngine::GetBestStealer(season, pool)), "bench");
    EXPECT_EQ(Leader(BasketballStatsEngine::GetBest3Shooter(season, pool)), "bench");
    EXPECT_EQ(Leader(BasketballStatsEngine::GetBestAssister(season, pool)), "regular")
        << "the first of equals";
    EXPECT_EQ(Leader(BasketballStatsEngine::GetBestScorer(season, pool)), "regular");
}

} // namespace
} // namespace xb
