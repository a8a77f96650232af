/*
 * Runs a farm team beside its parent club and checks the odds of winning, the results and training
 * a farm game produces, player moves, payroll, the season change and saving. Each test gets a
 * fresh fixture, to which setup adds nine computer teams but no players or coach; FillFarm and
 * HireCoach supply those where needed. HandleMinorTeam plays a game and updates the farm, its
 * coach and the computer teams together, so results are read back from these shared objects. The
 * last test writes the farm to a temporary store and compares the loaded copy.
 */
#include "sports/baseball/BaseballMinorTeam.h"

#include "BaseballFixtures.h"
#include "model/SportsContract.h"
#include "sports/baseball/BaseballTeam.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/RecordingStaffLetters.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

class BaseballMinorTeamTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Game outcomes are random; a fixed seed makes a run repeatable.
        RandomExtension::Seed(21);
        // The count must be odd: one team meets the farm and the remaining eight pair up among
        // themselves.
        for (int i = 0; i < 9; ++i)
            farm.ListAiTeams.push_back(std::make_shared<AiMinorTeam>());
        club.Id = "club-1";
    }

    // Puts players straight into the farm lists, so the club never knew them and no transfer rule
    // is involved.
    void FillFarm(int batters, int pitchers) {
        for (int i = 0; i < batters; ++i)
            farm.ListBatters.push_back(test::MakeBatter("Batter " + std::to_string(i)));
        for (int i = 0; i < pitchers; ++i)
            farm.ListPitchers.push_back(test::MakePitcher("Pitcher " + std::to_string(i)));
    }

    // Returns the same object the farm keeps, so a test can change the coach afterwards and see
    // the farm's games counted on it.
    std::shared_ptr<MinorCoach> HireCoach(int coachingBonus) {
        auto coach = std::make_shared<MinorCoach>();
        coach->CoachingBonus = coachingBonus;
        farm.RecruitCoach(coach);
        return coach;
    }

    BaseballMinorTeam farm;
    BaseballTeam club{"Tampa", "Pelicans", "#0E7C86"};
    test::RecordingStaffLetters letters;
};

TEST_F(BaseballMinorTeamTest, WinChanceFromRosterDifficultyAndCoach) {
    FillFarm(6, 4);
    farm.Difficulty = 5;
    HireCoach(3);
    // Ten players at difficulty 5 give 0.85 with true passed. The coach's bonus of 3 adds 0.03,
    // and passing false takes off 0.15: 0.85 + 0.03 - 0.15 = 0.73.
    EXPECT_NEAR(farm.GetWinChance(true), 0.88f, 1e-6);
    EXPECT_NEAR(farm.GetWinChance(false), 0.73f, 1e-6);
    farm.MinorCoach.reset();
    EXPECT_NEAR(farm.GetWinChance(true), 0.85f, 1e-6);

    // With no players and a higher difficulty the chance is still 0.15, not zero or negative.
    BaseballMinorTeam empty;
    empty.Difficulty = 10;
    empty.RecruitCoach(std::make_shared<MinorCoach>());
    EXPECT_NEAR(empty.GetWinChance(false), 0.15f, 1e-6);
}

TEST_F(BaseballMinorTeamTest, FarmGameRecordsBothSidesAndTheOtherGames) {
    HireCoach(0);
    const bool won = farm.HandleMinorTeam(club, true, &letters);
    EXPECT_EQ(farm.Wins + farm.Losses, 1);
    EXPECT_EQ(farm.Wins, won ? 1 : 0);
    EXPECT_EQ(farm.MinorCoach->Wins + farm.MinorCoach->Loses, 1);
    int games = 0;
    int wins = 0;
    for (const auto& team : farm.ListAiTeams) {
        games += team->Wins + team->Loses;
        wins += team->Wins;
    }
    // The opponent and four pairs: nine computer results, one per team.
    EXPECT_EQ(games, 9);
    // Each of the four pairs yields exactly one win. The ninth result belongs to the farm's
    // opponent, which wins only when the farm loses.
    EXPECT_EQ(wins, 4 + (won ? 0 : 1));
}

TEST_F(BaseballMinorTeamTest, CertainWinTrainsTheFarmPlayers) {
    // Twenty players lift the chance so far that the five wins below don't depend on the seed. No
    // coach is hired and no letters object is passed, so the game must cope with both being
    // absent.
    FillFarm(20, 0);
    const auto rookie = farm.ListBatters[0];
    rookie->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    for (int game = 0; game < 5; ++game)
        EXPECT_TRUE(farm.HandleMinorTeam(club, false, nullptr));
    EXPECT_EQ(farm.Wins, 5);
    // Each win adds one training point. A missing id would be inserted here with 0, so the
    // comparison also fails if the rookie was never trained.
    EXPECT_EQ(farm.MapPlayerIdAndTraining[rookie->Id], 5);
}

TEST_F(BaseballMinorTeamTest, LevelUpLetterOnlyOnTheWinThatMakesTheCoachEligible) {
    FillFarm(20, 0);
    const auto coach = HireCoach(0);
    // Four certain wins carry the coach from 98 to 102, past the point where he becomes eligible.
    // Testing eligibility alone after each win could repeat the letter; the count of 1 rules that
    // out.
    coach->Wins = 98;
    for (int game = 0; game < 4; ++game)
        farm.HandleMinorTeam(club, true, &letters);
    EXPECT_EQ(coach->Wins, 102);
    EXPECT_TRUE(coach->CanLevelUp());
    EXPECT_EQ(letters.coachLevelUps, 1);
}

TEST_F(BaseballMinorTeamTest, TrainingThresholdFollowsThePlayersRole) {
    const auto batter = test::MakeBatter("Ezra Quill");
    const auto pitcher = test::MakePitcher("Milo Tran");
    EXPECT_EQ(farm.GetTrainingThreshold(*batter), 0);
    const auto coach = HireCoach(0);
    coach->BatterBonus = 35;
    coach->PitchingBonus = 70;
    EXPECT_EQ(farm.GetTrainingThreshold(*batter), 35);
    EXPECT_EQ(farm.GetTrainingThreshold(*pitcher), 70);
    // With the coach still hired, the limit lies between a training bonus of 4 and 5.
    batter->TrainingBonus = 4;
    EXPECT_TRUE(farm.CanPlayerBeTrained(*batter));
    batter->TrainingBonus = 5;
    EXPECT_FALSE(farm.CanPlayerBeTrained(*batter));
}

TEST_F(BaseballMinorTeamTest, SendingDownMovesOnlyClubPlayersAndDropsTheirOffers) {
    // The club doesn't hold this batter, so the call must leave the farm unchanged rather than
    // adopt him.
    const auto stranger = test::MakeBatter("Not Here");
    farm.AddPlayerToMinorTeam(club, stranger);
    EXPECT_TRUE(farm.ListBatters.empty());

    const auto batter = test::MakeBatter("Ezra Quill");
    batter->ListOfferedContract.push_back(std::make_shared<SportsContract>(2, 5.0, false, false));
    const auto pitcher = test::MakePitcher("Milo Tran");
    club.AddNewPlayer(batter, false);
    club.AddNewPlayer(pitcher, false);
    farm.AddPlayerToMinorTeam(club, batter);
    farm.AddPlayerToMinorTeam(club, pitcher);
    EXPECT_TRUE(batter->ListOfferedContract.empty());
    EXPECT_TRUE(club.listBatters.empty());
    EXPECT_TRUE(club.listPitchers.empty());
    // The combined list puts batters before pitchers, whatever the order in which they were sent
    // down.
    EXPECT_EQ(farm.GetListPlayers(), (std::vector<std::shared_ptr<SportsPlayer>>{batter, pitcher}));
    EXPECT_EQ(farm.GetPlayerById(pitcher->Id), pitcher);
    EXPECT_EQ(farm.GetPlayerById("nobody"), nullptr);
}

TEST_F(BaseballMinorTeamTest, RecalledStarterJoinsTheRotationAtOnce) {
    club.AddNewPlayer(test::MakePitcher("Reliever One", false), false);
    const auto starter = test::MakePitcher("Milo Tran");
    farm.ListPitchers.push_back(starter);
    farm.RecallPlayerFromMinorTeam(club, starter);
    EXPECT_TRUE(farm.ListPitchers.empty());
    const auto starters = club.ListStarters();
    EXPECT_NE(std::find(starters.begin(), starters.end(), starter), starters.end());
    EXPECT_EQ(starter->LastTeamId, "club-1");

    // Recall is guarded the same way: a player who isn't on the farm must not reach the club.
    const auto stranger = test::MakeBatter("Not Here");
    farm.RecallPlayerFromMinorTeam(club, stranger);
    EXPECT_TRUE(club.listBatters.empty());
}

TEST_F(BaseballMinorTeamTest, PayrollOfTheFarmPlayers) {
    FillFarm(1, 1);
    farm.ListBatters[0]->CurrentContract = std::make_shared<SportsContract>(2, 3.5, false, true);
    // Only the batter was given a contract here, and the pitcher adds nothing to the sum.
    EXPECT_DOUBLE_EQ(farm.GetCurrentPayroll(), 3.5);
    EXPECT_DOUBLE_EQ(farm.GetNextYearPayroll(), farm.ListBatters[0]->getNextYearMoneyContract());
    farm.RemoveGivenPlayers({farm.ListPitchers[0]});
    EXPECT_TRUE(farm.ListPitchers.empty());
    EXPECT_EQ(farm.ListBatters.size(), 1u);
}

TEST_F(BaseballMinorTeamTest, CareerModeMoveDropsThePlayers) {
    FillFarm(3, 2);
    farm.ListBatters[0]->CurrentContract = std::make_shared<SportsContract>(2, 3.5, false, true);
    farm.ChangeTeamInCareerMode(club);
    EXPECT_TRUE(farm.GetListPlayers().empty());
    EXPECT_DOUBLE_EQ(farm.GetCurrentPayroll(), 0);
    EXPECT_EQ(farm.City, "Tampa");
}

TEST_F(BaseballMinorTeamTest, SeasonChangeAgesTheFarmPlayers) {
    FillFarm(1, 1);
    const int batterAge = farm.ListBatters[0]->Age;
    farm.UpgradeTeamAfterSeason(false, MinorTeamServices{});
    EXPECT_EQ(farm.ListBatters[0]->Age, batterAge + 1);
    // With true passed the age stays where the first call left it, so a player ages once across
    // both calls.
    farm.UpgradeTeamAfterSeason(true, MinorTeamServices{});
    EXPECT_EQ(farm.ListBatters[0]->Age, batterAge + 1);
}

TEST_F(BaseballMinorTeamTest, FarmRoundTripsThroughTheSaveStoreAsItsInterface) {
    test::TempDir dir;
    DataSaver saver(dir.Path(), std::make_shared<WorkerPool>(1));
    saver.Init();
    saver.SetCurrentGameId("7a8b9c0d-1e2f-4a3b-8c4d-5e6f7a8b9c0d");
    FillFarm(2, 1);
    HireCoach(4)->listSkills.emplace_back("skill_leadership");
    farm.MapPlayerIdAndTraining[farm.ListBatters[0]->Id] = 6;
    farm.Fans = 12.5;
    // Fills the optional coach list before the farm is copied, so that there is a list to compare
    // after loading.
    farm.GetListAvailableCoaches(false, MinorTeamServices{});
    std::shared_ptr<IMinorTeam> asInterface = std::make_shared<BaseballMinorTeam>(farm);
    // Saved through the interface pointer, so the record must carry the concrete type for the cast
    // after loading to succeed.
    saver.Save("PREFS_MINOR_TEAM", asInterface);
    const auto loaded = saver.TryLoad<IMinorTeam>("PREFS_MINOR_TEAM");
    ASSERT_EQ(loaded.status, LoadStatus::Ok) << loaded.error;
    const auto copy = std::dynamic_pointer_cast<BaseballMinorTeam>(loaded.record);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetId(), farm.GetId());
    EXPECT_DOUBLE_EQ(copy->Fans, 12.5);
    EXPECT_EQ(copy->ListAiTeams.size(), 9u);
    EXPECT_EQ(copy->MinorCoach->CoachingBonus, 4);
    EXPECT_EQ(copy->MinorCoach->GetSkill("skill_leadership")->Level, 1);
    EXPECT_EQ(copy->MapPlayerIdAndTraining, farm.MapPlayerIdAndTraining);
    ASSERT_TRUE(copy->listAvailableCoaches);
    EXPECT_EQ(copy->listAvailableCoaches->size(), farm.listAvailableCoaches->size());
    ASSERT_EQ(copy->ListBatters.size(), 2u);
    EXPECT_EQ(copy->ListBatters[1]->Name, "Batter 1");
    EXPECT_EQ(copy->ListPitchers[0]->Name, "Pitcher 0");

    // The same key is written again through another base type, which must restore the same
    // concrete class.
    saver.Save("PREFS_MINOR_TEAM", std::shared_ptr<MinorTeam>(copy));
    EXPECT_TRUE(std::dynamic_pointer_cast<BaseballMinorTeam>(saver.Load<MinorTeam>("PREFS_MINOR_TEAM")));
}

} // namespace
} // namespace xb
