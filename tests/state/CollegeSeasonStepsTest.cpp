// A college season ends at the coach's own university even when no career
// engine is attached, and leaves a coach without one alone.

#include "../franchise/UniversityFixture.h"
#include "baseball/BaseballSeason.h"
#include "baseball/BaseballTeam.h"
#include "careers/MyUniversityData.h"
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

TEST_F(CollegeSeasonStepsTest, ACoachWithoutAUniversityIsLeftAlone) {
    ASSERT_FALSE(engine.GetMyUniversityData());
    EXPECT_NO_THROW(SeasonReports::FinishCollegeSeason(season, Coach(), nullptr));
    EXPECT_FALSE(engine.GetMyUniversityData());
}

} // namespace
} // namespace xb
