// The close of a season: the champion's titles and letters, conference
// titles and playoff money, the coaches judged by a season's wins, the fan
// balance, the college division moves and the college award day.

#include "baseball/SeasonFixtures.h"
#include "franchise/CollectableRings.h"
#include "model/PlayerProfile.h"
#include "model/Resources.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "state/GameDayContext.h"
#include "support/ControllerFakes.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace xb::test {
namespace {

// Keeps the two award letters in the order they are sent, each as the award's name and the team
// id. The base gets null for both arguments and Init does nothing, so the tests lean on the
// overridden calls alone.
class TrophyPostman : public BaseballPostmanEngine {
public:
    TrophyPostman() : BaseballPostmanEngine(nullptr, nullptr) {}
    void Init() override {}
    void SendFolwenAwardMessage(const SportsTeam& team) override { letters.push_back("folwen " + team.Id); }
    void SendBremmikAwardMessage(const SportsTeam& team) override { letters.push_back("bremmik " + team.Id); }
    std::vector<std::string> letters;
};

// Both calls go into the shared CallLog, so a test can check their order as well as that they
// happened.
class UniversityCareers : public RecordingCareers {
public:
    using RecordingCareers::RecordingCareers;
    void OnMyUniversityResetSeasonStats() override { log.Add("careers.ResetSeasonStats"); }
    void SaveListUniversities() override { log.Add("careers.SaveListUniversities"); }
};

class SeasonEndTest : public SeasonStoreTest {
protected:
    // Six teams spread by i % 3 pair up as 0 and 3, 1 and 4, 2 and 5. Team 0 belongs to the saved
    // profile and is the user's team. The base constructor has run by now, so the hub already has
    // its saver when the profile is saved.
    SeasonEndTest() {
        Resources::SetRoot(AssetsDir());
        season = MakeLeague(6);
        for (std::size_t i = 0; i < season->ListTeams.size(); ++i) {
            season->ListTeams[i]->Conference = static_cast<int>(i % 3);
            season->ListTeams[i]->CoachName = "Old coach";
        }
        auto profile = std::make_shared<PlayerProfile>("A");
        profile->TeamId = Team(0).Id;
        DataContainer::Instance().SavePlayer(profile);
    }
    BaseballTeam& Team(std::size_t i) { return *season->ListTeams[i]; }
    // The day of the hub's profile, whose team is the first.
    GameDayContext Day() {
        return GameDayContext(*season, DataContainer::Instance().GetPlayer().get(), Team(0).Id);
    }
    // The season's titles with the trophy letters, `coachTeam` the user's.
    void AddTitles(BaseballTeam& coachTeam) {
        auto day = Day();
        day.mail = &postman;
        season->AddTeamTitlesAtSeasonEnd(day, coachTeam, rings);
    }
    SportsTeamStats& Record(std::size_t i) { return *season->GetTeamStatsById(Team(i).Id); }
    void SetRecord(std::size_t i, int wins, int loses) {
        Record(i).Wins = wins;
        Record(i).Loses = loses;
    }
    int Count(const SportsTeam& team, int title) {
        return static_cast<int>(std::count(team.ListTeamTitles.begin(), team.ListTeamTitles.end(), title));
    }

    std::shared_ptr<BaseballSeason> season;
    CollectableRings rings{{{"ring-gold", {}, {}}}};
    TrophyPostman postman;
};

// The first cup adds just the cup title, the second also the Folwen award, the third the Bremmik
// award, and a fourth no further award. The award is entered before the cup, so a list holding one
// cup grows by folwen, cup. The champion is the user's team, so each award also sends a letter.
TEST_F(SeasonEndTest, ChampionTitlesFollowTheCupsAlreadyWon) {
    struct Case {
        std::vector<int> before;
        std::vector<int> added;
        std::vector<std::string> letters;
    };
    const int cup = SportsTeam::AWARD_BASEBALL_CUP_CHAMPION;
    const int folwen = SportsTeam::AWARD_FOLWEN_AWARD;
    const int bremmik = SportsTeam::AWARD_BREMMIK_AWARD;
    const std::vector<Case> cases = {
        {{}, {cup}, {}},
        {{cup}, {folwen, cup}, {"folwen " + Team(0).Id}},
        {{cup, folwen, cup}, {bremmik, cup}, {"bremmik " + Team(0).Id}},
        {{cup, folwen, cup, bremmik, cup}, {cup}, {}},
    };
    for (const auto& c : cases) {
        auto& champion = Team(0);
        champion.ListTeamTitles = c.before;
        postman.letters.clear();
        season->PlayoffsChampionTeamId = champion.Id;
        AddTitles(champion);

        std::vector<int> added(champion.ListTeamTitles.begin() + static_cast<long>(c.before.size()),
                               champion.ListTeamTitles.end());
        // The same call hands out conference titles, and team 0 may get one between the entries
        // compared here.
        std::erase(added, SportsTeam::AWARD_CONFERENCE_CHAMPION);
        EXPECT_EQ(added, c.added) << c.before.size() << " titles before";
        EXPECT_EQ(postman.letters, c.letters);
    }
    // Four championships in a row leave one ring, so the same ring is not collected twice.
    EXPECT_EQ(Team(0).ListCollectedRings, std::vector<std::string>{"ring-gold"});
}

// Team 4 wins its second cup and gets the Folwen award, but as a computer team it causes no
// letter. Team 0, the user's, did not win and gets no ring.
TEST_F(SeasonEndTest, AComputerChampionSendsNoLetterAndTheLeadersTakeTheirConference) {
    for (std::size_t i = 0; i < 6; ++i)
        SetRecord(i, static_cast<int>(10 + i), 10);
    Team(4).ListTeamTitles = {SportsTeam::AWARD_BASEBALL_CUP_CHAMPION};
    season->PlayoffsChampionTeamId = Team(4).Id;
    AddTitles(Team(0));

    EXPECT_TRUE(postman.letters.empty());
    EXPECT_EQ(Count(Team(4), SportsTeam::AWARD_FOLWEN_AWARD), 1);
    EXPECT_TRUE(Team(0).ListCollectedRings.empty());
    // Team i plays in conference i % 3; the later team of each has the better record.
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(Count(Team(i), SportsTeam::AWARD_CONFERENCE_CHAMPION), i >= 3 ? 1 : 0) << i;
}

// Normally only the user's playoff team is paid, 10 becoming 10.5. Hard mode stops that, and with
// dynamic difficulty also on the computer's team is paid instead.
TEST_F(SeasonEndTest, PlayoffMoneyFollowsTheBonusRules) {
    struct Case {
        bool hardMode;
        bool director;
        double userBonus;
        double computerBonus;
    };
    const std::vector<Case> cases = {
        {false, false, 0.5, 0.0},
        {true, false, 0.0, 0.0},
        {true, true, 0.0, 0.5},
    };
    for (const auto& c : cases) {
        season->SeasonConfig->IsHardMode = c.hardMode;
        season->SeasonConfig->IsDynamicDifficultyOn = c.director;
        season->ListPlayoffsTeamIds = {Team(0).Id, Team(1).Id};
        // The champion is outside the playoff list, so money for the title cannot mix with the two
        // bonuses.
        season->PlayoffsChampionTeamId = Team(2).Id;
        Team(0).SetTeamMoney(10);
        Team(1).SetTeamMoney(10);
        AddTitles(Team(0));
        EXPECT_DOUBLE_EQ(Team(0).TeamMoney(), 10 + c.userBonus) << c.hardMode << c.director;
        EXPECT_DOUBLE_EQ(Team(1).TeamMoney(), 10 + c.computerBonus) << c.hardMode << c.director;
    }
}

TEST_F(SeasonEndTest, CoachesAreJudgedByWinsScaledToTheSeason) {
    struct Case {
        bool college;
        int wins;
        bool rebuilding;
        bool coachChanges;
        bool stillRebuilding; // a new coach starts by rebuilding
    };
    // In a full season a coach goes at 34 wins and stays at 35; in college the line runs between
    // 13 and 14. A rebuilding team keeps its coach even at 34 wins, is still rebuilding at 41 and
    // is done at 42; in college 17 wins are enough.
    const std::vector<Case> cases = {
        {false, 34, false, true, true},    {false, 35, false, false, false}, {false, 34, true, false, true},
        {false, 41, true, false, true},   {false, 42, true, false, false},  {true, 13, false, true, true},
        {true, 14, false, false, false},  {true, 17, true, false, false},
    };
    for (const auto& c : cases) {
        season->SeasonConfig->SpecialSelectedGameMode =
            c.college ? SeasonConfig::SpecialGameMode::College : SeasonConfig::SpecialGameMode::None;
        auto& team = Team(1);
        team.CoachName = "Old coach";
        team.EconomyIsRebuilding = c.rebuilding;
        SetRecord(1, c.wins, 10);
        // The user's team has no win, below each limit tried here, and must still keep its coach.
        SetRecord(0, 0, 10);
        season->UpgradeTeamsAfterSeason(false);
        EXPECT_EQ(team.CoachName != "Old coach", c.coachChanges) << c.college << " " << c.wins;
        EXPECT_EQ(team.EconomyIsRebuilding, c.stillRebuilding) << c.college << " " << c.wins;
        EXPECT_EQ(Record(1).Wins, 0);
        EXPECT_EQ(Team(0).CoachName, "Old coach") << "the user keeps his job";
    }
}

// At a season's end team 1 without a win would lose its coach and team 2 with 60 wins would stop
// rebuilding. The true argument skips both judgements and still clears the records.
TEST_F(SeasonEndTest, TheSpringTrainingUpgradeOnlyResetsTheStandings) {
    SetRecord(1, 0, 20);
    SetRecord(2, 60, 2);
    Team(2).EconomyIsRebuilding = true;
    season->UpgradeTeamsAfterSeason(true);
    EXPECT_EQ(Team(1).CoachName, "Old coach");
    EXPECT_TRUE(Team(2).EconomyIsRebuilding);
    EXPECT_EQ(Record(1).Loses, 0);
    EXPECT_EQ(Record(2).Wins, 0);
}

TEST_F(SeasonEndTest, FansAreBalancedOnlyAboveTheLeagueCeiling) {
    for (std::size_t i = 0; i < 6; ++i)
        Team(i).SetPopularity(100);
    season->BalanceFansAfterSeason();
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(Team(i).Popularity(), 100);

    Team(0).SetPopularity(6100);
    Team(1).SetPopularity(1);
    season->BalanceFansAfterSeason();
    // The excess is 1000 a team, give or take a tenth.
    EXPECT_GE(Team(0).Popularity(), 6100 - 1100);
    EXPECT_LE(Team(0).Popularity(), 6100 - 900);
    // The loss varies, so it is read back from team 0 and must be the same for the others. At 900
    // or more it takes a team with 100 fans below zero, where the floor of 1 applies.
    const int malus = 6100 - Team(0).Popularity();
    EXPECT_EQ(Team(2).Popularity(), std::max(1, 100 - malus));
    EXPECT_EQ(Team(1).Popularity(), 1);
}

TEST_F(SeasonEndTest, CollegeDivisionsMoveTwoTeamsEachWay) {
    // Division 0: teams 0-1; division 1: teams 2-4; division 2: teams 5-7.
    season = MakeLeague(8);
    const std::vector<int> divisions = {0, 0, 1, 1, 1, 2, 2, 2};
    const std::vector<int> wins = {5, 6, 9, 8, 1, 7, 3, 2};
    for (std::size_t i = 0; i < divisions.size(); ++i) {
        season->ListTeams[i]->Conference = divisions[i];
        season->GetTeamStatsById(season->ListTeams[i]->Id)->Wins = wins[i];
        season->GetTeamStatsById(season->ListTeams[i]->Id)->Loses = 10 - wins[i];
    }
    // Teams 0 and 1 drop to division 1, team 2 rises to 0, team 4 drops to 2, and teams 5 and 6
    // rise to 1. Team 7 is among the worst two as well, but no division lies below its own.
    season->CollegeChangeDivisions();
    std::vector<int> after;
    for (const auto& team : season->ListTeams)
        after.push_back(team->Conference);
    // Team 3 is both among the best two and the worst two of division 1: the later move wins.
    EXPECT_EQ(after, (std::vector<int>{1, 1, 0, 2, 2, 1, 1, 2}));
}

TEST_F(SeasonEndTest, TheCollegeAwardDayResetsThenStoresTheUniversities) {
    CallLog log;
    UniversityCareers careers(log);
    auto day = Day();
    day.careers = &careers;
    season->SeasonConfig->SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::College;

    season->CurrentDay = 27;
    season->ManageAwardsForPlayers(day);
    EXPECT_TRUE(log.Calls().empty());

    season->CurrentDay = 28;
    season->IsPreseason = true;
    season->ManageAwardsForPlayers(day);
    EXPECT_TRUE(log.Calls().empty()) << "spring training holds no awards";

    season->IsPreseason = false;
    season->ManageAwardsForPlayers(day);
    // The log is not cleared in between, so this also confirms that the two earlier calls added
    // nothing. The order matters: a save before the reset would store the old season's numbers.
    EXPECT_EQ(log.Calls(), (std::vector<std::string>{"careers.ResetSeasonStats", "careers.SaveListUniversities"}));
}

// Each field is first moved away from its cleared value; otherwise the checks could pass without a
// reset.
TEST_F(SeasonEndTest, TheRestartClearsTheBaseballBracket) {
    season->CurrentPlayoffsStep = BaseballSeason::PlayoffsStep::Finished;
    season->ListPlayoffsWildcardTeamIds = {Team(1).Id};
    season->HasPickedInternationalProspect = true;
    season->RestartSeason(Day());
    EXPECT_EQ(season->CurrentPlayoffsStep, BaseballSeason::PlayoffsStep::None);
    EXPECT_TRUE(season->ListPlayoffsWildcardTeamIds.empty());
    EXPECT_FALSE(season->HasPickedInternationalProspect);
    // MakeLeague names its cities City0 to City5, so this text shows that the contest city comes
    // from the league.
    EXPECT_NE(season->LegendsContestCity.find("City"), std::string::npos);
}

} // namespace
} // namespace xb::test
