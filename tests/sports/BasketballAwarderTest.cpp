// The basketball honours: who may be an all-star, who qualifies for the
// season titles, one winner per position, the most valuable player the
// season keeps, and the coach of the year.

#include "sports/BasketballSlot.h"
#include "sports/BasketballTestPlayers.h"
#include "sports/basketball/BasketballAwarder.h"
#include "support/ControllerFakes.h"

#include <algorithm>

namespace xb {
namespace {

using P = BasketballPlayer;

// Writes down the coach-of-the-year letters.
class AwardLetters : public test::RecordingPostman {
public:
    explicit AwardLetters(test::CallLog& log) : RecordingPostman(log, nullptr, nullptr) {}
    // Logs the team's id, which lets a test check both that a letter went out and whom it was
    // about.
    void SendCoachOfTheYearAwardMessage(const SportsTeam& team) override { log.Add("coach of the year " + team.Id); }
};

class BasketballAwarderTest : public test::BasketballSlot {
protected:
    // One team in each conference, added here because Player looks its team up by id and the tests
    // set their records.
    BasketballAwarderTest() : BasketballSlot(160) {
        AddTeams({"west"}, SportsTeam::CONFERENCE_WEST);
        AddTeams({"east"}, SportsTeam::CONFERENCE_EAST);
    }
    // A player of the team with the games and the assists per game that make his efficiency.
    std::shared_ptr<test::RatedBasketballPlayer> Player(const std::string& teamId, const std::string& id,
                                                        int position, int games, int assistsPerGame) {
        auto player = test::RatedBasketballPlayerAt(position, 70, id);
        player->PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
        player->SeasonGames = games;
        // Assists are stored as a season total, so the rate is multiplied out: 33 games at 2 a
        // game give 66.
        player->SeasonAssists = games * assistsPerGame;
        // The team and the test share the same player object, so a title given through the season
        // shows on the pointer the test holds.
        Team(teamId).ListPlayers.push_back(player);
        return player;
    }
    static bool Has(const P& player, int title) {
        return std::find(player.ListTitles.begin(), player.ListTitles.end(), title) != player.ListTitles.end();
    }
    // Declared before letters, which takes a reference to it; members are built in this order and
    // destroyed in reverse.
    test::CallLog log;
    AwardLetters letters{log};
};

// 33 games is the lowest count that passes the limit.
TEST_F(BasketballAwarderTest, AnAllStarNeedsMoreThanThirtyTwoGames) {
    const auto regular = Player("west", "regular", P::POSITION_PG, 33, 2);
    // With 30 games at 20 assists he is far better than the regular at 2, so only the games limit
    // can keep him out.
    const auto star = Player("west", "star", P::POSITION_SG, 30, 20);
    const auto eastern = Player("east", "eastern", P::POSITION_CENTER, 40, 1);
    const auto selection = BasketballAwarder::voteForAllStarPlayers(season, nullptr, nullptr, nullptr, "west");
    ASSERT_EQ(selection.size(), 2u);
    // The selection comes as two groups, the west's first here. The lists hold shared pointers, so
    // equality means the very same players and not ones with equal numbers.
    EXPECT_EQ(selection[0], BasketballAwarder::Players{regular});
    EXPECT_EQ(selection[1], BasketballAwarder::Players{eastern});
    EXPECT_TRUE(Has(*regular, P::TITLE_ALL_STAR));
    EXPECT_FALSE(Has(*star, P::TITLE_ALL_STAR));
}

// The limit is strict: 50 games fall short and 51 pass. The player with 50 has 15 assists a game
// against 3, so he would take the assists title if he were allowed in.
TEST_F(BasketballAwarderTest, TheSeasonTitlesLeaveOutPlayersOfFiftyGames) {
    const auto fifty = Player("west", "fifty", P::POSITION_PG, 50, 15);
    const auto fiftyOne = Player("east", "fiftyOne", P::POSITION_PG, 51, 3);
    BasketballAwarder::VoteForTripleCrowns(season);
    EXPECT_FALSE(Has(*fifty, P::TITLE_AST_TITLE));
    EXPECT_TRUE(Has(*fiftyOne, P::TITLE_AST_TITLE));
    // The same limit is checked again for the defender's title, which is voted on separately.
    BasketballAwarder::VoteForDpoy(season, nullptr, nullptr);
    EXPECT_FALSE(Has(*fifty, P::TITLE_DEFENDER_YEAR));
    EXPECT_TRUE(Has(*fiftyOne, P::TITLE_DEFENDER_YEAR));
}

// The guards differ by one assist a game, 12 against 11, and the centre has 2. He still wins
// because he is compared within his own position, while the better second guard loses to the
// first.
TEST_F(BasketballAwarderTest, EachPositionHasOneWinnerSoTheSecondBestPointGuardGetsNothing) {
    const auto bestGuard = Player("west", "bestGuard", P::POSITION_PG, 60, 12);
    const auto secondGuard = Player("east", "secondGuard", P::POSITION_PG, 60, 11);
    const auto center = Player("east", "center", P::POSITION_CENTER, 60, 2);
    const auto winners = BasketballAwarder::VoteForPositionPlayersOfTheYear(season, {}, {}, nullptr, nullptr, nullptr);
    // The comparison covers order too: the point guard comes before the centre.
    EXPECT_EQ(winners, (BasketballAwarder::Players{bestGuard, center}));
    EXPECT_TRUE(Has(*bestGuard, P::TITLE_POSITION_YEAR));
    EXPECT_FALSE(Has(*secondGuard, P::TITLE_POSITION_YEAR));
}

TEST_F(BasketballAwarderTest, TheSeasonKeepsTheMostValuablePlayerItNames) {
    const auto runnerUp = Player("west", "runnerUp", P::POSITION_PG, 60, 4);
    const auto best = Player("east", "best", P::POSITION_SG, 60, 12);
    BasketballAwarder::voteForMvpPlayers(season, nullptr, "user", nullptr);
    EXPECT_TRUE(Has(*best, P::TITLE_MVP));
    EXPECT_FALSE(Has(*runnerUp, P::TITLE_MVP));
    // Besides the title on the player, the season stores his id, so the two have to name the same
    // man.
    EXPECT_EQ(season.GetSeasonMvpId(), best->Id);
}

// The steady player has 10 assists a game against 1, yet loses, because the vote compares
// LastGameScore, 31 against 20, and not the season's figures.
TEST_F(BasketballAwarderTest, TheWeeklyVoteRanksTheBestSingleGameAndResetsThem) {
    const auto steady = Player("west", "steady", P::POSITION_PG, 10, 10);
    const auto hot = Player("east", "hot", P::POSITION_SG, 10, 1);
    steady->LastGameScore = 20;
    hot->LastGameScore = 31;
    BasketballAwarder::voteForPlayersOfWeek(season, nullptr, "user", nullptr);
    EXPECT_TRUE(Has(*hot, P::TITLE_PLAYER_WEEK));
    EXPECT_FALSE(Has(*steady, P::TITLE_PLAYER_WEEK));
    // The vote clears the scores of winner and loser alike, so a later vote does not count this
    // week's games again.
    EXPECT_EQ(steady->LastGameScore + hot->LastGameScore, 0);
}

TEST_F(BasketballAwarderTest, TheCoachOfTheYearTitleGoesToTheUsersTeamOnlyButTheLetterAlways) {
    // West at 62-20 beats east at 41-41, while east is the team passed in as the user's. The
    // letter therefore names west, but west's title list stays empty.
    Record("west").Wins = 62;
    Record("west").Loses = 20;
    Record("east").Wins = 41;
    Record("east").Loses = 41;
    BasketballAwarder::voteForCoachOfTheYear(season, Team("east"), &letters);
    EXPECT_EQ(log.Calls(), std::vector<std::string>{"coach of the year west"});
    EXPECT_TRUE(Team("west").ListTeamTitles.empty());

    // Without this the first vote's letter would still be in the log and the empty check below
    // would fail.
    log.Clear();
    Record("west").Wins = 30;
    // At 30-52 west now falls behind east's 41-41, so the best record belongs to the user's own
    // team, and no letter is logged.
    Record("west").Loses = 52;
    BasketballAwarder::voteForCoachOfTheYear(season, Team("east"), &letters);
    EXPECT_TRUE(log.Calls().empty());
}

} // namespace
} // namespace xb
