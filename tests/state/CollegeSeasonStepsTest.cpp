// The college mode's steps reach the coach's own university through the
// game's career engines: its award day, its season's end, its draft record and
// its share of a new draft class; a coach without one is left alone.

#include "../franchise/UniversityFixture.h"
#include "careers/CareerEngines.h"
#include "careers/MyUniversityData.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballDraftClass.h"
#include "sports/baseball/BaseballGameConsts.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballSeasonConfig.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/DraftClassManager.h"
#include "state/GameDayContext.h"
#include "state/HubEngineWiring.h"
#include "state/SeasonReports.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

class CollegeSeasonStepsTest : public test::UniversityTest {
protected:
    // Gives three clubs 9, 6 and 3 wins, which fixes the standings in the order the clubs were
    // added.
    CollegeSeasonStepsTest() {
        for (const char* city : {"City 3", "City 7", "City 9"}) {
            auto team = std::make_shared<BaseballTeam>(city, "Owls", "#ff8800");
            season.AddNewTeam(team);
        }
        const std::vector<int> wins = {9, 6, 3};
        for (std::size_t i = 0; i < wins.size(); ++i)
            season.ListTeamsStats[i]->Wins = wins[i];
    }

    // The club with 6 wins, so second in the standings.
    BaseballTeam& Coach() { return *season.ListTeams[1]; }

    BaseballSeason season;
    CareerEngines careers{GameCareerHost()};
};

TEST_F(CollegeSeasonStepsTest, TheOwnUniversityTakesItsPlaceAndReputationAtTheSeasonsEnd) {
    engine.JoinMyUniversityInCollegeMode(Coach(), nullptr);
    const auto record = engine.GetMyUniversityData();
    ASSERT_TRUE(record);
    // Copied as a number, because the season's end changes the reputation and the old value is
    // needed for the comparison.
    const int reputation = record->Reputation;
    season.ListPlayoffsTeamIds = {season.ListTeams[0]->Id, Coach().Id};
    // The champion is not the club with the most wins, so place and title can be told apart below.
    season.PlayoffsChampionTeamId = Coach().Id;

    SeasonReports::FinishCollegeSeason(season, Coach(), &careers);

    // Places count from 0, so 1 is the second place that 6 wins give; winning the title does not
    // lift it to 0.
    EXPECT_EQ(ById(record->UniversityId).Ranking, 1) << "second in the standings";
    EXPECT_GE(engine.GetMyUniversityData()->Reputation, reputation + 2) << "a champion's reward";
}

TEST_F(CollegeSeasonStepsTest, TheAwardDayStartsTheOwnUniversitysTitlesAfreshAndStoresThem) {
    engine.JoinMyUniversityInCollegeMode(Coach(), nullptr);
    const int id = engine.GetMyUniversityData()->UniversityId;
    ById(id).StatsPlayersWithTitles = 3;
    // Stores the 3 titles first, so a 0 read back from the slot at the end can only come from the
    // award day.
    engine.SaveListUniversities();
    auto config = std::make_shared<BaseballSeasonConfig>();
    config->SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::College;
    season.SetConfig(config);
    season.CurrentDay = BaseballGameConsts::COLLEGE_AWARDS_DAY;
    season.IsPreseason = false;

    GameDayContext day(season, nullptr, Coach().Id);
    // The day reaches the coach's university through these engines, so they are set before the
    // awards are handled.
    day.careers = &careers;
    season.ManageAwardsForPlayers(day);

    EXPECT_EQ(ById(id).StatsPlayersWithTitles, 0);
    // Makes the engine forget its list, so the second check sees what was saved and not what is in
    // memory.
    engine.RestartGame();
    EXPECT_EQ(ById(id).StatsPlayersWithTitles, 0) << "stored";
}

TEST_F(CollegeSeasonStepsTest, ACoachWithoutAUniversityIsLeftAlone) {
    // The rest of the test means something only if no university was left over from elsewhere.
    ASSERT_FALSE(engine.GetMyUniversityData());
    EXPECT_NO_THROW(SeasonReports::FinishCollegeSeason(season, Coach(), &careers));
    EXPECT_NO_THROW(careers.OnCollegeModeDraftPlayed(2));
    EXPECT_FALSE(engine.GetMyUniversityData());
}

// A slot whose list lost the coach's university keeps his record as it was
// instead of failing the day.
TEST_F(CollegeSeasonStepsTest, AUniversityMissingFromTheSlotsListIsLeftAlone) {
    engine.JoinMyUniversityInCollegeMode(Coach(), nullptr);
    const auto record = engine.GetMyUniversityData();
    ASSERT_TRUE(record);
    const int reputation = record->Reputation;
    // Removes the university from the engine's own list while the coach's record still names its
    // id.
    std::erase_if(*engine.GetListUniversities(),
                  [&](const auto& university) { return university->Id == record->UniversityId; });

    EXPECT_NO_THROW(SeasonReports::FinishCollegeSeason(season, Coach(), &careers));
    EXPECT_NO_THROW(careers.OnCollegeModeDraftPlayed(2));
    // The season ended without its university, so even the reputation, which lives in the coach's
    // record, stays the same.
    EXPECT_EQ(record->Reputation, reputation);
}

TEST_F(CollegeSeasonStepsTest, TheDraftRecordCountsTheCoachsDraftedPlayers) {
    engine.JoinMyUniversityInCollegeMode(Coach(), nullptr);
    const int id = engine.GetMyUniversityData()->UniversityId;

    // Two drafts, with 2 and then 3 players: the yearly figure is replaced and ends at 3, while
    // the total adds up to 5.
    careers.OnCollegeModeDraftPlayed(2);
    careers.OnCollegeModeDraftPlayed(3);

    engine.RestartGame();
    EXPECT_EQ(ById(id).DraftedPlayers, 3);
    EXPECT_EQ(ById(id).TotalDraftedPlayers, 5) << "stored";
}

// The day-ten reminder waits on this: only a coach running a university
// whose year's budget is still open is reminded.
TEST_F(CollegeSeasonStepsTest, TheBudgetCountsAsDecidedUnlessTheCoachRunsAUniversityWithAnOpenBudget) {
    // The answer is false only for a university that is still the coach's and has no decided
    // budget. Having none, or having left it, counts as decided.
    const struct {
        const char* name;
        bool ownsUniversity;
        bool decided;
        bool left;
        bool expected;
    } cases[] = {
        {"no university", false, false, false, true},
        {"an open budget", true, false, false, false},
        {"a decided budget", true, true, false, true},
        {"a university he left", true, false, true, true},
    };
    for (const auto& test : cases) {
        engine.RestartGame();
        // Restarting clears only what is in memory; without deleting the stored record, the
        // university of the case before would come back.
        DataContainer::Instance().DataSaver->Delete(UniversityEngine::PREFS_MY_UNIVERSITY, true);
        if (test.ownsUniversity) {
            engine.JoinMyUniversityInCollegeMode(Coach(), nullptr);
            engine.GetMyUniversityData()->HasDecidedTheBudget = test.decided;
            engine.GetMyUniversityData()->HasLeft = test.left;
        }
        EXPECT_EQ(careers.HasDecidedMyUniversityBudget(), test.expected) << test.name;
    }
}

TEST_F(CollegeSeasonStepsTest, TheOwnUniversityTakesProspectsUpToItsHiringBudget) {
    constexpr int BUDGET = 30;
    engine.JoinMyUniversityInCollegeMode(Coach(), nullptr);
    const auto record = engine.GetMyUniversityData();
    // Set on the live record, which the generator reaches through the career engines passed to it
    // below.
    record->BudgetHiring = BUDGET;
    // A fixed seed gives the same draft class on each run, so the count below does not vary.
    RandomExtension::Seed(31);

    const auto draftClass =
        DraftClassManager::GenerateDraftClass<BaseballDraftClass>(nullptr, nullptr, false, &careers, nullptr);

    int atOwnUniversity = 0;
    // Generic, so that one lambda serves both the batters' and the pitchers' list.
    const auto count = [&](const auto& prospects) {
        for (const auto& prospect : prospects)
            if (prospect->UniversityId == record->UniversityId) ++atOwnUniversity;
    };
    count(draftClass->listBatters);
    count(draftClass->listPitchers);
    // Chance alone would send it about one prospect in twenty.
    EXPECT_GE(atOwnUniversity, BUDGET) << "of " << draftClass->GetPlayersCount();
}

} // namespace
} // namespace xb
