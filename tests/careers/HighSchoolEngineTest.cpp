/*
 * Runs the high-school championship through its engine against a real save slot: creation, the
 * daily advance beside the league, the end of a year, and the coach's budget, hiring and training.
 * Most tests create a season through the fixture, drive it with league days or direct engine
 * calls, and look at the live season object. Several then restart the engine, which drops its
 * state, so that the next read comes from the slot and shows what was saved. Two further tests
 * check the tuning alone, without a save.
 */
#include "sports/baseball/HighSchoolEngine.h"

#include "model/JsonConverter.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/HighSchoolSeason.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/TestEnvironment.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/ProceduralTextMetadata.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace xb {
namespace {

// Reads the tuning from the packaged resources, so Resources::SetRoot must have been called first.
std::shared_ptr<const HighSchoolMetadatas> PackagedTuning() {
    return std::make_shared<const HighSchoolMetadatas>(
        JsonConverter::FromResFile<HighSchoolMetadatas>(HighSchoolMetadatas::RESOURCE_PATH));
}

// Gives each test an empty slot, the packaged tuning and a league whose only team is the user's.
// The engine and the data container are shared by the whole process, so whatever the constructor
// hooks in, the destructor takes out again.
class HighSchoolEngineTest : public ::testing::Test {
protected:
    static constexpr const char* SLOT = "7a2e9c14-5b3d-4f6a-8e21-0c9d4b7f1a36";

    HighSchoolEngineTest() {
        RandomExtension::Seed(63);
        Resources::SetRoot(test::AssetsDir());
        tuning = PackagedTuning();
        saver->Init();
        saver->SetCurrentGameId(SLOT);
        DataContainer::Instance().DataSaver = saver;
        // The restart clears any season a previous test left in the shared engine, and comes after
        // the saver is in place so that the engine works on this slot.
        engine.RestartGame();
        engine.InitMetadatas(tuning);
        // The team and the profile carry the same id, which ties the profile to this club in the
        // league.
        userTeam->Id = "user";
        league.ListTeams.push_back(userTeam);
        league.SetConfig(std::make_shared<SeasonConfig>());
        profile.TeamId = "user";
    }
    ~HighSchoolEngineTest() override {
        // Queued writes finish first, while the temporary folder still exists; only then are the
        // engine emptied and the saver released.
        saver->WaitForPendingSaves();
        engine.RestartGame();
        engine.InitMetadatas(nullptr);
        DataContainer::Instance().DataSaver.reset();
    }

    // Held here, so a reload from the slot leaves it readable.
    HighSchoolSeason& Create() {
        created = engine.CreateSeason(league);
        return *created;
    }

    // The league's day `day` ends.
    void EndLeagueDay(int day) {
        league.CurrentDay = day;
        engine.AutoAdvanceSeasonIfNeeded(league, profile, nullptr);
    }

    // Declaration order matters here: the saver is built from the folder's path and the pool, so
    // both must be constructed before it, and they are destroyed after it.
    test::TempDir temp;
    std::shared_ptr<WorkerPool> pool = std::make_shared<WorkerPool>(1);
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>(temp.Path(), pool);
    std::shared_ptr<const HighSchoolMetadatas> tuning;
    HighSchoolEngine& engine = HighSchoolEngine::GetInstance();
    BaseballSeason league;
    std::shared_ptr<BaseballTeam> userTeam = std::make_shared<BaseballTeam>("Home", "Club", "#112233");
    PlayerProfile profile;
    std::shared_ptr<HighSchoolSeason> created;
};

TEST(HighSchoolTuningTest, PackagedTuningMakesASensibleSchoolYear) {
    Resources::SetRoot(test::AssetsDir());
    const auto t = PackagedTuning();
    EXPECT_FALSE(t->CoachTeamCity.empty());
    EXPECT_FALSE(t->TrophyName.empty());
    EXPECT_FALSE(t->NewspaperTitle.empty());
    EXPECT_NE(t->NewspaperIssueFormatter.find("{0}"), std::string::npos);
    EXPECT_NE(t->NewspaperIssueFormatter.find("{1}"), std::string::npos);
    EXPECT_GE(t->SeasonLength, 5);
    // The reminder has to fall before the school year begins, or the letter would announce a
    // season already under way.
    EXPECT_GT(t->RealSeasonStartingDate, t->SeasonDayNudgeMessage);
    EXPECT_GE(t->SeasonDayNudgeMessage, 0);
    // New players are 16 to 18 years old, so a leaving age above 18 keeps a fresh squad from
    // graduating before its first year is played.
    EXPECT_GT(t->EndHighSchoolAge, 18);
    EXPECT_GT(t->CountPlayersGoingToUniversity, 0);
    EXPECT_GE(t->ProbabilityForceAddCoachPlayerToUniversity, 0);
    EXPECT_LE(t->ProbabilityForceAddCoachPlayerToUniversity, 100);
    EXPECT_GT(t->FreeAgentsPlayersCount, 0);
    EXPECT_GT(t->TrainingPointsPerBudgetPoint, 0);
    EXPECT_GT(t->BaseUpgradePrice, 0);
    // A coefficient above 1 makes each further rating point dearer than the last; at exactly 1 the
    // price would stay flat.
    EXPECT_GT(t->UpgradePriceCoefficient, 1.0);
    for (const auto* pool :
         {&t->NewspaperListChampionTitles, &t->NewspaperListPlayoffsTitles, &t->NewspaperListRegularTitles,
          &t->NewspaperListMiscNewsTitles, &t->NewspaperListChampionTexts, &t->NewspaperListPlayoffsTexts,
          &t->NewspaperListRegularTexts, &t->NewspaperListMiscNewsTexts})
        EXPECT_GE(pool->size(), 5u);
    std::set<int> types;
    std::set<std::string> ids;
    for (const auto& goal : t->ListSeasonGoals) {
        EXPECT_FALSE(goal.Name.empty());
        EXPECT_FALSE(goal.Description.empty());
        types.insert(goal.Type);
        ids.insert(goal.Id);
    }
    // The sets swallow duplicates, so five entries mean that five different goal types are on
    // offer, and a repeated id would leave the id set smaller than the list of goals.
    EXPECT_EQ(types.size(), 5u);
    EXPECT_EQ(ids.size(), t->ListSeasonGoals.size());
}

TEST(HighSchoolTuningTest, ALeagueThatCannotBeScheduledIsRefused) {
    // With ten cities listed, 7 is odd and cannot be paired off, 2 and 0 are below the four teams
    // accepted further down, and 12 asks for more teams than there are cities.
    for (const int size : {7, 2, 0, 12}) {
        nlohmann::json json = {{"LeagueSize", size},
                               {"ListCities", {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}}};
        HighSchoolMetadatas tuning;
        EXPECT_THROW(json.get_to(tuning), std::invalid_argument) << size;
    }
    // Four teams with exactly four cities is the tight fit: every city is used and none is left
    // over.
    nlohmann::json fits = {{"LeagueSize", 4}, {"ListCities", {"a", "b", "c", "d"}}};
    HighSchoolMetadatas tuning;
    EXPECT_NO_THROW(fits.get_to(tuning));
}

TEST_F(HighSchoolEngineTest, ANewChampionshipHasSchoolTeamsAndAFullSchedule) {
    auto& school = Create();
    ASSERT_EQ(school.ListTeams.size(), static_cast<std::size_t>(tuning->LeagueSize));
    const auto coach = school.GetCoachTeam();
    ASSERT_EQ(coach, school.ListTeams.front());
    EXPECT_EQ(coach->City, tuning->CoachTeamCity);
    EXPECT_EQ(coach->listBatters.size(), 12u);
    EXPECT_EQ(coach->ListStarters().size(), 4u);
    EXPECT_EQ(coach->ListRelievers().size(), 2u);
    // Each player exists twice, as a baseball player in the team and as a school record in the
    // coach's team. The shared id is the only link between them, so a player without a record
    // could not be trained.
    for (const auto& player : coach->GetListAllPlayers()) {
        EXPECT_TRUE(school.CoachHighSchoolTeam->GetPlayerByPlayerId(player->Id)) << player->Name;
        EXPECT_GE(player->Age, 16);
        EXPECT_LE(player->Age, 18);
    }
    EXPECT_EQ(school.CoachHighSchoolTeam->TrainingPoints, tuning->StartingTrainingPoints);
    ASSERT_EQ(school.listGameDays.size(), static_cast<std::size_t>(tuning->SeasonLength));
    for (const auto& day : school.listGameDays) {
        // A set of ids shows who plays that day. With eight teams a full day gives eight ids; a
        // team sitting out would leave the set short.
        std::set<std::string> playing;
        for (const auto& game : day->listGameScores) {
            playing.insert(game->homeTeamId);
            playing.insert(game->visitorTeamId);
        }
        EXPECT_EQ(playing.size(), school.ListTeams.size());
    }

    engine.RestartGame();
    const auto loaded = engine.GetSeason();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->CoachTeamId, school.CoachTeamId);
    // The 18 records match the squad above: 12 batters, 4 starters and 2 relievers.
    EXPECT_EQ(loaded->CoachHighSchoolTeam->ListPlayers.size(), 18u);
}

TEST_F(HighSchoolEngineTest, TheReminderLetterGoesOutOnceInTheSecondSeasonOnly) {
    const auto textEngine = std::make_shared<BaseProceduralTextEngine>();
    textEngine->InitMetadata(std::make_shared<const ProceduralTextMetadata>(
        JsonConverter::FromResFile<ProceduralTextMetadata>(ProceduralTextMetadata::RESOURCE_PATH)));
    BaseballPostmanEngine postman(saver, textEngine);
    postman.Init();
    const auto schoolLetters = [&postman] {
        int letters = 0;
        // The comparison yields a bool, which adds 1 for a school letter and 0 for others.
        for (const auto& message : postman.GetListAllMessages())
            letters += message->tag == BasePostmanEngine::HIGH_SCHOOL_TAG;
        return letters;
    };
    // One postman serves all three seasons and keeps its messages, so each pass compares the count
    // with the one taken before it.
    for (const int seasons : {1, 2, 3}) {
        const int before = schoolLetters();
        profile.SeasonsCount = seasons;
        // The loop stops a day short of the starting date. That covers the reminder day, yet no
        // championship may exist afterwards, as the last check of the pass confirms.
        for (int day = 0; day < tuning->RealSeasonStartingDate; ++day) {
            league.CurrentDay = day;
            engine.AutoAdvanceSeasonIfNeeded(league, profile, &postman);
        }
        EXPECT_EQ(schoolLetters() - before, seasons == 2 ? 1 : 0) << "season " << seasons;
        EXPECT_FALSE(engine.GetSeason());
    }
}

TEST_F(HighSchoolEngineTest, FranchisePlayerModeLeavesTheChampionshipAlone) {
    auto& school = Create();
    league.SeasonConfig->IsMyFranchisePlayerMode = true;
    // Three days past the start is a day on which the championship would otherwise move on, so a
    // count still at 0 comes from the mode and not from the calendar.
    EndLeagueDay(tuning->RealSeasonStartingDate + 3);
    EXPECT_EQ(school.CurrentChampionshipDay, 0);
}

TEST_F(HighSchoolEngineTest, TheDayLoopKeepsPaceWithTheLeagueAndWaitsForDaysPlayedByHand) {
    auto& school = Create();
    // The starting date itself plays nothing. League day start + 1 ends school day 1, so the
    // championship should stand at n when the league stands at start + n.
    EndLeagueDay(tuning->RealSeasonStartingDate);
    EXPECT_EQ(school.CurrentChampionshipDay, 0);
    EndLeagueDay(tuning->RealSeasonStartingDate + 1);
    EXPECT_EQ(school.CurrentChampionshipDay, 1);

    // Playing by hand takes the championship from day 1 to day 5 while the league is still at
    // start + 1. The league days start + 2 to start + 5 must then leave it at 5, and start + 6 is
    // the first to move it again.
    while (school.CurrentChampionshipDay < 5)
        engine.PlayCurrentDay(league, nullptr);
    for (int day = tuning->RealSeasonStartingDate + 2; day <= tuning->RealSeasonStartingDate + 5; ++day) {
        EndLeagueDay(day);
        EXPECT_EQ(school.CurrentChampionshipDay, 5) << day;
    }
    EndLeagueDay(tuning->RealSeasonStartingDate + 6);
    EXPECT_EQ(school.CurrentChampionshipDay, 6);
}

TEST_F(HighSchoolEngineTest, AFinishedYearWritesTheNewspaperAndSendsLeaversToCollege) {
    auto& school = Create();
    int day = tuning->RealSeasonStartingDate;
    // The limit of 200 ends the loop if the championship never finishes, so the assertion below
    // fails instead of the test hanging. The day is raised before the call, which makes start + 1
    // the first day ended.
    while (school.CurrentStep != WorldCup::FINISHED && day < 200)
        EndLeagueDay(++day);
    ASSERT_EQ(school.CurrentStep, WorldCup::FINISHED);
    // A finished year holds two game days beyond the regular schedule; the restart below must
    // bring the list back to SeasonLength.
    EXPECT_EQ(school.listGameDays.size(), static_cast<std::size_t>(tuning->SeasonLength + 2));
    const auto champion = school.GetBaseballTeamById(school.ChampionTeamId);
    ASSERT_TRUE(champion);
    EXPECT_EQ(champion->GetAwardsCount(SportsTeam::AWARD_BASEBALL_CUP_CHAMPION), 1);
    for (const auto* text : {&school.SeasonEndResultTitle, &school.SeasonEndResultText,
                             &school.SeasonEndMiscNewsTitle, &school.SeasonEndMiscNewsText}) {
        EXPECT_FALSE(text->empty());
        // NAME and RECORD are placeholders in the newspaper texts, so finding either one means
        // that a value was not filled in.
        EXPECT_EQ(text->find("NAME"), std::string::npos) << *text;
        EXPECT_EQ(text->find("RECORD"), std::string::npos) << *text;
    }
    // The text quotes the coach's record with the wins first: a team with 9 wins must have "9-"
    // somewhere in it.
    const auto coachWins = school.GetCoachTeamStats()->Wins;
    EXPECT_NE(school.SeasonEndResultText.find(std::to_string(coachWins) + "-"), std::string::npos);

    engine.RestartSeason(*userTeam, nullptr);
    EXPECT_EQ(school.CurrentStep, WorldCup::CHAMPIONSHIP);
    EXPECT_EQ(school.CurrentChampionshipDay, 0);
    EXPECT_TRUE(school.ChampionTeamId.empty());
    EXPECT_EQ(school.listGameDays.size(), static_cast<std::size_t>(tuning->SeasonLength));
    EXPECT_FALSE(school.CoachHighSchoolTeam->HasDecidedTheBudget);
    // The limit is one above the tuned count, so one extra leaver in a year is still within the
    // rules.
    EXPECT_LE(school.ListPlayersGoingToUniversity.size(),
              static_cast<std::size_t>(tuning->CountPlayersGoingToUniversity + 1));
    EXPECT_FALSE(school.ListPlayersGoingToUniversity.empty());
    for (const auto& graduate : school.ListPlayersGoingToUniversity)
        EXPECT_GE(graduate->Age, tuning->EndHighSchoolAge);
    // Leavers and remaining players split exactly at EndHighSchoolAge: whoever has reached it is
    // gone from every team, not just from the coach's.
    for (const auto& team : school.ListTeams)
        for (const auto& player : team->GetListAllPlayers())
            EXPECT_LT(player->Age, tuning->EndHighSchoolAge) << team->City;

    const auto graduates = engine.GetGraduates();
    engine.RemoveGraduates({graduates.front()});
    // Reloading after the removal shows that the shorter list of graduates was saved and not
    // merely changed in memory.
    engine.RestartGame();
    EXPECT_EQ(engine.GetGraduates().size(), graduates.size() - 1);
}

TEST_F(HighSchoolEngineTest, BudgetTrainingAndHiringGoThroughTheCoachsTeam) {
    auto& school = Create();
    auto& coach = *school.CoachHighSchoolTeam;
    const int before = coach.TrainingPoints;
    // Each share feeds a different check below: the second (2) buys training points, the third (1)
    // allows one hire, and the fourth (3) lengthens the list of free agents.
    engine.SetBudget({1, 2, 1, 3});
    EXPECT_EQ(coach.TrainingPoints, before + 2 * tuning->TrainingPointsPerBudgetPoint);
    ASSERT_EQ(school.ListFreeAgents.size(), static_cast<std::size_t>(3 + tuning->FreeAgentsPlayersCount));
    EXPECT_TRUE(tuning->GetSeasonGoalById(coach.SeasonGoalId));
    // Batters first, then relievers, then starters.
    int group = 0;
    for (const auto& agent : school.ListFreeAgents) {
        const auto* pitcher = dynamic_cast<const BaseballPitcher*>(agent.get());
        // The groups are numbered in list order, so the number may repeat or rise but not fall: 0,
        // 0, 1, 2 passes and 0, 2, 1 fails.
        const int agentGroup = !pitcher ? 0 : pitcher->IsStarter ? 2 : 1;
        EXPECT_GE(agentGroup, group);
        group = agentGroup;
    }

    const auto agent = school.ListFreeAgents.front();
    engine.HireFreeAgent(agent);
    EXPECT_TRUE(school.GetCoachTeam()->getPlayerById(agent->Id));
    EXPECT_TRUE(coach.GetPlayerByPlayerId(agent->Id));
    EXPECT_EQ(coach.RemainingHirableFreeAgents, 0);
    // The hired agent must have left the list, or front() would return him again and the check
    // after the second hire would fail. That hire is refused because the single allowed one is
    // used up.
    const auto next = school.ListFreeAgents.front();
    engine.HireFreeAgent(next);
    EXPECT_FALSE(school.GetCoachTeam()->getPlayerById(next->Id));

    const auto player = school.GetCoachTeam()->listBatters.front();
    auto record = coach.GetPlayerByPlayerId(player->Id);
    const int rating = record->GetRatingByIndex(0);
    // The price is asked before training, since it depends on the current rating and would be
    // higher afterwards.
    const int price = record->GetUpgradePrice(0, 1, *tuning);
    const int points = coach.TrainingPoints;
    engine.TrainPlayer(0, 1, *record, *player, false);
    // The squad is random, so the rating may already be 99; in that case nothing rises and nothing
    // is charged.
    EXPECT_EQ(record->GetRatingByIndex(0), std::min(99, rating + 1));
    EXPECT_EQ(coach.TrainingPoints, rating < 99 ? points - price : points);

    engine.RestartGame();
    const auto loaded = engine.GetSeason();
    // Both the points spent and the rating gained must survive the reload, or a player could be
    // paid for without improving.
    EXPECT_EQ(loaded->CoachHighSchoolTeam->TrainingPoints, coach.TrainingPoints);
    EXPECT_EQ(loaded->CoachHighSchoolTeam->GetPlayerByPlayerId(player->Id)->GetRatingByIndex(0),
              record->GetRatingByIndex(0));
}

} // namespace
} // namespace xb
