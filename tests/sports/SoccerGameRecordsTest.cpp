// One soccer game's records: the player's scores and counters, the stored
// result with its draws, ranked and best players and side totals, and the day.

#include "sports/soccer/SoccerGameDay.h"
#include "sports/soccer/SoccerGameScore.h"
#include "sports/soccer/SoccerGameStats.h"

#include "store/RecordCodec.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace xb {
namespace {

using Position = SoccerPlayer::PositionType;

// Builds one player's line with three counters set; all the others keep their defaults. It returns
// a shared pointer because a side's stats list holds its records that way.
std::shared_ptr<SoccerGameStats> Record(const std::string& id, Position position, int goals, int assists,
                                        int interceptions) {
    auto record = std::make_shared<SoccerGameStats>(id, position);
    record->Goals = goals;
    record->Assists = assists;
    record->Interceptions = interceptions;
    return record;
}

TEST(SoccerGameRecordsTest, AGameScoreTruncatesTowardZeroAndRatesOutOfTen) {
    SoccerGameStats scorer("scorer", Position::Attack);
    scorer.Goals = 2;
    scorer.Shots = 3;
    EXPECT_EQ(scorer.GetGameScore(), 17);
    // The rating is 6.0 plus a tenth of the game score: 17 gives 6 + 1.7 = 7.7, the keeper's -2
    // below gives 5.8, and an empty line stays at 6.0.
    EXPECT_DOUBLE_EQ(scorer.GetGameScoreAsSoccerRating(), 7.7);
    EXPECT_EQ(scorer.GetOffenseGameScore(), 18);
    SoccerGameStats keeper("keeper", Position::Goalkeeper);
    keeper.Stops = 5;
    // A goalkeeper's Goals are the goals let in, as OnStopOrGoal counts them, so five stops with
    // one goal still end below zero here.
    keeper.Goals = 1;
    EXPECT_EQ(keeper.GetGameScore(), -2);
    EXPECT_DOUBLE_EQ(keeper.GetGameScoreAsSoccerRating(), 5.8);
    const SoccerGameStats empty("bench", Position::Middle);
    EXPECT_DOUBLE_EQ(empty.GetGameScoreAsSoccerRating(), 6.0);
    EXPECT_EQ(empty.GetOffenseGameScore(), 1);
    EXPECT_EQ(empty.GetDefenseGameScore(), 1);
    // With no pass attempted a player's percentage is 0, whereas the side total
    // GetPassingPercentage gives NaN when there is nothing to divide.
    EXPECT_DOUBLE_EQ(empty.PassingSuccessPercentage(), 0);
}

TEST(SoccerGameRecordsTest, APlayerPlayedWhenHeDidSomethingOrStoodInGoal) {
    SoccerGameStats line("p", Position::Defense);
    line.Assists = 1;
    line.YellowCards = 1;
    EXPECT_FALSE(line.HasPlayed()) << "assists or cards alone do not count";
    // A failed pass is enough, since the attempt itself counts as taking part.
    line.OnPass(false);
    EXPECT_TRUE(line.HasPlayed());
    SoccerGameStats keeper("k", Position::Goalkeeper);
    EXPECT_FALSE(keeper.HasPlayed());
    keeper.HasStoodInGoal = true;
    EXPECT_TRUE(keeper.HasPlayed()) << "a quiet game in goal is still a game";

    SoccerGameStats fouler("f", Position::Defense);
    fouler.OnFoul(true, false);
    EXPECT_FALSE(fouler.HasRedCard());
    // The second argument is false here too, so the red card comes from OnFoul counting the second
    // yellow and not from the caller.
    fouler.OnFoul(true, false);
    EXPECT_EQ(fouler.YellowCards, 2);
    EXPECT_EQ(fouler.RedCards, 1) << "a second yellow is a red";
    struct ShotFaced {
        bool isGoal, isOnTarget;
        int stops, goals;
    };
    // A shot off target changes neither counter, one on target that stays out is a stop, and a
    // goal goes to Goals without a stop.
    for (const auto& [isGoal, isOnTarget, stops, goals] : {ShotFaced{false, false, 0, 0}, ShotFaced{false, true, 1, 0},
                                                           ShotFaced{true, true, 0, 1}}) {
        // Each case needs a fresh keeper, or the counts would add up from one shot to the next.
        SoccerGameStats goalkeeper("g", Position::Goalkeeper);
        goalkeeper.OnStopOrGoal(isGoal, isOnTarget);
        EXPECT_EQ(goalkeeper.Stops, stops) << isGoal << isOnTarget;
        EXPECT_EQ(goalkeeper.Goals, goals) << isGoal << isOnTarget;
    }
}

TEST(SoccerGameRecordsTest, ADrawIsPlayedAndNamesTheVisitorsAsWinners) {
    SoccerGameScore score;
    score.homeTeamId = "home";
    score.visitorTeamId = "away";
    // The score is 0-0 both here and two lines on, so Summary is what tells a game still to come
    // from a goalless draw.
    EXPECT_FALSE(score.HasBeenPlayed());
    score.Summary = SoccerGameScore::SUMMARY_COMPLETED;
    EXPECT_TRUE(score.HasBeenPlayed()) << "a goalless draw was played";
    score.FinalHomeTeamScore = score.FinalVisitorTeamScore = 1;
    EXPECT_TRUE(score.IsTie());
    // On equal scores the visitors come out as the winner, so a caller that cares about draws has
    // to ask IsTie first.
    EXPECT_EQ(score.GetWinnerTeamId(), "away");
    EXPECT_EQ(score.GetLoserTeamId(), "home");
    score.FinalHomeTeamScore = 3;
    EXPECT_EQ(score.GetWinnerTeamId(), "home");
    EXPECT_EQ(score.GetWinnerScore(), 3);
    EXPECT_EQ(score.GetLoserScore(), 1);
}

TEST(SoccerGameRecordsTest, RankedAndBestPlayersLeaveTheGoalkeepersOut) {
    SoccerGameScore score;
    score.homeTeamId = "home";
    score.visitorTeamId = "away";
    score.FinalHomeTeamScore = 2;
    *score.HomeTeamStats = {Record("keeper", Position::Goalkeeper, 0, 3, 9), Record("first", Position::Middle, 0, 1, 0),
                            Record("second", Position::Attack, 0, 1, 0), Record("third", Position::Attack, 2, 0, 0),
                            Record("wall", Position::Defense, 0, 0, 6)};
    // Two goals put third on top; first and second have one assist each and keep their order in
    // the list; wall has neither and comes last. The keeper's three assists earn no place.
    EXPECT_EQ(score.GetRankedListAttackers("home"), (std::vector<std::string>{"third", "first", "second", "wall"}));
    EXPECT_EQ(score.GetRankedListDefenders("home").front(), "wall");
    EXPECT_EQ(score.GetRankedListPlayers("home").size(), 4u);
    EXPECT_EQ(score.GetBestAttacker(), "third");
    EXPECT_EQ(score.GetBestDefender(), "wall");
    // Side totals do include the keeper: 3 + 1 + 1 = 5 assists, and 9 + 6 = 15 interceptions.
    EXPECT_EQ(score.GetAssists(true), 5);
    EXPECT_EQ(score.GetInterceptions(true), 15);

    *score.HomeTeamStats = {Record("keeper", Position::Goalkeeper, 0, 3, 9)};
    EXPECT_FALSE(score.GetBestAttacker());
    score.HomeTeamStats->clear();
    EXPECT_FALSE(score.GetBestDefender());
    EXPECT_TRUE(std::isnan(score.GetPassingPercentage(true))) << "nothing to divide";
    EXPECT_TRUE(std::isnan(score.GetShotPercentage(false)));
}

TEST(SoccerGameRecordsTest, TheSideTotalsAreInSinglePrecision) {
    SoccerGameScore score;
    score.FinalVisitorTeamScore = 1;
    auto passer = Record("passer", Position::Middle, 0, 0, 0);
    passer->PassesAttempted = 3;
    passer->PassesCompleted = 2;
    passer->Shots = 3;
    passer->YellowCards = 1;
    passer->RedCards = 1;
    passer->XG = 0.4;
    score.VisitorTeamStats->push_back(passer);
    // The comparison is exact, so the division has to happen in float; a quotient worked out in
    // double would differ in its last digits.
    EXPECT_EQ(score.GetPassingPercentage(false), 2.0f / 3.0f);
    // The goal comes from the side's final score, because the passer's own Goals is 0; the three
    // shots come from the records.
    EXPECT_EQ(score.GetShotPercentage(false), 1.0f / 3.0f);
    EXPECT_EQ(score.GetCards(false), 2);
    EXPECT_DOUBLE_EQ(score.GetXg(false), 0.4);
}

TEST(SoccerGameRecordsTest, ADayFindsItsResultsAndReloadsWithoutTheClubs) {
    auto day = std::make_shared<SoccerGameDay>();
    auto score = std::make_shared<SoccerGameScore>();
    score->homeTeamId = "north";
    score->visitorTeamId = "south";
    score->Summary = SoccerGameScore::SUMMARY_COMPLETED;
    // Sets a loaded club so that PrepareForSave has something to drop.
    score->HomeTeam = std::make_shared<SoccerTeam>();
    score->HomeTeamStats->push_back(Record("striker", Position::Attack, 1, 0, 2));
    day->AddGameScore(score);
    EXPECT_EQ(day->GetGameScoreByTeamId("south"), score);
    EXPECT_FALSE(day->GetGameScoreByTeamId("east"));
    EXPECT_EQ(day->GetGameScoreById(score->id), score);

    SoccerGameScore replay;
    replay.FinalHomeTeamScore = 4;
    replay.Summary = SoccerGameScore::SUMMARY_COMPLETED;
    score->Copy(replay);
    EXPECT_EQ(score->id, replay.id);
    EXPECT_EQ(score->homeTeamId, "north") << "the club ids stay";
    // Comparing shared pointers compares addresses, so both scores now hold the very same list and
    // a record added through one shows in the other.
    EXPECT_EQ(score->HomeTeamStats, replay.HomeTeamStats) << "the records are shared";

    // Copy replaced the list that held the first striker with the replay's empty one, so a record
    // is added again for the reload to find.
    score->HomeTeamStats->push_back(Record("striker", Position::Attack, 1, 0, 2));
    day->PrepareForSave();
    EXPECT_FALSE(score->HomeTeam);
    // Going through the base pointer makes the codec store and rebuild the day as a GameDay; the
    // reference cast below throws if the soccer type was lost on the way.
    std::shared_ptr<GameDay> stored = day;
    const auto loaded = RecordCodec::Copy<GameDay>(*stored);
    EXPECT_EQ(RecordCodec::Encode(loaded), RecordCodec::Encode(stored));
    const auto& reloaded = dynamic_cast<const SoccerGameDay&>(*loaded);
    EXPECT_EQ(reloaded.listGameScores.front()->GetTeamStats(true).front()->PlayerId, "striker");
}

} // namespace
} // namespace xb
