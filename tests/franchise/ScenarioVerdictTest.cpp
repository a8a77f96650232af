// A scenario judged at the end of its last season, condition by condition, and
// the difficulty director moving the level by the user's streak.

#include "franchise/AiDirector.h"
#include "franchise/EpicTiersMetadata.h"
#include "franchise/FranchiseEngines.h"
#include "franchise/Scenario.h"
#include "franchise/ScoutingEngine.h"
#include "franchise/SlotFixture.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPlayerGenerator.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"
#include "state/DataContainer.h"

#include <memory>

namespace xb {
namespace {

using ConditionType = VictoryCondition::VictoryConditionType;

// Fixture with a season of two teams, where the coach's team has three batters and no stadium is
// set up. Tests change the teams through the shared pointers, and the season sees it at once.
class ScenarioVerdictTest : public test::SlotTest {
protected:
    ScenarioVerdictTest() {
        season.SeasonConfig = std::make_shared<SeasonConfig>();
        // Teams and stats are added in the same order, so ListTeamsStats[0] is the coach's entry.
        // The director tests depend on that index.
        for (const auto& team : {coach, rival}) {
            season.ListTeams.push_back(team);
            season.ListTeamsStats.push_back(std::make_shared<SportsTeamStats>(team->Id));
        }
        for (const char* name : {"Abara", "Brisco", "Calloway"})
            coach->listBatters.push_back(BaseballPlayerGenerator::GenerateBatter(name, "SS", 1, 0));
        // The level is set by hand so that a generated all-star cannot upset the counts.
        for (const auto& batter : coach->listBatters)
            batter->PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
        coach->listBatters[0]->FirstName = "Teo";
    }

    // Judges a single condition for the coach's team. Conditions that need no number or text get 0
    // or an empty string.
    bool Holds(ConditionType type, int value, const std::string& text = "") {
        VictoryCondition condition;
        condition.Type = type;
        condition.ConditionIntValue = value;
        condition.ConditionStringValue = text;
        return condition.IsConditionSatisfied(season, coach->Id);
    }

    std::shared_ptr<BaseballTeam> coach = std::make_shared<BaseballTeam>("Tacoma", "Comets", "#1f4e79");
    std::shared_ptr<BaseballTeam> rival = std::make_shared<BaseballTeam>("Boise", "Foxes", "#7a2e0e");
    BaseballSeason season;
};

TEST_F(ScenarioVerdictTest, EachConditionReadsTheEndingSeason) {
    // One cup among two titles: the other entry must not count, so 1 holds and 2 does not.
    coach->ListTeamTitles = {SportsTeam::AWARD_BASEBALL_CUP_CHAMPION, 5};
    EXPECT_TRUE(Holds(ConditionType::CUPS_WON, 1));
    EXPECT_FALSE(Holds(ConditionType::CUPS_WON, 2));
    // One stored cup plus the season just won makes 2.
    season.PlayoffsChampionTeamId = coach->Id;
    EXPECT_TRUE(Holds(ConditionType::CUPS_WON, 2)) << "this season's title is not stored yet";

    EXPECT_FALSE(Holds(ConditionType::COACH_TEAM_PLAYOFFS, 0));
    EXPECT_FALSE(Holds(ConditionType::OTHER_TEAM_PLAYOFFS, 0, "Boise"));
    // The other team is looked up by its city, so Boise now holds, and Reno, which no team here
    // has, still fails.
    season.ListPlayoffsTeamIds = {rival->Id, coach->Id};
    EXPECT_TRUE(Holds(ConditionType::COACH_TEAM_PLAYOFFS, 0));
    EXPECT_TRUE(Holds(ConditionType::OTHER_TEAM_PLAYOFFS, 0, "Boise"));
    EXPECT_FALSE(Holds(ConditionType::OTHER_TEAM_PLAYOFFS, 0, "Reno"));

    coach->listBatters[0]->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    // Two of the three batters are now all-stars, so the condition holds for 2 and fails for 3.
    coach->listBatters[2]->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    EXPECT_TRUE(Holds(ConditionType::ALL_STAR, 2));
    EXPECT_FALSE(Holds(ConditionType::ALL_STAR, 3));

    EXPECT_FALSE(Holds(ConditionType::MVP, 0));
    coach->listBatters[1]->AddTitle(BaseballBatter::BATTER_TITLE_MVP);
    EXPECT_TRUE(Holds(ConditionType::MVP, 0));
    EXPECT_FALSE(Holds(ConditionType::STADIUM_MONEY, 1)) << "no stadium, no money";
}

TEST_F(ScenarioVerdictTest, KeepThisPlayerChecksTheNamedPlayerIsStillOnTheRoster) {
    EXPECT_TRUE(Holds(ConditionType::KEEP_PLAYER, 0, "Teo Abara"));
    // The last name alone is enough, but a first name that is given must belong to the same
    // player: Teo Brisco mixes two batters. An empty name matches nobody.
    EXPECT_TRUE(Holds(ConditionType::KEEP_PLAYER, 0, "Brisco"));
    EXPECT_FALSE(Holds(ConditionType::KEEP_PLAYER, 0, "Teo Brisco"));
    EXPECT_FALSE(Holds(ConditionType::KEEP_PLAYER, 0, ""));
    coach->listBatters.erase(coach->listBatters.begin());
    EXPECT_FALSE(Holds(ConditionType::KEEP_PLAYER, 0, "Teo Abara"));
}

TEST_F(ScenarioVerdictTest, AScenarioIsWonOnlyWhenEveryConditionHolds) {
    Scenario scenario;
    scenario.ListVictoryConditions = {{ConditionType::COACH_TEAM_PLAYOFFS, 0, ""},
                                      {ConditionType::CUPS_WON, 1, ""}};
    // Reaching the playoffs meets one condition of two, and the title below adds the second.
    season.ListPlayoffsTeamIds = {coach->Id};
    EXPECT_FALSE(scenario.IsWon(season, coach->Id));
    season.PlayoffsChampionTeamId = coach->Id;
    EXPECT_TRUE(scenario.IsWon(season, coach->Id));
    // The season has not changed, so only the unknown team id makes this fail.
    EXPECT_FALSE(scenario.IsWon(season, "no-such-team"));
}

TEST_F(ScenarioVerdictTest, TheDirectorMovesOneLevelADayFromDayElevenWithinItsBounds) {
    AiDirector director;
    auto& stats = *season.ListTeamsStats[0];
    stats.Streak = "W3";
    // Day 10 is the last day without a change, even on a winning streak.
    season.CurrentDay = 10;
    director.OnSeasonDayEnded(season, coach->Id);
    EXPECT_EQ(season.DdaLevel, 0);
    season.IsPreseason = true;
    // Day 40 is well past the start, so the preseason flag is what holds the level at 0.
    season.CurrentDay = 40;
    director.OnSeasonDayEnded(season, coach->Id);
    EXPECT_EQ(season.DdaLevel, 0);

    season.IsPreseason = false;
    season.CurrentDay = 11;
    // Each call counts as one day although CurrentDay stays at 11. Fourteen wins from 0 would
    // reach 14, and the level stops at 10.
    for (int day = 0; day < 14; ++day)
        director.OnSeasonDayEnded(season, coach->Id);
    EXPECT_EQ(season.DdaLevel, 10);
    // A losing streak lowers the level by one at the next call, from 10 to 9, without passing
    // through 0 first.
    stats.Streak = "L2";
    director.OnSeasonDayEnded(season, coach->Id);
    EXPECT_EQ(season.DdaLevel, 9);
    // Twenty more steps down from 9 would reach -11, and the level stops at -5.
    for (int day = 0; day < 20; ++day)
        director.OnSeasonDayEnded(season, coach->Id);
    EXPECT_EQ(season.DdaLevel, -5);
}

TEST_F(ScenarioVerdictTest, TheDaysDirectorClimbsToTheEpicTiersTopLevelInThatMode) {
    auto tiers = std::make_shared<EpicTiersMetadata>();
    // Six days would lift the level to 6 under the usual limit of 10, so ending at 4 shows that
    // the tiers' limit is the one in force.
    tiers->MaxLevel = 4;
    ScoutingEngine scouting{DataContainer::Instance().FranchiseHost()};
    FranchiseEngines engines(scouting);
    engines.InitEpicTiers(tiers, nullptr);
    season.SeasonConfig->SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::EpicTiers;
    season.ListTeamsStats[0]->Streak = "W3";
    season.CurrentDay = 11;
    // This goes through the shared director and not a local one as in the test above.
    for (int day = 0; day < 6; ++day)
        AiDirector::GetInstance().OnSeasonDayEnded(season, coach->Id);
    EXPECT_EQ(season.DdaLevel, 4);
    // The shared director lives on after this test, so the tiers are taken away again.
    engines.InitEpicTiers(nullptr, nullptr);
}

} // namespace
} // namespace xb
