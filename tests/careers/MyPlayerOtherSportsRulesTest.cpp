// The franchise-player rules of basketball, football and soccer: starting
// points, career scores, the points of a game, the badge conditions and the
// three approvals, with the integer divisions and the strict football game
// conditions; and the game scores of the football and soccer lines.

#include "sports/baseball/BaseballGameStats.h"
#include "careers/MyFranchisePlayer.h"
#include "sports/basketball/MyPlayerBasketEngine.h"
#include "sports/football/MyPlayerFootballEngine.h"
#include "careers/MyPlayerItem.h"
#include "careers/MyPlayerMetadata.h"
#include "sports/soccer/MyPlayerSoccerEngine.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/basketball/BasketGameStats.h"
#include "sports/basketball/BasketballPlayer.h"
#include "sports/football/FootballGameStats.h"
#include "sports/football/FootballPlayer.h"
#include "sports/soccer/SoccerGameStats.h"
#include "sports/soccer/SoccerPlayer.h"
#include "state/DataContainer.h"
#include "support/RecordingAnalytics.h"
#include "support/StubSportsPlayer.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using Condition = MyPlayerBadge::UnlockCondition;

// Stands in for the remote configuration: it answers 400 for the football key and hands back the
// caller's fallback for other keys. 400 differs from the default of 250, so the test can tell
// which of the two was used.
class RemoteStartingPoints : public test::RecordingAnalytics {
public:
    int GetRemoteConfigInt(const std::string& key, int value) override {
        return key == MyPlayerFootballEngine::REMOTE_STARTING_POINTS_KEY ? 400 : value;
    }
};

TEST(MyPlayerOtherSportsRulesTest, StartingPointsAndCareerScores) {
    EXPECT_EQ(MyPlayerBasketEngine().GetStartingFranchisePoints(), 250);
    EXPECT_EQ(MyPlayerSoccerEngine().GetStartingFranchisePoints(), 250);
    // The hub is one shared instance, so what is set on it outlasts this test. The first football
    // check counts on no sender being there yet.
    auto& hub = DataContainer::Instance();
    EXPECT_EQ(MyPlayerFootballEngine().GetStartingFranchisePoints(), 250) << "no analytics, the default";
    hub.AnalyticsSender = std::make_shared<RemoteStartingPoints>();
    EXPECT_EQ(MyPlayerFootballEngine().GetStartingFranchisePoints(), 400);
    // Without this the 400 would leak into later tests that read the hub. EXPECT checks don't stop
    // the test on failure, so the line is reached even when one above fails.
    hub.AnalyticsSender.reset();

    BaseballSeason season;
    const MyFranchisePlayer record;
    test::StubSportsPlayer<BasketballPlayer> guard;
    guard.ListTitles = {BasketballPlayer::TITLE_MVP, BasketballPlayer::TITLE_ALL_STAR,
                        BasketballPlayer::TITLE_ALL_STAR, BasketballPlayer::TITLE_SCORING_TITLE};
    guard.CupTitles = 3;
    EXPECT_EQ(MyPlayerBasketEngine().GetCareerScore(season, guard, record), 400) << "no cup titles count";

    test::StubSportsPlayer<FootballPlayer> quarterback;
    EXPECT_EQ(MyPlayerFootballEngine().GetCareerScore(season, quarterback, record), 0);
    // 10.7 earlier games and 3 this season make 13.7, which counts as 13: the fraction is dropped,
    // where rounding would give 14.
    quarterback.InitialGames = 10.7;
    quarterback.SeasonGames = 3;
    EXPECT_EQ(MyPlayerFootballEngine().GetCareerScore(season, quarterback, record), 13) << "one a game played";
    // The two titles together add 300 to the 13 for games played.
    quarterback.ListTitles = {FootballPlayer::TITLE_PLAYER_MVP, FootballPlayer::TITLE_PLAYER_ALL_STAR};
    EXPECT_EQ(MyPlayerFootballEngine().GetCareerScore(season, quarterback, record), 313);

    test::StubSportsPlayer<SoccerPlayer> striker;
    striker.ListTitles = {SoccerPlayer::TITLE_MVP, SoccerPlayer::TITLE_ALL_STAR, SoccerPlayer::TITLE_ROOKIE_YEAR};
    EXPECT_EQ(MyPlayerSoccerEngine().GetCareerScore(season, striker, record), 300);
}

TEST(MyPlayerOtherSportsRulesTest, GamesPayTheirPointsAndKeepTheirLines) {
    MyPlayerMetadata metadata;
    // The football and soccer payments below are multiplied by this 3; the basketball game returns
    // 0 in spite of it.
    metadata.GameScoreMultiplierForBonus = 3;

    MyFranchisePlayer basketRecord;
    // The end of a game also counts this down by one, so 2 becomes 1 even though no points are
    // paid.
    basketRecord.DaysUntilNextTalk = 2;
    test::StubSportsPlayer<BasketballPlayer> guard;
    // Points are 5 * 2 + 2 * 3 + 3 = 19, and the second stat is both kinds of rebound, 1 + 4 = 5.
    BasketGameStats basketLine;
    basketLine.twoPointsFGMade = 5;
    basketLine.threePointsFGMade = 2;
    basketLine.freeThrowsMade = 3;
    basketLine.offensiveRebounds = 1;
    basketLine.defensiveRebounds = 4;
    basketLine.assists = 6;
    EXPECT_EQ(MyPlayerBasketEngine().OnGameEnd(basketRecord, guard, &basketLine, metadata), 0);
    EXPECT_EQ(basketRecord.LastGameStats1, 19);
    EXPECT_EQ(basketRecord.LastGameStats2, 5);
    EXPECT_EQ(basketRecord.LastGameStats3, 6);
    EXPECT_EQ(basketRecord.DaysUntilNextTalk, 1);
    // Set after the game was recorded, so the 19 above is untouched. Twos now count 1 and threes
    // 2, giving 5 + 4 = 9; the three free throws add nothing.
    basketLine.IsBlacktopMode = true;
    EXPECT_EQ(basketLine.PointsMade(), 9) << "a street basket counts one less";

    FootballGameStats footballLine;
    footballLine.PassingAttempts = 30;
    footballLine.PassingMade = 20;
    footballLine.TotalPassingYards = 250;
    footballLine.RushingAttempts = 5;
    footballLine.TotalRushingYards = 25;
    footballLine.Touchdowns = 2;
    footballLine.Interceptions = 1;
    footballLine.Sacks = 1;
    EXPECT_EQ(footballLine.GetGamescore(), 40);
    MyFranchisePlayer footballRecord;
    test::StubSportsPlayer<FootballPlayer> quarterback;
    // The payment is the game score times the bonus multiplier, 40 * 3 = 120. The third stat joins
    // passing and rushing yards, 250 + 25 = 275.
    EXPECT_EQ(MyPlayerFootballEngine().OnGameEnd(footballRecord, quarterback, &footballLine, metadata), 120);
    EXPECT_EQ(footballRecord.LastGameStats1, 20);
    EXPECT_EQ(footballRecord.LastGameStats3, 275);
    EXPECT_EQ(footballRecord.LastGameStats4, 2);
    // Starts from a blank line, so the earlier yards and touchdowns can't offset the four
    // interceptions and hide the floor at 0.
    footballLine = FootballGameStats();
    footballLine.Interceptions = 4;
    EXPECT_EQ(footballLine.GetGamescore(), 0) << "the score stops at 0";

    // A valid line of the wrong sport. Both engines must return 0 and leave the record as it was,
    // rather than read the line as their own. The soccer call is handed a football player as well.
    const BaseballGameStats baseballLine(4, 2, 1, 1, 0, 2, 1, 0);
    MyFranchisePlayer untouched;
    EXPECT_EQ(MyPlayerFootballEngine().OnGameEnd(untouched, quarterback, &baseballLine, metadata), 0);
    EXPECT_EQ(MyPlayerSoccerEngine().OnGameEnd(untouched, quarterback, &baseballLine, metadata), 0);
    EXPECT_EQ(untouched.LastGameStats1, 0) << "another sport's line is no line";

    SoccerGameStats soccerLine;
    soccerLine.Goals = 1;
    soccerLine.Assists = 1;
    soccerLine.Shots = 3;
    soccerLine.ShotsOnTarget = 2;
    soccerLine.Interceptions = 2;
    soccerLine.PassesCompleted = 30;
    soccerLine.PassesAttempted = 40;
    soccerLine.Fouls = 1;
    EXPECT_EQ(soccerLine.GetGameScore(), 15);
    MyFranchisePlayer soccerRecord;
    test::StubSportsPlayer<SoccerPlayer> striker;
    // Soccer pays on twice the score plus 20, then multiplies: 3 * (30 + 20) = 150. Football has
    // no such base amount.
    EXPECT_EQ(MyPlayerSoccerEngine().OnGameEnd(soccerRecord, striker, &soccerLine, metadata), 3 * (2 * 15 + 20));
    EXPECT_EQ(soccerRecord.LastGameStats5, 2);
    SoccerGameStats keeper;
    keeper.Stops = 4;
    keeper.Goals = 1;
    // Unlike the football score, this one may go below zero, so the limit has to be applied to the
    // payment, as the next check shows.
    EXPECT_EQ(keeper.GetGameScore(), -3);
    SoccerGameStats awful;
    awful.RedCards = 2;
    awful.Fouls = 5;
    EXPECT_EQ(MyPlayerSoccerEngine().OnGameEnd(soccerRecord, striker, &awful, metadata), 0) << "never negative";
}

// In-game conditions compare with >, so 3 touchdowns fail a value of 3 and pass a value of 2.
// Career conditions compare with >=, so 12 touchdowns meet 12 and 80 completed passes miss 81.
TEST(MyPlayerOtherSportsRulesTest, FootballGameConditionsNeedMoreThanTheirValue) {
    const MyFranchisePlayer record;
    test::StubSportsPlayer<FootballPlayer> quarterback;
    quarterback.seasonPassingTouchdown = 12;
    quarterback.seasonPassingMade = 80;
    quarterback.InitialGames = 20;
    quarterback.ListTitles = {FootballPlayer::TITLE_PLAYER_MVP};
    // Here touchdowns stand for points and completed passes for assists.
    FootballGameStats line;
    line.Touchdowns = 3;
    line.PassingMade = 25;
    line.TotalRushingYards = 40;
    const MyPlayerFootballEngine rules;
    struct Case {
        Condition condition;
        int value;
        // False passes a null line. In-game conditions then fail even at a value of 0, while
        // career and title conditions still pass, because they read the player.
        bool withLine;
        bool expected;
    };
    // The last two rows are conditions football doesn't grant: they stay false at a value of 0,
    // with a line present, and with 12 touchdowns this season.
    const Case cases[] = {
        {Condition::PointsScoredInGame, 3, true, false},  {Condition::PointsScoredInGame, 2, true, true},
        {Condition::PointsScoredInGame, 0, false, false}, {Condition::AssistsInGame, 25, true, false},
        {Condition::AssistsInGame, 24, true, true},       {Condition::RushYardsGame, 40, true, false},
        {Condition::RushYardsGame, 39, true, true},       {Condition::CareerTotalPoints, 12, false, true},
        {Condition::CareerTotalAssists, 81, false, false}, {Condition::CareerGames, 20, false, true},
        {Condition::Mvp, 1, false, true},                 {Condition::BestDefender, 0, true, false},
        {Condition::SeasonTotalPoints, 0, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules.CheckIfConditionIsUnlocked(record, quarterback, c.condition, c.value,
                                                   c.withLine ? &line : nullptr),
                  c.expected)
            << static_cast<int>(c.condition) << " at " << c.value;
}

// Both sports accept a value that is just reached, where football's in-game conditions want more.
// They differ in which player fields they add up and in what still works without a line.
TEST(MyPlayerOtherSportsRulesTest, BasketballAndSoccerConditionsReadTheirOwnLines) {
    const MyFranchisePlayer record;
    test::StubSportsPlayer<BasketballPlayer> guard;
    guard.InitialGames = 50;
    guard.SeasonFieldGoalsMade = 100;
    guard.careerAssists = 300;
    guard.ListTitles = {BasketballPlayer::TITLE_DEFENDER_YEAR};
    BasketGameStats basketLine;
    // Ten two-pointers are 20 points, so a value of 20 is met and 21 is not.
    basketLine.twoPointsFGMade = 10;
    basketLine.blocks = 3;
    const MyPlayerBasketEngine basket;
    EXPECT_TRUE(basket.CheckIfConditionIsUnlocked(record, guard, Condition::PointsScoredInGame, 20, &basketLine));
    EXPECT_FALSE(basket.CheckIfConditionIsUnlocked(record, guard, Condition::PointsScoredInGame, 21, &basketLine));
    EXPECT_TRUE(basket.CheckIfConditionIsUnlocked(record, guard, Condition::BlocksInGame, 3, &basketLine));
    // 100 field goals made count two points each, so the season total is exactly 200.
    EXPECT_TRUE(basket.CheckIfConditionIsUnlocked(record, guard, Condition::SeasonTotalPoints, 200, &basketLine));
    EXPECT_TRUE(basket.CheckIfConditionIsUnlocked(record, guard, Condition::CareerTotalAssists, 300, &basketLine));
    EXPECT_TRUE(basket.CheckIfConditionIsUnlocked(record, guard, Condition::CareerGames, 50, &basketLine));
    // The same 50 games passed with a line just above. The cast gives the null pointer the
    // basketball line type, as noLine does for soccer below.
    EXPECT_FALSE(basket.CheckIfConditionIsUnlocked(record, guard, Condition::CareerGames, 50,
                                                   static_cast<const BasketGameStats*>(nullptr)))
        << "career games need a line here";
    // A title condition reads the player's titles, so it holds without a line.
    EXPECT_TRUE(basket.CheckIfConditionIsUnlocked(record, guard, Condition::BestDefender, 1,
                                                  static_cast<const BasketGameStats*>(nullptr)));
    // A baseball condition stays false even at 0, a value that any count would reach.
    EXPECT_FALSE(basket.CheckIfConditionIsUnlocked(record, guard, Condition::Homeruns, 0, &basketLine));

    test::StubSportsPlayer<SoccerPlayer> striker;
    striker.SeasonAssists = 4;
    striker.CareerAssists = 6;
    striker.CareerGoals = 30;
    striker.SeasonGoals = 9;
    SoccerGameStats soccerLine;
    soccerLine.Goals = 2;
    soccerLine.Interceptions = 5;
    const MyPlayerSoccerEngine soccer;
    const SoccerGameStats* noLine = nullptr;
    EXPECT_TRUE(soccer.CheckIfConditionIsUnlocked(record, striker, Condition::PointsScoredInGame, 2, &soccerLine));
    // Soccer reads steals from the line's interceptions.
    EXPECT_TRUE(soccer.CheckIfConditionIsUnlocked(record, striker, Condition::Steals, 5, &soccerLine));
    // Assists add the running season to the career, 4 + 6 = 10. Goals don't: with the 9 of this
    // season the 30 would be 39 and pass the 31 checked next.
    EXPECT_TRUE(soccer.CheckIfConditionIsUnlocked(record, striker, Condition::CareerTotalAssists, 10, &soccerLine));
    EXPECT_FALSE(soccer.CheckIfConditionIsUnlocked(record, striker, Condition::CareerTotalPoints, 31, &soccerLine))
        << "the career field alone";
    // Nine goals this season would meet a value of 1, but without a line the condition fails.
    EXPECT_FALSE(soccer.CheckIfConditionIsUnlocked(record, striker, Condition::SeasonTotalPoints, 1, noLine));
    // Not a soccer condition: it is false even at 0 and with a line.
    EXPECT_FALSE(soccer.CheckIfConditionIsUnlocked(record, striker, Condition::CareerGames, 0, &soccerLine));
}

// A player without games scores 0 in the football and basketball checks, while one who has played
// but done poorly gets 1. The expected values depend on where each sport divides in whole numbers.
TEST(MyPlayerOtherSportsRulesTest, ApprovalsDivideAsTheirSportsDo) {
    test::StubSportsPlayer<FootballPlayer> quarterback;
    const MyPlayerFootballEngine football;
    EXPECT_EQ(football.GetApprovalCoachScore(quarterback), 0) << "no game, no approval";
    EXPECT_EQ(football.GetApprovalTeammatesScore(quarterback), 0);
    quarterback.SeasonGames = 4;
    quarterback.seasonPassingTouchdown = 7;
    // 7 / 4 is cut to 1 before it is scaled, so the .75 never reaches the score.
    EXPECT_EQ(football.GetApprovalTeammatesScore(quarterback), 25) << "7 touchdowns in 4 games are 1 a game";
    quarterback.seasonPassingAttempts = 100;
    quarterback.seasonPassingMade = 70;
    // 70 of 100 passes completed is enough for the full 100, and 40 of 100 falls to the lowest
    // score of 1.
    EXPECT_EQ(football.GetApprovalCoachScore(quarterback), 100);
    quarterback.seasonPassingMade = 40;
    EXPECT_EQ(football.GetApprovalCoachScore(quarterback), 1);

    test::StubSportsPlayer<SoccerPlayer> striker;
    const MyPlayerSoccerEngine soccer;
    striker.SeasonGames = 4;
    EXPECT_EQ(soccer.GetApprovalCoachScore(striker), 1) << "no goals yet";
    striker.SeasonGoals = 3;
    // Goals are multiplied by ten before the division: 3 * 10 / 4 = 7, worth 70. Dividing first
    // would turn 3 / 4 into 0 and lose the score.
    EXPECT_EQ(soccer.GetApprovalCoachScore(striker), 70) << "30 tenths over 4 games are 7";
    striker.SeasonGoals = 4;
    EXPECT_EQ(soccer.GetApprovalCoachScore(striker), 100);
    // The rating is a season sum, so it is divided by the games: 24 / 4 = 6, which lands on 50.
    striker.TotalSeasonRating = 24;
    EXPECT_EQ(soccer.GetApprovalTeammatesScore(striker), 50) << "an average rating of 6";

    test::StubSportsPlayer<BasketballPlayer> guard;
    const MyPlayerBasketEngine basket;
    EXPECT_EQ(basket.GetApprovalCoachScore(guard), 0);
    guard.SeasonGames = 10;
    // Games but no attempts: the shooting rate would divide by zero, so this case has its own
    // answer of 1.
    EXPECT_EQ(basket.GetApprovalCoachScore(guard), 1) << "no shot taken";
    // The plain field goals leave out the threes, so attempts are 80 + 20 = 100. A three counts
    // one and a half: (41 + 1.5 * 6) / 100 = .500. On the scale that is (100 - 70) / (130 - 70),
    // or 50.
    guard.SeasonFieldGoalsAttempts = 80;
    guard.SeasonFieldGoalsMade = 41;
    guard.Season3FieldGoalsAttempts = 20;
    guard.Season3FieldGoalsMade = 6;
    EXPECT_EQ(basket.GetApprovalCoachScore(guard), 50) << "an effective .500 is 100 on the 70..130 scale";
    // Over ten games these are 3 assists and 7.5 rebounds a game, both kinds of rebound counted.
    guard.SeasonAssists = 30;
    guard.SeasonOffensiveRebounds = 25;
    guard.SeasonDefensiveRebounds = 50;
    EXPECT_EQ(basket.GetApprovalTeammatesScore(guard), 50);
}

// The item's bonus is added to the score and the sum is then held within 1 to 100; a null item
// adds nothing. The bonuses of 200 and -200 are large enough to run past either end from any score
// in that range.
TEST(MyPlayerOtherSportsRulesTest, FansScoresHaveTheAllStarFloorAndTheItemWithin1To100) {
    const MyFranchisePlayer record;
    MyPlayerItem fanFavourite;
    fanFavourite.FansBonus = 200;
    MyPlayerItem unpopular;
    unpopular.FansBonus = -200;

    test::StubSportsPlayer<BasketballPlayer> guard;
    guard.PlayerLevel = SportsPlayer::PLAYER_LEVEL_ELITE;
    guard.ListTitles = {BasketballPlayer::TITLE_PLAYER_MONTH, BasketballPlayer::TITLE_MVP,
                        BasketballPlayer::TITLE_SCORING_TITLE};
    // The sum is 27, below the 30 that the football all-star gets without a title, so the elite
    // level brings no such floor here.
    EXPECT_EQ(MyPlayerBasketEngine().GetApprovalFansScore(guard, record, nullptr), 2 + 10 + 5 * 3);

    test::StubSportsPlayer<FootballPlayer> quarterback;
    quarterback.PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    // No titles are set, so the 30 comes from the level alone. With the item it would be 230, cut
    // to 100.
    EXPECT_EQ(MyPlayerFootballEngine().GetApprovalFansScore(quarterback, record, nullptr), 30);
    EXPECT_EQ(MyPlayerFootballEngine().GetApprovalFansScore(quarterback, record, &fanFavourite), 100);

    test::StubSportsPlayer<SoccerPlayer> striker;
    striker.PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    // A rookie with no titles still gets the minimum of 1, not 0.
    EXPECT_EQ(MyPlayerSoccerEngine().GetApprovalFansScore(striker, record, nullptr), 1);
    striker.ListTitles = {SoccerPlayer::TITLE_PLAYER_WEEK, SoccerPlayer::TITLE_ROOKIE_YEAR, SoccerPlayer::TITLE_MVP};
    EXPECT_EQ(MyPlayerSoccerEngine().GetApprovalFansScore(striker, record, nullptr), 21);
    // 21 - 200 = -179 is raised to 1.
    EXPECT_EQ(MyPlayerSoccerEngine().GetApprovalFansScore(striker, record, &unpopular), 1);
}

} // namespace
} // namespace xb
