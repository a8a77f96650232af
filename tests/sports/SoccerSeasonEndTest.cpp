// The end of a soccer season on a generated league: the repeat champions'
// titles, letters and money, the strategy and coach changes, and the clubs a
// coach or a franchise player is offered.

#include "careers/MyFranchisePlayer.h"
#include "model/PlayerProfile.h"
#include "sports/SoccerLeagueSlot.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xb {
namespace {

// Club 0 plays the coach's club in these tests and the others are run by the computer.
class SoccerSeasonEndTest : public test::SoccerLeagueSlot {
protected:
    SoccerSeasonEndTest() : SoccerLeagueSlot(1112) {}

    // The order of the list is kept, so comparing the identifiers checks the ranking of the offers
    // as well.
    std::vector<std::string> Ids(const SoccerSeason::TeamList& teams) {
        std::vector<std::string> ids;
        for (const auto& team : teams)
            ids.push_back(team->Id);
        return ids;
    }
};

TEST_F(SoccerSeasonEndTest, ARepeatChampionTakesItsTitleAndOnlyAComputerChampionTransferMoney) {
    struct Case {
        std::size_t champion;
        bool isHardMode;
        double transferMoney;
        bool sendsLetter;
        double championMoneyGain, transferMoneyGain;
    };
    // The coach's club gets a letter in both modes but money only outside hard mode. A computer
    // champion gets no letter, and 5 of transfer money only while it holds less than 50: 49
    // becomes 54, 50 stays.
    for (const Case& c : {Case{0, true, 0.0, true, 0.0, 0.0}, Case{0, false, 0.0, true, 1.0, 0.0},
                          Case{1, false, 49.0, false, 0.0, 5.0}, Case{1, false, 50.0, false, 0.0, 0.0}}) {
        SCOPED_TRACE("champion " + std::to_string(c.champion) + (c.isHardMode ? " in hard mode" : ""));
        inbox->letters.clear();
        season->SeasonConfig->IsHardMode = c.isHardMode;
        auto& champion = Club(c.champion);
        // The earlier cup title is what makes the champion a repeat one. Clearing the list first
        // removes the award of a previous row, which would otherwise satisfy the check below by
        // itself.
        champion.ListTeamTitles.clear();
        champion.AddAwardTitle(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
        champion.TransferMoney = c.transferMoney;
        season->PlayoffsChampionTeamId = champion.Id;
        const double coachMoney = Club(0).TeamMoney();
        const double championMoney = champion.TeamMoney();
        season->AddTeamTitlesAtSeasonEnd(Club(0), inbox.get());
        EXPECT_TRUE(champion.hasAward(SportsTeam::AWARD_FOLWEN_AWARD));
        EXPECT_EQ(inbox->letters, c.sendsLetter ? std::vector<std::string>{"repeat title"}
                                                : std::vector<std::string>{});
        EXPECT_NEAR(champion.TeamMoney() - championMoney, c.championMoneyGain, 1e-9);
        if (c.champion != 0) {
            // When another club wins, the coach's money must not move.
            EXPECT_NEAR(Club(0).TeamMoney(), coachMoney, 1e-9);
        }
        EXPECT_NEAR(champion.TransferMoney - c.transferMoney, c.transferMoneyGain, 1e-9);
    }
}

TEST_F(SoccerSeasonEndTest, AClubOfAtMost49PointsChangesItsStrategyAndCoachOutsideThePreseason) {
    for (const auto& record : season->ListTeamsStats)
        record->Wins = 30;
    // The limit is tested on both sides: 3 x 16 + 1 = 49 points changes the coach, 3 x 16 + 2 = 50
    // keeps him. The remaining clubs have 30 wins and stay clear of it.
    Record(1).Wins = 16;
    Record(1).Ties = 1;
    Record(2).Wins = 16;
    Record(2).Ties = 2;
    // The coach's own club has no wins at all and must still keep its coach, because its
    // identifier is passed in to exempt it.
    Record(0).Wins = 0;
    Club(1).CoachName = Club(2).CoachName = Club(0).CoachName = "Before";
    season->UpgradeTeamsAfterSeason(Club(0).Id, true);
    EXPECT_EQ(Club(1).CoachName, "Before");

    // The records are written again so that the second call starts from the same points, whatever
    // the first one did to them.
    Record(1).Wins = 16;
    Record(1).Ties = 1;
    Record(2).Wins = 16;
    Record(2).Ties = 2;
    season->UpgradeTeamsAfterSeason(Club(0).Id, false);
    EXPECT_NE(Club(1).CoachName, "Before");
    EXPECT_EQ(Club(2).CoachName, "Before");
    EXPECT_EQ(Club(0).CoachName, "Before");
}

TEST_F(SoccerSeasonEndTest, ACoachIsOfferedThreeClubsByHisReputationAndAFranchisePlayerTheWeakestHeMerits) {
    RankInLeagueOrder();
    const auto club = [this](std::size_t place) { return Club(place).Id; };
    PlayerProfile profile(Club(19).Id);
    struct Case {
        int reputation;
        std::vector<std::string> offered;
    };
    // Reputation moves the three offers up from the bottom of the table: 5 starts at place 14,
    // while 100 stops at the top three. A negative value counts as 0, and there only two clubs
    // remain because place 19 is the coach's own.
    for (const Case& c : {Case{0, {club(18), club(17)}}, Case{-4, {club(18), club(17)}},
                          Case{100, {club(2), club(1), club(0)}}, Case{5, {club(14), club(13), club(12)}}}) {
        SCOPED_TRACE("reputation " + std::to_string(c.reputation));
        profile.CoachReputation = c.reputation;
        EXPECT_EQ(Ids(season->GetListAvailableTeamsForCoachCareer(profile)), c.offered);
    }

    MyFranchisePlayer player("someone");
    player.Stat1 = player.Stat2 = player.Stat3 = player.Stat4 = player.Stat5 = 4;
    // The profile moves to the leader's club, so that the last club is no longer his own and can
    // appear among the offers.
    profile.TeamId = Club(0).Id;
    EXPECT_EQ(Ids(season->GetListAvailableTeamsForFranchisePlayer(profile, player)),
              (std::vector<std::string>{club(18), club(19)}));
    // One better stat adds the next stronger club, place 17, and keeps the two weaker ones. These
    // offers run from the stronger club to the weaker, the reverse of the coach's list.
    player.Stat1 = 29;
    EXPECT_EQ(Ids(season->GetListAvailableTeamsForFranchisePlayer(profile, player)),
              (std::vector<std::string>{club(17), club(18), club(19)}));
}

} // namespace
} // namespace xb
