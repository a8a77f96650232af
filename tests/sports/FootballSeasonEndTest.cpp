// The end of a football season: titles, the yearly upgrade, the biggest
// signings letter and the history it leaves.

#include "sports/FootballLeagueFixture.h"
#include "sports/FootballTestPlayers.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "sports/football/FootballHistory.h"
#include "sports/football/FootballNewsRoom.h"
#include "sports/football/FootballPlayerHistory.h"
#include "sports/football/FootballSeason.h"
#include "sports/football/FootballSeasonConfig.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// Writes down the season-end letters instead of storing them.
class SeasonEndLetters : public BaseballPostmanEngine {
public:
    // The base gets null for both of its arguments. The overrides below work on nothing but the
    // letters vector and never call the base versions.
    SeasonEndLetters() : BaseballPostmanEngine(nullptr, nullptr) {}
    void Init() override {}
    void SendFolwenAwardMessage(const SportsTeam& team) override { letters.push_back("folwen " + team.Id); }
    void SendBremmikAwardMessage(const SportsTeam& team) override { letters.push_back("bremmik " + team.Id); }
    // Each contract adds "player@team" in the order the sender passed it, so the tests can check
    // the sorting as well as the choice. Two lines give for example "signings p0@west p1@west".
    void SendBiggestFaSignedMessage(const TeamAndPlayerList& lines, bool) override {
        std::string letter = "signings";
        for (const auto& line : lines)
            letter += " " + line.Item2->Id + "@" + line.Item1->Id;
        letters.push_back(letter);
    }
    std::vector<std::string> letters;
};

// Three teams stand in the fixed order user, west, east. User and west share the western
// conference and east is alone in its own, so the user can lose a conference title while east
// cannot. Later checks rely on this order, both for ties and for indexes into the team records.
class FootballSeasonEndTest : public ::testing::Test {
protected:
    FootballSeasonEndTest() {
        // New coaches take names from the packaged last names.
        test::UsePackagedFootballData();
        // The tests switch IsHardMode through this pointer later on, so the season has to read the
        // same object and not an early copy of its values.
        season.SetConfig(config);
        for (const std::string id : {"user", "west", "east"}) {
            auto team = std::make_shared<FootballTeam>(id, id, "#123456");
            // The id is set before AddNewTeam, since the teams and their records are looked up by
            // it afterwards.
            team->Id = id;
            team->Conference = id == "east" ? SportsTeam::CONFERENCE_EAST : SportsTeam::CONFERENCE_WEST;
            season.AddNewTeam(team);
        }
    }

    FootballTeam& Team(const std::string& id) { return *season.getTeamById(id); }
    // Wins and losses add up to 17, so 12 wins make 5 losses. The record must already exist, which
    // AddNewTeam in the constructor sees to.
    void SetWins(const std::string& id, int wins) {
        season.getTeamStatsById(id)->Wins = wins;
        season.getTeamStatsById(id)->Loses = 17 - wins;
    }
    // The returned pointer is the object on the roster, so a test can still give the player a
    // contract or season figures after he has joined the team.
    std::shared_ptr<test::RatedFootballPlayer> Player(const std::string& teamId, const std::string& id,
                                                      int position = FootballPlayer::POSITION_WIDE_RECEIVER) {
        auto player = test::RatedAt(position, 70, id);
        Team(teamId).ListPlayers.push_back(player);
        return player;
    }
    // A title can stand in the list more than once, so the tests count it instead of only looking
    // for it.
    static long Count(const SportsTeam& team, int award) {
        return std::count(team.ListTeamTitles.begin(), team.ListTeamTitles.end(), award);
    }

    std::shared_ptr<FootballSeasonConfig> config = std::make_shared<FootballSeasonConfig>();
    FootballSeason season;
    SeasonEndLetters letters;
};

// The number of the championship only decides which titles the user already holds: none, the cup,
// the cup and Folwen, or all three. What the next championship brings follows from that list.
TEST_F(FootballSeasonEndTest, EachChampionshipOfTheUserBringsItsTitleLetterAndMoney) {
    struct Case {
        bool hardMode;
        int championship;
        int newTitle;
        std::vector<std::string> letters;
        double money;
    };
    // Third championship: the user holds the cup and Folwen, so he gets Bremmik, its letter and
    // 1.0 of money, plus the cup title. The last case repeats this in hard mode, where the title
    // and letter stay and only the money is dropped.
    const std::vector<Case> cases = {
        {false, 1, SportsTeam::AWARD_BASEBALL_CUP_CHAMPION, {}, 0},
        {false, 2, SportsTeam::AWARD_FOLWEN_AWARD, {"folwen user"}, 0},
        {false, 3, SportsTeam::AWARD_BREMMIK_AWARD, {"bremmik user"}, 1.0},
        {false, 4, SportsTeam::AWARD_BASEBALL_CUP_CHAMPION, {}, 0},
        {true, 3, SportsTeam::AWARD_BREMMIK_AWARD, {"bremmik user"}, 0},
    };
    // The west leads the user's conference, so the user wins no conference title.
    SetWins("west", 12);
    SetWins("user", 1);
    for (const auto& test : cases) {
        config->IsHardMode = test.hardMode;
        auto& user = Team("user");
        // All cases share one team, so titles and letters start over each time. The money is not
        // reset, which is why it is compared as a difference.
        user.ListTeamTitles.clear();
        const std::vector<int> earlier = {SportsTeam::AWARD_BASEBALL_CUP_CHAMPION, SportsTeam::AWARD_FOLWEN_AWARD,
                                          SportsTeam::AWARD_BREMMIK_AWARD};
        // The fourth championship gives min(4 - 1, 3) = 3 earlier titles. The cap keeps the index
        // inside the three entries of the list.
        for (int title = 0; title < std::min(test.championship - 1, 3); ++title)
            user.AddAwardTitle(earlier[title]);
        season.PlayoffsChampionTeamId = "user";
        // With no playoff teams listed, the playoff bonus of the next test cannot mix into the
        // money measured here.
        season.ListPlayoffsTeamIds.clear();
        letters.letters.clear();
        const double moneyBefore = user.TeamMoney();
        const auto titlesBefore = user.ListTeamTitles;

        season.addTeamTitlesAtSeasonEnd(user, &letters);

        const std::string label = "championship " + std::to_string(test.championship);
        EXPECT_EQ(letters.letters, test.letters) << label;
        EXPECT_DOUBLE_EQ(user.TeamMoney() - moneyBefore, test.money) << label;
        auto expected = titlesBefore;
        // The special title goes in before the cup title. When the cup is all there is to win, it
        // must be added once and not twice.
        if (test.newTitle != SportsTeam::AWARD_BASEBALL_CUP_CHAMPION) expected.push_back(test.newTitle);
        expected.push_back(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION);
        EXPECT_EQ(user.ListTeamTitles, expected) << label;
    }
}

// The call is made for the user's team, yet the conference titles go to other clubs as well. West
// leads with 12 wins against the user's 9, and east leads its own conference with only 3.
TEST_F(FootballSeasonEndTest, ConferenceLeadersAndThePlayoffBonusComeWithoutAChampion) {
    SetWins("user", 9);
    SetWins("west", 12);
    SetWins("east", 3);
    season.ListPlayoffsTeamIds = {"user", "west", "east"};
    // No team has this id. The conference titles and the bonus must still come, and nobody gets
    // the cup title.
    season.PlayoffsChampionTeamId = "left-the-league";
    const double moneyBefore = Team("user").TeamMoney();
    season.addTeamTitlesAtSeasonEnd(Team("user"), &letters);
    EXPECT_EQ(Count(Team("west"), SportsTeam::AWARD_CONFERENCE_CHAMPION), 1);
    EXPECT_EQ(Count(Team("east"), SportsTeam::AWARD_CONFERENCE_CHAMPION), 1);
    EXPECT_EQ(Count(Team("user"), SportsTeam::AWARD_CONFERENCE_CHAMPION), 0);
    EXPECT_DOUBLE_EQ(Team("user").TeamMoney() - moneyBefore, 0.5);
    EXPECT_EQ(Count(Team("west"), SportsTeam::AWARD_BASEBALL_CUP_CHAMPION), 0);

    // The second call runs in hard mode and adds no money. The difference is still taken from
    // before the first call, so it stays at 0.5.
    config->IsHardMode = true;
    season.addTeamTitlesAtSeasonEnd(Team("user"), &letters);
    EXPECT_DOUBLE_EQ(Team("user").TeamMoney() - moneyBefore, 0.5);
}

// Only a computer club that is not rebuilding loses its coach, and only after the season, not in
// the preseason pass. The user keeps his coach even with no wins.
TEST_F(FootballSeasonEndTest, FailingComputerClubsChangeCoachAndWinnersStopRebuilding) {
    struct Case {
        std::string team;
        int wins;
        bool rebuilding;
        bool isPreseason;
        bool changesCoach;
        bool stillRebuilding;
    };
    // The cases sit on both sides of each limit. With 4 wins the coach goes and with 5 he stays; 9
    // wins end the rebuilding and 8 do not. A rebuilding club with 4 wins is spared, and the
    // preseason pass leaves coach and rebuilding alone even at 0 or 2 wins.
    const std::vector<Case> cases = {
        {"west", 4, false, false, true, false}, {"west", 4, true, false, false, true},
        {"west", 5, false, false, false, false}, {"user", 0, false, false, false, false},
        {"west", 9, true, false, false, false}, {"west", 8, true, false, false, true},
        {"west", 0, true, true, false, true},    {"west", 2, false, true, false, false},
    };
    for (const auto& test : cases) {
        auto& team = Team(test.team);
        // A marker name: any other name after the upgrade counts as a new coach.
        team.CoachName = "Old";
        team.EconomyIsRebuilding = test.rebuilding;
        SetWins(test.team, test.wins);
        season.UpgradeTeamsAfterSeason("user", test.isPreseason);
        const std::string label = test.team + " with " + std::to_string(test.wins) + " wins";
        EXPECT_EQ(team.CoachName != "Old", test.changesCoach) << label;
        // A new coach draws his own economy, rebuilding or not.
        if (!test.changesCoach) {
            EXPECT_EQ(team.EconomyIsRebuilding, test.stillRebuilding) << label;
        }
        // The record is cleared in every case, the user's and the preseason ones included, so the
        // wins have to be set before each upgrade.
        EXPECT_EQ(season.getTeamStatsById(test.team)->Wins, 0) << label;
    }
}

// A letter needs at least three contracts that were signed in free agency and pay more than 3.
// They are listed from the highest pay down, and at most ten of them.
TEST_F(FootballSeasonEndTest, TheBiggestSigningsLetterListsTheBestPaidFreeAgentContractsAboveThree) {
    struct Signing {
        double money;
        bool inFreeAgency;
    };
    struct Case {
        std::vector<Signing> signings;
        std::string letter;
    };
    // A contract of exactly 3.0 does not count, which leaves two and no letter. Neither does the 9
    // signed outside free agency. In the last case 3.5, 7 and 4 are sorted to 7, 4, 3.5, hence p1,
    // p2, p0.
    const std::vector<Case> cases = {
        {{{5, true}, {4, true}}, ""},
        {{{5, true}, {4, true}, {3.1, true}}, "signings p0@west p1@west p2@west"},
        {{{5, true}, {4, true}, {3.0, true}}, ""},
        {{{9, false}, {4, true}, {3.5, true}}, ""},
        {{{3.5, true}, {7, true}, {4, true}}, "signings p1@west p2@west p0@west"},
    };
    for (const auto& test : cases) {
        // The club is shared by all cases, so players left from the case before would be counted
        // again.
        Team("west").ListPlayers.clear();
        letters.letters.clear();
        for (std::size_t i = 0; i < test.signings.size(); ++i) {
            const auto player = Player("west", "p" + std::to_string(i));
            player->CurrentContract = std::make_shared<SportsContract>(2, test.signings[i].money, false, false);
            // This flag is what marks the contract as a free agent signing for the letter.
            player->CurrentContract->IsRestrictedByFa = test.signings[i].inFreeAgency;
        }
        FootballNewsRoom::SendBiggestFaSignatures(season, letters);
        EXPECT_EQ(letters.letters, test.letter.empty() ? std::vector<std::string>{}
                                                       : std::vector<std::string>{test.letter});
    }
    // Twelve contracts pay 4.0 up to 15.0, all above the limit, so only the cap of ten can leave
    // anyone out. The cheapest, many0, must be among those dropped.
    Team("west").ListPlayers.clear();
    for (int i = 0; i < 12; ++i) {
        const auto player = Player("west", "many" + std::to_string(i));
        player->CurrentContract = std::make_shared<SportsContract>(2, 4.0 + i, false, false);
        player->CurrentContract->IsRestrictedByFa = true;
    }
    letters.letters.clear();
    FootballNewsRoom::SendBiggestFaSignatures(season, letters);
    ASSERT_EQ(letters.letters.size(), 1u);
    // The at sign stands once in each listed contract and in none of the ids, so counting it
    // counts the players.
    EXPECT_EQ(std::count(letters.letters[0].begin(), letters.letters[0].end(), '@'), 10);
    EXPECT_EQ(letters.letters[0].find("many0@"), std::string::npos);
}

// Both receivers have 900 yards, and the record goes to the one on west, the club that joined the
// season first. Runner leads the rushing alone with 1200.
TEST_F(FootballSeasonEndTest, TheSeasonsHistoryKeepsItsLeadersByTheSharedTypes) {
    const auto firstReceiver = Player("west", "receiver-west");
    const auto secondReceiver = Player("east", "receiver-east");
    const auto runner = Player("east", "runner", FootballPlayer::POSITION_HALFBACK);
    firstReceiver->seasonReceivingYards = 900;
    secondReceiver->seasonReceivingYards = 900;
    runner->seasonRushingYards = 1200;
    season.MvpId = runner->Id;
    // This id belongs to no player of the season, so the history must leave the pair empty instead
    // of failing.
    season.CupMvpPlayerId = "retired-long-ago";
    SetWins("west", 11);

    FootballHistory history(3, "west", false, "user", 0, 17);
    history.SetSeasonStats(season);
    // Nobody has passing yards, so the passing leader gets no record at all rather than one with a
    // zero. The indexes below also fix the order, receiving before rushing.
    ASSERT_EQ(history.ListHistoryRecords.size(), 2u);
    EXPECT_EQ(history.ListHistoryRecords[0].Type, FootballHistory::RECEIVING_LEADER);
    EXPECT_EQ(history.ListHistoryRecords[0].PlayerId, "receiver-west");
    EXPECT_EQ(history.ListHistoryRecords[0].TeamId, "west");
    EXPECT_EQ(history.ListHistoryRecords[1].Type, FootballHistory::RUSHING_LEADER);
    EXPECT_DOUBLE_EQ(history.ListHistoryRecords[1].RecordValue, 1200);
    // A type without a record gives an empty result, and so does a type that belongs to another
    // sport.
    EXPECT_FALSE(history.GetRecordByType(FootballHistory::PASSING_LEADER));
    EXPECT_FALSE(history.GetRecordByType(SportsSeasonHistory::HistoryType::BatterWar));
    EXPECT_EQ(history.MvpAndTeamId.Item1, "runner");
    EXPECT_EQ(history.MvpAndTeamId.Item2, "east");
    EXPECT_TRUE(history.CupMvpAndTeamId.Item1.empty());
    ASSERT_EQ(history.ListTeamStats.size(), 3u);
    // A copy: the season's own records are reset right after.
    season.getTeamStatsById("west")->ReinitStats();
    // Index 1 is west, the second club added by the fixture.
    EXPECT_EQ(history.ListTeamStats[1]->Wins, 11);
}

// The yard averages drop the fraction although they are compared as doubles: 35 / 10 gives 3, 19 /
// 4 gives 4 and 50 / 3 gives 16. The catch rate keeps it, 3 / 4 = 0.75.
TEST(FootballPlayerHistoryTest, AveragesDivideInWholeYardsAndTheCatchRateIsAFraction) {
    FootballPlayer player;
    player.seasonPassingTotalYards = 35;
    player.seasonPassingAttempts = 10;
    player.seasonRushingYards = 19;
    player.seasonRushingAttempts = 4;
    player.seasonReceivingYards = 50;
    player.seasonReceivingReceptions = 3;
    player.seasonReceivingTargets = 4;
    const FootballPlayerHistory line(player, "team");
    EXPECT_DOUBLE_EQ(line.GetPassingYardsAverage(), 3);
    EXPECT_DOUBLE_EQ(line.GetRushingAverageYards(), 4);
    EXPECT_DOUBLE_EQ(line.GetReceivingYardsAverage(), 16);
    EXPECT_DOUBLE_EQ(line.GetReceivingPercentage(), 0.75);
    EXPECT_EQ(line.TeamId, "team");

    // A player without attempts, receptions or targets has zero divisors. The averages must then
    // be 0, not a failed division or a NaN.
    const FootballPlayerHistory empty(FootballPlayer{}, "team");
    EXPECT_DOUBLE_EQ(empty.GetPassingYardsAverage(), 0);
    EXPECT_DOUBLE_EQ(empty.GetRushingAverageYards(), 0);
    EXPECT_DOUBLE_EQ(empty.GetReceivingYardsAverage(), 0);
    EXPECT_DOUBLE_EQ(empty.GetReceivingPercentage(), 0);
}

} // namespace
} // namespace xb
