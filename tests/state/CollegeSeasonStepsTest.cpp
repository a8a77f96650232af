// Without a career engine attached, the college mode's steps still reach the
// coach's own university: its award day, its season's end and its share of a
// new draft class; a coach without one is left alone.

#include "../franchise/UniversityFixture.h"
#include "baseball/BaseballDraftClass.h"
#include "baseball/BaseballSeason.h"
#include "baseball/BaseballSeasonConfig.h"
#include "baseball/BaseballTeam.h"
#include "careers/MyUniversityData.h"
#include "model/BaseballGameConsts.h"
#include "model/RandomExtension.h"
#include "state/DraftClassManager.h"
#include "state/GameDayContext.h"
#include "state/SeasonReports.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

class CollegeSeasonStepsTest : public test::UniversityTest {
protected:
    CollegeSeasonStepsTest() {
        for (const char* city : {"City 3", "City 7", "City 9"}) {
            auto team = std::make_shared<BaseballTeam>(city, "Owls", "#ff8800");
            season.AddNewTeam(team);
        }
        const std::vector<int> wins = {9, 6, 3};
        for (std::size_t i = 0; i < wins.size(); ++i)
            season.ListTeamsStats[i]->Wins = wins[i];
    }

    BaseballTeam& Coach() { return *season.ListTeams[1]; }

    BaseballSeason season;
};

TEST_F(CollegeSeasonStepsTest, TheOwnUniversityTakesItsPlaceAndReputationWithoutACareerEngine) {
    engine.JoinMyUniversityInCollegeMode(Coach(), nullptr);
    const auto record = engine.GetMyUniversityData();
    ASSERT_TRUE(record);
    const int reputation = record->Reputation;
    season.ListPlayoffsTeamIds = {season.ListTeams[0]->Id, Coach().Id};
    season.PlayoffsChampionTeamId = Coach().Id;

    SeasonReports::FinishCollegeSeason(season, Coach(), nullptr);

    EXPECT_EQ(ById(record->UniversityId).Ranking, 1) << "second in the standings";
    EXPECT_GE(engine.GetMyUniversityData()->Reputation, reputation + 2) << "a champion's reward";
}

TEST_F(CollegeSeasonStepsTest, TheAwardDayStartsTheOwnUniversitysTitlesAfreshAndStoresThem) {
    engine.JoinMyUniversityInCollegeMode(Coach(), nullptr);
    const int id = engine.GetMyUniversityData()->UniversityId;
    ById(id).StatsPlayersWithTitles = 3;
    engine.SaveListUniversities();
    auto config = std::make_shared<BaseballSeasonConfig>();
    config->SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::College;
    season.SetConfig(config);
    season.CurrentDay = BaseballGameConsts::COLLEGE_AWARDS_DAY;
    season.IsPreseason = false;

    season.ManageAwardsForPlayers(GameDayContext(season, nullptr, Coach().Id));

    EXPECT_EQ(ById(id).StatsPlayersWithTitles, 0);
    engine.RestartGame();
    EXPECT_EQ(ById(id).StatsPlayersWithTitles, 0) << "stored";
}

TEST_F(CollegeSeasonStepsTest, ACoachWithoutAUniversityIsLeftAlone) {
    ASSERT_FALSE(engine.GetMyUniversityData());
    EXPECT_NO_THROW(SeasonReports::FinishCollegeSeason(season, Coach(), nullptr));
    EXPECT_FALSE(engine.GetMyUniversityData());
}

TEST_F(CollegeSeasonStepsTest, TheOwnUniversityTakesProspectsUpToItsHiringBudget) {
    constexpr int BUDGET = 30;
    engine.JoinMyUniversityInCollegeMode(Coach(), nullptr);
    const auto record = engine.GetMyUniversityData();
    record->BudgetHiring = BUDGET;
    RandomExtension::Seed(31);

    const auto draftClass =
        DraftClassManager::GenerateDraftClass<BaseballDraftClass>(nullptr, nullptr, false, nullptr, nullptr);

    int atOwnUniversity = 0;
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
