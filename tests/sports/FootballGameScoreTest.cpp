// The football box score filled from a finished game, and the game day that
// keeps the box scores and stores them without team statistics.

#include "sports/FootballLeagueFixture.h"
#include "sports/football/FootballDataContainer.h"
#include "sports/football/FootballGame.h"
#include "sports/football/FootballGameDay.h"
#include "sports/football/FootballGameDriver.h"
#include "sports/football/FootballSilentPersonaEngine.h"
#include "store/RecordCodec.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

TEST(FootballGameScoreTest, AFinishedGameFillsItsBoxScore) {
    test::UsePackagedFootballData();
    RandomExtension::Seed(23);
    FootballGame game(test::GeneratedFootballTeam("Harbor Point", "home"),
                      test::GeneratedFootballTeam("Ridgefield", "visitor"));
    FootballSilentPersonaEngine persona;
    FootballGameDriver::PlayToEnd(game, FootballDataContainer::Instance()->getGameStrategies(), persona);

    FootballGameScore score;
    score.initFromGame(nullptr);
    EXPECT_FALSE(score.hasBeenPlayed());
    EXPECT_EQ(score.GetWinnerTeamId(), score.visitorTeamId);
    score.initFromGame(&game);
    EXPECT_TRUE(score.hasBeenPlayed());
    EXPECT_EQ(score.summary, "Completed");
    EXPECT_EQ(score.GetWinnerTeamId(), game.WinnerTeam().Id);
    EXPECT_EQ(score.getWinnerScore(), game.winnerScore());
    EXPECT_EQ(*score.getTeamHitResults("visitor"), game.visitorTeamStats);
    EXPECT_EQ(*score.getOtherTeamHitResults("visitor"), game.homeTeamStats);

    const auto best = score.GetBestHomePlayer();
    ASSERT_TRUE(best);
    for (const auto& [playerId, yards] : score.HomeMapPlayerIdAndYards)
        EXPECT_LE(yards, score.GetYardsByPlayerId(*best, true)) << playerId;
    const auto quarterback = game.homeTeam->GetQuarterback();
    ASSERT_TRUE(score.GetQbStatsByPlayerId(quarterback->Id, true));
    EXPECT_EQ(score.GetQbStatsByPlayerId(quarterback->Id, true)->PassingAttempts,
              quarterback->seasonPassingAttempts);
    EXPECT_FALSE(score.GetQbStatsByPlayerId(quarterback->Id, false));

    FootballGameScore replaced;
    replaced.homeTeamId = "elsewhere";
    replaced.copy(score);
    EXPECT_EQ(replaced.id, score.id);
    EXPECT_EQ(replaced.homeTeamId, "elsewhere");
    EXPECT_EQ(replaced.GetHomeTeamScore(), score.GetHomeTeamScore());
}

TEST(FootballGameDayTest, AStoredDayKeepsItsGamesButNoTeamStatistics) {
    auto day = std::make_shared<FootballGameDay>();
    for (const auto& [home, visitor] : {std::pair{"a", "b"}, std::pair{"c", "d"}}) {
        auto score = std::make_shared<FootballGameScore>();
        score->homeTeamId = home;
        score->visitorTeamId = visitor;
        score->finalHomeTeamScore = 17;
        score->homeHitResults =
            std::make_shared<FootballGameScore::StatMap>(FootballGameScore::StatMap{{0, 210}});
        score->HomeMapPlayerIdAndYards["runner"] = 88;
        day->addGameScore(score);
    }
    EXPECT_EQ(day->getGameScoreByTeamId("d"), day->GetListGameScores()[1]);
    EXPECT_EQ(day->getGameScoreByTeamId("a"), day->GetListGameScores()[0]);
    EXPECT_FALSE(day->getGameScoreByTeamId("z"));
    EXPECT_EQ(day->getGameScoreById(day->GetListGameScores()[1]->id), day->GetListGameScores()[1]);

    day->PrepareForSave();
    const std::shared_ptr<GameDay> stored = day;
    const auto loaded = std::dynamic_pointer_cast<FootballGameDay>(RecordCodec::Copy<GameDay>(*stored));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->id, day->id);
    ASSERT_EQ(loaded->GetListGameScores().size(), 2u);
    const auto& score = *loaded->GetListGameScores()[0];
    EXPECT_FALSE(score.getTeamHitResults("a"));
    EXPECT_EQ(score.GetYardsByPlayerId("runner", true), 88);
    EXPECT_EQ(score.GetWinnerTeamId(), "a");
}

} // namespace
} // namespace xb
