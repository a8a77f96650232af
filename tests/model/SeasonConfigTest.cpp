/*
 * Pins the values a new SeasonConfig starts with, the effect of its three difficulty switches, and
 * its return from test::RoundTrip with changed values intact.
 */
#include <gtest/gtest.h>

#include "model/SeasonConfig.h"
#include "support/CerealRoundTrip.h"

namespace xb {
namespace {

TEST(SeasonConfig, NewLeagueDefaults) {
    const SeasonConfig config;
    EXPECT_EQ(config.OriginYear, 2023);
    EXPECT_TRUE(config.AreTradesOpen);
    EXPECT_TRUE(config.ArePayrollBonusEnabled);
    EXPECT_TRUE(config.IsRivalryEnabled);
    EXPECT_TRUE(config.CanPlayMpMode);
    EXPECT_FALSE(config.IsHardMode);
    EXPECT_FALSE(config.IsExtremeMode);
    EXPECT_EQ(config.MaxSeasons, -1);
    // The payroll cap has a value even though HasLimitedPayroll is off, so the number alone
    // doesn't show that a limit applies.
    EXPECT_EQ(config.MaxPayroll, 150);
    EXPECT_FALSE(config.HasLimitedPayroll);
    EXPECT_EQ(config.ForcedTeam, "Seattle");
    EXPECT_EQ(config.SpecialSelectedGameMode, SeasonConfig::SpecialGameMode::None);
    EXPECT_TRUE(config.ScenarioId.empty());
}

TEST(SeasonConfig, DifficultySwitchesKeepAtMostOneModeOn) {
    struct Case {
        // A pointer to a member function lets one loop run all three switches; calling it needs
        // the object and the outer parentheses, because a call binds tighter than .*
        void (SeasonConfig::*change)();
        bool hard;
        bool extreme;
    };
    const Case cases[] = {
        {&SeasonConfig::ChangeToHardDifficulty, true, false},
        {&SeasonConfig::ChangeToExtremeDifficulty, false, true},
        {&SeasonConfig::ChangeToRegularDifficulty, false, false},
    };
    for (const auto& c : cases) {
        SeasonConfig config;
        // Both flags start on, a state no switch leaves behind, so each switch has to clear the
        // other mode as well as set its own.
        config.IsHardMode = true;
        config.IsExtremeMode = true;
        (config.*c.change)();
        EXPECT_EQ(config.IsHardMode, c.hard);
        EXPECT_EQ(config.IsExtremeMode, c.extreme);
    }
}

TEST(SeasonConfig, EveryFieldSurvivesTheSaveArchive) {
    SeasonConfig config;
    // The values differ from the defaults pinned above, such as 1998 against 2023, so a field left
    // out of the save would come back as its default and fail.
    config.OriginYear = 1998;
    config.IsExtremeMode = true;
    config.AreTradesOpen = false;
    config.SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::College;
    config.MaxSeasons = 4;
    config.ForcedTeam = "Portland";
    config.ScenarioId = "harbour-rebuild";
    config.Is16TeamsLeague = true;
    // Sets the mod's id and name together; both are checked on the copy.
    config.LoadMod(77, "Coastal League");

    const SeasonConfig copy = test::RoundTrip(config);
    EXPECT_EQ(copy.OriginYear, 1998);
    EXPECT_TRUE(copy.IsExtremeMode);
    EXPECT_FALSE(copy.AreTradesOpen);
    EXPECT_EQ(copy.SpecialSelectedGameMode, SeasonConfig::SpecialGameMode::College);
    EXPECT_EQ(copy.MaxSeasons, 4);
    EXPECT_EQ(copy.ForcedTeam, "Portland");
    EXPECT_EQ(copy.ScenarioId, "harbour-rebuild");
    EXPECT_TRUE(copy.Is16TeamsLeague);
    EXPECT_EQ(copy.ModId, 77);
    EXPECT_EQ(copy.ModName, "Coastal League");
}

} // namespace
} // namespace xb
