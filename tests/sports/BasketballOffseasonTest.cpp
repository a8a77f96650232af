// The basketball passage between two seasons: the yearly upgrade and who
// stops rebuilding, the titles and bonuses of the finished season, the
// off-season days with the opening of free agency, and the preseason.

#include "model/SportsContract.h"
#include "sports/BasketballSlot.h"
#include "sports/BasketballTestPlayers.h"
#include "sports/baseball/BaseballPostmanEngine.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace xb {
namespace {

// Counts the off-season and title letters instead of storing them.
class SeasonEndLetters : public BaseballPostmanEngine {
public:
    // The base engine gets null for both arguments, and Init is overridden to do nothing. The
    // tests need only the counters below.
    SeasonEndLetters() : BaseballPostmanEngine(nullptr, nullptr) {}
    void Init() override {}
    void SendNewFreeAgentsMessage(const SportsTeam&, const PlayerList&) override {
        ++sent["new free agents"];
    }
    void SendFreeAgencyOpeningMessage(const PlayerList&) override { ++sent["free agency"]; }
    void SendFolwenAwardMessage(const SportsTeam&) override { ++sent["folwen"]; }
    void SendBremmikAwardMessage(const SportsTeam&) override { ++sent["bremmik"]; }
    void SendSpringTrainingBeginningMessage() override { ++sent["spring training"]; }
    void SendSpringTrainingEndMessage() override { ++sent["regular season"]; }
    // Generic messages are swallowed without a count, so they cannot disturb the numbers the tests
    // compare.
    void SendGenericMessage(const std::string&, const std::string&, const std::string&,
                            const std::optional<std::string>&, bool) override {}
    // Reading a missing key through operator[] creates it with 0, so a test can expect 0 for a
    // letter that was never sent without looking it up first.
    std::map<std::string, int> sent;
};

// The order of the ids matters: "user" comes before "east" in the league, which decides the tie
// between them. Every team starts with 50, so a bonus shows as the difference from that.
class BasketballOffseasonTest : public test::BasketballSlot {
protected:
    BasketballOffseasonTest() : BasketballSlot(23) {
        AddTeams({"user", "east"}, SportsTeam::CONFERENCE_EAST);
        AddTeams({"west", "second"}, SportsTeam::CONFERENCE_WEST);
        for (const auto& team : season.ListTeams)
            team->SetTeamMoney(50);
    }
    double Money(const std::string& id) { return Team(id).TeamMoney(); }

    SeasonEndLetters letters;
};

// With a season of 82 game days, 41 wins are exactly half and 42 are the first number above it. So
// "east" stops rebuilding and "west" goes on.
TEST_F(BasketballOffseasonTest, ATeamThatWonMoreThanHalfItsGamesStopsRebuildingAndEveryRecordIsWiped) {
    for (const auto& team : season.ListTeams)
        team->StartRebuilding();
    Record("east").Wins = 42;
    Record("west").Wins = 41;
    Record("second").Wins = 60;
    season.UpgradeTeamsAfterSeason("user", true);
    EXPECT_TRUE(Team("second").EconomyIsRebuilding) << "the preseason's upgrade keeps the economy";

    // The wins are written again so that the second call starts from the same numbers, whatever
    // the first one did to the records. Only the flag differs between the calls.
    Record("east").Wins = 42;
    Record("west").Wins = 41;
    Record("second").Wins = 60;
    season.UpgradeTeamsAfterSeason("user", false);
    EXPECT_FALSE(Team("east").EconomyIsRebuilding);
    EXPECT_TRUE(Team("west").EconomyIsRebuilding);
    EXPECT_FALSE(Team("second").EconomyIsRebuilding);
    // Wins and losses are summed, so the check covers both, and it runs over all the records,
    // including that of "user", which was given no wins here.
    for (const auto& record : season.ListTeamsStats)
        EXPECT_EQ(record->Wins + record->Loses, 0) << record->TeamId;
}

// The amounts separate two bonuses: a place in the playoffs brings the coach 0.5, and being the
// repeat champion brings 1 more, so 50 + 0.5 + 1 = 51.5. When "east" repeats, it still gets the
// award, but the coach gets neither that money nor the letter.
TEST_F(BasketballOffseasonTest, TheRepeatChampionsBonusIsTheCoachsOnlyWhenHisTeamIsThatChampion) {
    const struct {
        const char* champion;
        bool coachInPlayoffs;
        double coachMoney;
        int folwenLetters;
    } cases[] = {
        {"east", false, 50.0, 0},
        {"east", true, 50.5, 0},
        {"user", true, 51.5, 1},
    };
    for (const auto& c : cases) {
        for (const auto& team : season.ListTeams) {
            team->SetTeamMoney(50);
            // Every team holds an earlier cup title, so whichever one wins now is a repeat
            // champion. Assigning the whole list also removes titles added in the previous round.
            // "east" wins twice, and its first award must not satisfy the second check.
            team->ListTeamTitles = {SportsTeam::AWARD_BASEBALL_CUP_CHAMPION};
        }
        // The same letters object serves all the rounds, so its counts must start from nothing
        // each time.
        letters.sent.clear();
        season.PlayoffsChampionTeamId = c.champion;
        season.ListPlayoffsTeamIds =
            c.coachInPlayoffs ? std::vector<std::string>{"user"} : std::vector<std::string>{};
        season.AddTeamTitlesAtSeasonEnd(Team("user"), &letters);
        EXPECT_DOUBLE_EQ(Money("user"), c.coachMoney) << c.champion;
        EXPECT_EQ(letters.sent["folwen"], c.folwenLetters) << c.champion;
        EXPECT_TRUE(Team(c.champion).hasAward(SportsTeam::AWARD_FOLWEN_AWARD)) << c.champion;
    }
}

TEST_F(BasketballOffseasonTest, EachConferencesBestRecordIsItsChampionAndATieGoesToTheLeagueOrder) {
    const auto setRecord = [this](const char* id, int wins, int loses) {
        Record(id).Wins = wins;
        Record(id).Loses = loses;
    };
    // "east" is written before "user" with the same 30 and 10, so the title of "user" comes from
    // the order of the teams and not from the order of these lines.
    setRecord("east", 30, 10);
    setRecord("user", 30, 10);
    setRecord("west", 20, 30);
    setRecord("second", 50, 0);
    season.AddTeamTitlesAtSeasonEnd(Team("user"), &letters);
    EXPECT_TRUE(Team("user").hasAward(SportsTeam::AWARD_CONFERENCE_CHAMPION));
    EXPECT_FALSE(Team("east").hasAward(SportsTeam::AWARD_CONFERENCE_CHAMPION));
    EXPECT_TRUE(Team("second").hasAward(SportsTeam::AWARD_CONFERENCE_CHAMPION));
    EXPECT_FALSE(Team("west").hasAward(SportsTeam::AWARD_CONFERENCE_CHAMPION));
}

TEST_F(BasketballOffseasonTest, FreeAgencyOpensOnlyAsTheThirdOffseasonDayEnds) {
    auto expiring = test::RatedBasketballPlayerAt(1, 70, "expiring");
    // A contract with one year left, so that it runs out in this off-season and puts the player
    // among the new free agents.
    expiring->CurrentContract = std::make_shared<SportsContract>(1, 2.0, false, false);
    expiring->Age = 25;
    Team("user").AddNewPlayer(expiring, false);
    season.StartOffseason("user", &letters);
    // The counts add up over the rounds. Finding 0 after days 1 and 2 and 1 after day 3 shows that
    // each letter goes out once, within the third call.
    for (int day = 1; day <= 3; ++day) {
        season.AdvanceOffseason("user", nullptr, &letters, nullptr);
        EXPECT_EQ(season.OffseasonDay, day);
        EXPECT_EQ(letters.sent["new free agents"], day == 3 ? 1 : 0) << "day " << day;
        EXPECT_EQ(letters.sent["free agency"], day == 3 ? 1 : 0) << "day " << day;
    }
    EXPECT_FALSE(Team("user").getPlayerById("expiring"));
}

TEST_F(BasketballOffseasonTest, LastYearsFreeAgentsLeaveTheGameWhenTheOffseasonOpens) {
    auto leftover = test::RatedBasketballPlayerAt(1, 60, "leftover");
    leftover->LastTeamId = "east";
    // He is put in the pool before the off-season starts. StartOffseason has to empty the pool at
    // that point, because this year's expired contracts fill it only at the end of the third day.
    season.GetFreeAgentsTeam()->AddNewPlayer(leftover, false);
    season.StartOffseason("user", &letters);
    EXPECT_TRUE(season.IsOffseason);
    EXPECT_TRUE(season.GetFreeAgentsTeam()->ListPlayers.empty());
}

TEST_F(BasketballOffseasonTest, TheOffseasonsEndPlaysItsDaysAndOpensAnEightDayPreseason) {
    season.StartOffseason("user", &letters);
    // No day is advanced by hand between the two calls, so the single free agency letter shows
    // that EndOffseason itself plays the days that are left, the third one included.
    season.EndOffseason("user", nullptr, nullptr, &letters, nullptr);
    EXPECT_EQ(letters.sent["free agency"], 1);
    EXPECT_FALSE(season.IsOffseason);
    EXPECT_TRUE(season.IsPreseason);
    EXPECT_EQ(season.OffseasonDay, 0);
    EXPECT_EQ(season.CurrentDay, 0);
    EXPECT_EQ(season.ListGamedaysIds.size(), 8u);
    EXPECT_EQ(letters.sent["spring training"], 1);
    // The test adds no players itself, yet each team must reach the preseason with at least ten.
    for (const auto& team : season.ListTeams)
        EXPECT_GE(team->ListPlayers.size(), 10u) << team->Id;

    // A preseason win is planted to show that it does not count in the regular season.
    Record("east").Wins = 5;
    // The id is copied before EndSpringTraining replaces the 8 preseason days with the 82 of the
    // season. Afterwards the old day must be gone from the lookup by id as well, not just from the
    // list.
    const auto preseasonDay = season.ListGamedaysIds.front();
    season.EndSpringTraining("user", nullptr, &letters);
    EXPECT_FALSE(season.IsPreseason);
    EXPECT_EQ(season.ListGamedaysIds.size(), 82u);
    EXPECT_FALSE(season.GetGameDayById(preseasonDay));
    EXPECT_EQ(Record("east").Wins, 0);
}

} // namespace
} // namespace xb
