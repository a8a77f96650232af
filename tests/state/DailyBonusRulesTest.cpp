// The daily bonus: the points of each place of the ten-day cycle, the legend
// of the tenth collection, a bonus refused during a game, and the countdown.
#include "state/DailyBonusRules.h"

#include "model/GlobalPlayerProfile.h"
#include "sports/baseball/BaseballTeam.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

constexpr double HOUR_MS = 3600000.0;
constexpr double NOW = 1.9e12;

TEST(DailyBonusRules, TheCycleGrowsToTheLegendAndStartsAgain) {
    GlobalPlayerProfile profile;
    profile.LastDailyBonus = 0;
    BaseballTeam team("Boise", "Owls", "#224466");
    const int pointsBefore = team.TrainingPoints();

    // The first collection ever: 80 points, nine days to the legend.
    const auto first = DailyBonusRules::Collect(profile, team, false, NOW);
    EXPECT_EQ(first.outcome, DailyBonusRules::Outcome::Granted);
    EXPECT_EQ(first.points, 80);
    EXPECT_FALSE(first.withLegend);
    EXPECT_EQ(team.TrainingPoints(), pointsBefore + 80);
    EXPECT_EQ(profile.LastDailyBonus, NOW);
    EXPECT_EQ(DailyBonusRules::DaysToLegend(profile.CurrentDailyBonusDay), 9);
    EXPECT_TRUE(DailyBonusRules::IsCellCollected(0, profile.CurrentDailyBonusDay));
    EXPECT_FALSE(DailyBonusRules::IsCellCollected(1, profile.CurrentDailyBonusDay));

    // The tenth: 800 points and the legend, then ten days again.
    profile.CurrentDailyBonusDay = 9;
    const auto tenth = DailyBonusRules::Collect(profile, team, false, NOW + 25 * HOUR_MS);
    EXPECT_EQ(tenth.points, 800);
    EXPECT_TRUE(tenth.withLegend);
    EXPECT_EQ(profile.CurrentDailyBonusDay, 0);
    EXPECT_EQ(DailyBonusRules::DaysToLegend(profile.CurrentDailyBonusDay), 10);
}

TEST(DailyBonusRules, NothingIsGrantedBeforeItIsDueOrDuringAGame) {
    GlobalPlayerProfile profile;
    profile.LastDailyBonus = NOW - 23 * HOUR_MS;
    BaseballTeam team("Boise", "Owls", "#224466");
    const int pointsBefore = team.TrainingPoints();
    EXPECT_EQ(DailyBonusRules::Collect(profile, team, false, NOW).outcome, DailyBonusRules::Outcome::NotDue);
    EXPECT_EQ(DailyBonusRules::CountdownText(profile, NOW), "01:00:00");

    profile.LastDailyBonus = NOW - 25 * HOUR_MS;
    EXPECT_EQ(DailyBonusRules::Collect(profile, team, true, NOW).outcome,
              DailyBonusRules::Outcome::GameInProgress);
    EXPECT_EQ(team.TrainingPoints(), pointsBefore);
    EXPECT_EQ(profile.CurrentDailyBonusDay, 0);
    EXPECT_TRUE(profile.HasNewDailyBonus(NOW)) << "it stays due";
    EXPECT_EQ(DailyBonusRules::CountdownText(profile, NOW), "00:00:00") << "never negative";
}

} // namespace
} // namespace xb
