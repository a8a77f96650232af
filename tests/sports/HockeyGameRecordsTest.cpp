// A hockey game's records: the players' game records, the stored score and the day.

#include "sports/hockey/HockeyGameDay.h"
#include "sports/hockey/HockeyGameScore.h"
#include "sports/hockey/HockeyGameStats.h"
#include "sports/hockey/HockeyTeam.h"

#include "store/RecordCodec.h"

#include <gtest/gtest.h>
#include <memory>

namespace xb {
namespace {

// Checks the numbers kept about a game at three levels: a player's record, the score holding both
// teams' records, and the day holding the scores. Records are either filled through their counting
// methods, which also move the running success value, or have their fields set directly when a
// test needs just the totals. Scores hold their records through shared pointers, so a copied score
// sees the same ones. The last test saves a day and loads it back, after the links to the teams
// have been dropped.
std::shared_ptr<HockeyGameStats> Record(int goals, int assists, int shots, int goalsOnIce) {
    auto record = std::make_shared<HockeyGameStats>();
    record->Goals = goals;
    record->Assists = assists;
    record->ShotsMade = shots;
    record->GoalsOnIce = goalsOnIce;
    return record;
}

TEST(HockeyGameStats, AGoaliesAndASkatersGameScore) {
    HockeyGameStats goalie;
    for (int save = 0; save < 28; ++save)
        goalie.IncreaseSaves();
    goalie.IncreaseGoalsAgainst();
    goalie.IncreaseGoalsAgainst();
    // A save and a goal against both count as a shot against: 28 + 2 = 30, so the save rate is 28
    // / 30.
    EXPECT_EQ(goalie.ShotsAgainst, 30);
    EXPECT_NEAR(goalie.GetSavePercentage(), 0.9333333333, 1e-9);
    EXPECT_EQ(goalie.GetGameScore(), 6);
    // A save is worth one and a goal against costs five, so 28 saves and two goals give 18.
    EXPECT_EQ(goalie.GameSuccess, 28 - 10);
    // A goalie who has faced no shot counts as perfect, which also avoids dividing zero by zero.
    EXPECT_EQ(HockeyGameStats{}.GetSavePercentage(), 1);

    const auto skater = Record(1, 1, 4, 2);
    EXPECT_EQ(skater->GetGameScore(), 20);
    EXPECT_NEAR(skater->GetWeightedPoints(), 2.05f, 1e-6f);
}

TEST(HockeyGameStats, EachEventCountsForTheGamesSuccess) {
    HockeyGameStats record;
    record.IncreaseGoalsMade();
    record.IncreaseAssistsMade();
    record.IncreaseShotsMade();
    record.increaseBlocks();
    record.increaseHits();
    record.IncreaseGameSuccess(2);
    // A goal gives 8, an assist 3, a block 4 and a hit 1, while a shot costs 1. The last call adds
    // its own 2, for a total of 17.
    EXPECT_EQ(record.GameSuccess, 8 + 3 - 1 + 4 + 1 + 2);
    EXPECT_EQ(record.Points(), 2);
}

TEST(HockeyGameScore, AnUnplayedScoreNamesTheVisitorAsWinner) {
    HockeyGameScore score;
    score.homeTeamId = "home";
    score.visitorTeamId = "away";
    EXPECT_FALSE(score.HasBeenPlayed());
    // The home team wins just when it has more goals, so a 0-0 score falls to the visitor. Ask
    // HasBeenPlayed first, since the winner's id alone does not show that a game took place.
    EXPECT_EQ(score.GetWinnerTeamId(), "away");
    EXPECT_EQ(score.GetLoserTeamId(), "home");
    score.FinalHomeTeamScore = 3;
    score.FinalVisitorTeamScore = 1;
    // The goals alone make the score count as played; no summary has been set here.
    EXPECT_TRUE(score.HasBeenPlayed());
    EXPECT_EQ(score.GetWinnerTeamId(), "home");
    EXPECT_EQ(score.GetWinnerScore(), 3);
    EXPECT_EQ(score.GetLoserScore(), 1);
    EXPECT_EQ(score.GetGameScoreForPitcher(HockeyTeam()), 0);
}

TEST(HockeyGameScore, TheBestPlayersComeFromTheWinners) {
    HockeyGameScore score;
    score.FinalHomeTeamScore = 2;
    (*score.HomeTeamStats)["a"] = Record(0, 0, 0, 0);
    (*score.HomeTeamStats)["b"] = Record(0, 0, 0, 0);
    (*score.VisitorTeamStats)["v"] = Record(3, 0, 5, 3);
    // The visitor's three goals do not count because his team lost, and no winner has scored yet,
    // so the result is empty.
    EXPECT_FALSE(score.GetBestAttacker());
    (*score.HomeTeamStats)["a"]->Hits = 5;
    (*score.HomeTeamStats)["b"]->Blocks = 2;
    // Two blocks outweigh five hits.
    EXPECT_EQ(score.GetBestDefender(), "b");
    (*score.HomeTeamStats)["b"]->Goals = 1;
    EXPECT_EQ(score.GetBestAttacker(), "b");
    // The flag picks the side: false reads the visitors' records and true the home team's.
    EXPECT_EQ(score.GetShotsMade(false), 5);
    EXPECT_EQ(score.GetBlocks(true), 2);
}

TEST(HockeyGameScore, ACopySharesTheRecordsAndKeepsItsTeams) {
    HockeyGameScore played;
    played.FinalVisitorTeamScore = 4;
    played.Summary = HockeyGameScore::SUMMARY_COMPLETED;
    (*played.HomeTeamStats)["a"] = Record(1, 0, 2, 1);
    HockeyGameScore calendar;
    calendar.homeTeamId = "home";
    calendar.Copy(played);
    EXPECT_EQ(calendar.id, played.id);
    EXPECT_EQ(calendar.homeTeamId, "home");
    // Compares pointers: after the copy both scores hold the same table, so a change made through
    // one is seen through the other.
    EXPECT_EQ(calendar.HomeTeamStats, played.HomeTeamStats);
    EXPECT_EQ(calendar.Summary, "Completed");
}

TEST(HockeyGameDay, ScoresAreFoundByTeamAndId) {
    HockeyGameDay day;
    auto score = std::make_shared<HockeyGameScore>();
    score->homeTeamId = "home";
    score->visitorTeamId = "away";
    day.AddGameScore(score);
    EXPECT_EQ(day.GetGameScoreByTeamId("away"), score);
    // A team without a game that day gives null, so callers must test the result.
    EXPECT_FALSE(day.GetGameScoreByTeamId("idle"));
    EXPECT_EQ(day.GetGameScoreById(score->id), score);
}

TEST(HockeyGameDay, ASavedDayKeepsIdsAndRecordsButNoTeams) {
    auto day = std::make_shared<HockeyGameDay>();
    auto score = std::make_shared<HockeyGameScore>();
    score->homeTeamId = "home";
    score->visitorTeamId = "away";
    score->HomeTeam = std::make_shared<HockeyTeam>();
    score->VisitorTeam = std::make_shared<HockeyTeam>();
    score->FinalHomeTeamScore = 2;
    (*score->HomeTeamStats)["p"] = Record(2, 0, 3, 2);
    day->AddGameScore(score);
    // Must run before encoding, as it cuts the links from each score to its teams. The team ids
    // stay and are enough to find the teams again.
    day->PrepareForSave();
    EXPECT_FALSE(score->GetHomeTeam());
    EXPECT_FALSE(score->GetVisitorTeam());

    // Encoding goes through the base type, so the loaded object must come back as the hockey kind
    // by itself, which the cast below verifies.
    std::shared_ptr<GameDay> stored = day;
    const std::string file = RecordCodec::Encode(stored);
    const auto loaded = RecordCodec::Copy<GameDay>(*stored);
    auto* copy = dynamic_cast<HockeyGameDay*>(loaded.get());
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->GetListGameScores().size(), 1u);
    const auto& reloaded = *copy->GetListGameScores().front();
    EXPECT_EQ(reloaded.homeTeamId, "home");
    EXPECT_EQ(reloaded.GetTeamStats(true).at("p")->Goals, 2);
    // Encoding the loaded day again must give the same content, which shows that nothing stored
    // was lost or altered on the way.
    EXPECT_EQ(RecordCodec::Encode(loaded), file);
}

} // namespace
} // namespace xb
