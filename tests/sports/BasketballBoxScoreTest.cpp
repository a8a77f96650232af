// A basketball player's game line, a game's stored result and a day of the
// calendar with its results.

#include "sports/basketball/BasketballGameDay.h"
#include "store/RecordCodec.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// One two and one three make 5 points and 2 field goals. Attempts are counted by calls of their
// own, three here, so the percentage is 2 of 3.
TEST(BasketballBoxScoreTest, ALineCountsPointsAndWhetherThePlayerPlayed) {
    BasketGameStats line;
    line.increaseTwoPointsFGMade();
    line.IncreaseThreePointsFGMade();
    line.IncreaseTwoPointsFGAttempts();
    line.IncreaseThreePointsFGAttempts();
    line.IncreaseThreePointsFGAttempts();
    EXPECT_EQ(line.PointsMade(), 5);
    EXPECT_EQ(line.GetFieldGoals(), 2);
    EXPECT_FLOAT_EQ(line.GetFieldGoalPercentage(), 2.0f / 3);
    // The mode is applied when the points are read, not when a basket is recorded: the same line
    // now gives 1 + 2 = 3.
    line.IsBlacktopMode = true;
    EXPECT_EQ(line.PointsMade(), 3) << "a street basket counts one less";
    // With no attempts the percentage is 0 rather than the result of a division by zero.
    EXPECT_FLOAT_EQ(BasketGameStats().GetFieldGoalPercentage(), 0);

    // Gives each check a new line with just one change applied, so an earlier statistic cannot
    // make a later check pass.
    const auto played = [](auto change) {
        BasketGameStats stats;
        change(stats);
        return stats.HasPlayed();
    };
    EXPECT_TRUE(played([](BasketGameStats& s) { s.IncreaseBlocks(); }));
    EXPECT_TRUE(played([](BasketGameStats& s) { s.IncreaseFreeThrowsAttempts(); }));
    EXPECT_TRUE(played([](BasketGameStats& s) { s.IncreaseDefensiveRebounds(); }));
    EXPECT_TRUE(played([](BasketGameStats& s) { s.IncreaseAssists(); }));
    // Steals and turnovers by themselves do not mark a player as having played, unlike a block, a
    // free throw attempt, a rebound or an assist.
    EXPECT_FALSE(played([](BasketGameStats& s) {
        s.IncreaseSteals();
        s.IncreaseTurnovers();
    }));
    EXPECT_FALSE(played([](BasketGameStats&) {}));
}

// The assist bonus starts at 1, so two assists raise it to 3 and a failed shot takes it back to 2.
// A steal sets the separate ShotBonus to 10.
TEST(BasketballBoxScoreTest, StealsAndAssistsSteerTheNextShots) {
    BasketGameStats line;
    EXPECT_EQ(line.ShotAssistBonus, 1);
    line.IncreaseSteals();
    EXPECT_EQ(line.ShotBonus, 10);
    line.IncreaseAssists();
    line.IncreaseAssists();
    EXPECT_EQ(line.ShotAssistBonus, 3);
    line.OnShotAssistFailed();
    EXPECT_EQ(line.ShotAssistBonus, 2);
    BasketGameStats none;
    none.OnShotAssistFailed();
    // The first failure brings the bonus from 1 to 0 and the second leaves it there; it does not
    // go negative.
    none.OnShotAssistFailed();
    EXPECT_EQ(none.ShotAssistBonus, 0);
}

TEST(BasketballBoxScoreTest, AScoreNamesItsWinnerAndCopiesAFinishedOne) {
    BasketballGameScore score;
    score.homeTeamId = "home";
    score.visitorTeamId = "away";
    EXPECT_FALSE(score.hasBeenPlayed());
    // A tie has no winner of its own, so callers should ask hasBeenPlayed before they trust this
    // name.
    EXPECT_EQ(score.GetWinnerTeamId(), "away") << "0-0 names the visitor";
    score.finalHomeTeamScore = 101;
    score.finalVisitorTeamScore = 99;
    EXPECT_TRUE(score.hasBeenPlayed());
    EXPECT_EQ(score.GetWinnerTeamId(), "home");
    EXPECT_EQ(score.GetLoserTeamId(), "away");
    EXPECT_EQ(score.GetWinnerScore(), 101);
    EXPECT_EQ(score.GetLoserScore(), 99);
    (*score.HomeTeamStats)["p1"] = std::make_shared<BasketGameStats>();
    score.summary = BasketballGameScore::SUMMARY_COMPLETED;

    BasketballGameScore calendar;
    calendar.homeTeamId = "home";
    calendar.visitorTeamId = "away";
    // Copy carries over the id, the final scores, the statistics and the summary, so the
    // calendar's entry can be matched to the finished game.
    calendar.copy(score);
    EXPECT_EQ(calendar.id, score.id);
    EXPECT_EQ(calendar.GetHomeTeamScore(), 101);
    // This compares pointers: both scores hold the same map, and a change made through one is seen
    // through the other.
    EXPECT_EQ(calendar.HomeTeamStats, score.HomeTeamStats) << "the lines are shared";
    EXPECT_EQ(calendar.summary, "Completed");
    // New scores get different ids, which is what gives the equal ids after the copy their
    // meaning.
    EXPECT_NE(BasketballGameScore().id, BasketballGameScore().id);
}

TEST(BasketballBoxScoreTest, ADayIsSavedWithItsScoresAndLinesButNoTeams) {
    auto day = std::make_shared<BasketballGameDay>();
    // Two games, so that a lookup which simply returns the first one fails for team \"d\".
    for (const auto& [home, away] : {std::pair{"a", "b"}, {"c", "d"}}) {
        auto score = std::make_shared<BasketballGameScore>();
        score->homeTeamId = home;
        score->visitorTeamId = away;
        // Attached so that PrepareForSave has a team to drop; the ids beside it stay and still say
        // who played.
        score->homeTeam = std::make_shared<BasketballTeam>();
        score->finalHomeTeamScore = 88;
        auto line = std::make_shared<BasketGameStats>();
        line->IsStarter = true;
        line->GameSuccess = 7;
        line->ShotBonus = 10;
        (*score->VisitorTeamStats)["p"] = line;
        day->AddGameScore(score);
    }
    // \"d\" is the visitor of the second game, so the search has to look at both sides. An unknown
    // team gives null.
    EXPECT_EQ(day->GetGameScoreByTeamId("d"), day->listGameScores[1]);
    EXPECT_EQ(day->GetGameScoreById(day->listGameScores[0]->id), day->listGameScores[0]);
    EXPECT_EQ(day->GetGameScoreByTeamId("z"), nullptr);

    // Has to run before the copy, since it takes the team objects off the scores. It changes the
    // day itself, not a separate version for saving.
    day->PrepareForSave();
    EXPECT_EQ(day->listGameScores[0]->getHomeTeam(), nullptr);
    // Held as the base type so that it is encoded as a GameDay, like the loaded one it is compared
    // with at the end.
    const std::shared_ptr<GameDay> stored = day;
    const auto loaded = RecordCodec::Copy<GameDay>(*stored);
    // The cast succeeds only if the codec brought back the derived type; a plain GameDay would
    // give null and stop the test here.
    const auto* copy = dynamic_cast<const BasketballGameDay*>(loaded.get());
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->listGameScores.size(), 2u);
    EXPECT_EQ(copy->listGameScores[1]->id, day->listGameScores[1]->id);
    EXPECT_EQ(copy->listGameScores[1]->finalHomeTeamScore, 88);
    EXPECT_EQ(copy->listGameScores[0]->VisitorTeamStats->at("p")->ShotBonus, 10);
    // Encoding both again compares whatever the codec writes, including fields the checks above do
    // not name.
    EXPECT_EQ(RecordCodec::Encode(loaded), RecordCodec::Encode(stored));
}

} // namespace
} // namespace xb
