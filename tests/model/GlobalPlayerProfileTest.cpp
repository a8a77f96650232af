/*
 * Tests the profile's daily bonus, online accounts, tutorial, purchases and seen messages, then a
 * save round trip and two JSON documents, the achievement catalogue and the name import. The bonus
 * tests pass times in explicitly, so no test has to wait for a day to pass. The save test fills a
 * profile through the same methods as the tests before it and compares the restored copy field by
 * field.
 */
#include "model/GlobalPlayerProfile.h"

#include "FakeSeason.h"
#include "model/Achievements.h"
#include "model/ImportData.h"
#include "model/JsonConverter.h"
#include "model/TimeUtils.h"
#include "support/CerealRoundTrip.h"

#include <functional>
#include <gtest/gtest.h>

namespace xb {
namespace {

// Milliseconds as a double, the unit of the profile's timestamps, so day * DAY can serve directly
// as a point in time.
constexpr double DAY = GlobalPlayerProfile::DAILY_BONUS_DELAY_MS;

TEST(GlobalPlayerProfile, FreshProfileOffersNoBonusForADay) {
    // Read before the profile is built, so the profile's own timestamp cannot be earlier.
    const double before = TimeUtils::GetCurrentTimestamp();
    const GlobalPlayerProfile profile;
    EXPECT_GE(profile.LastDailyBonus, before);
    EXPECT_FALSE(profile.HasNewDailyBonus());
    // The delay must be exceeded: exactly one DAY after the last claim is still too early, and one
    // millisecond more is enough.
    EXPECT_FALSE(profile.HasNewDailyBonus(profile.LastDailyBonus + DAY));
    EXPECT_TRUE(profile.HasNewDailyBonus(profile.LastDailyBonus + DAY + 1));
}

TEST(GlobalPlayerProfile, TenthClaimRestartsTheCycle) {
    GlobalPlayerProfile profile;
    for (int day = 1; day <= 9; ++day) {
        // The call records a claim without checking the delay itself. These times are exactly one
        // DAY apart, which HasNewDailyBonus would refuse, so callers have to ask first.
        EXPECT_FALSE(profile.UpdateDailyChallengeTime(day * DAY));
        EXPECT_EQ(profile.CurrentDailyBonusDay, day);
    }
    // The tenth claim returns true and sets the day counter from 9 back to 0, but still stores its
    // time, so the next wait starts from this claim.
    EXPECT_TRUE(profile.UpdateDailyChallengeTime(10 * DAY));
    EXPECT_EQ(profile.CurrentDailyBonusDay, 0);
    EXPECT_EQ(profile.LastDailyBonus, 10 * DAY);
}

TEST(GlobalPlayerProfile, BonusIsClaimedOnlyBetweenGamesOfARunningSeason) {
    struct Case {
        const char* what;
        std::function<void(test::FakeSeason&)> set;
        bool hasGameInProgress;
        double sinceClaim;
        bool canClaim;
    };
    // The cases start from one that may claim, and most of the others change one condition of it.
    // The off-season case stays on day 0 and may still claim, so the rule against the first day
    // does not apply there.
    const Case cases[] = {
        {"day 2, a day after the claim", [](test::FakeSeason& s) { s.CurrentDay = 2; }, false, DAY + 1, true},
        {"too soon", [](test::FakeSeason& s) { s.CurrentDay = 2; }, false, DAY, false},
        {"a game in progress", [](test::FakeSeason& s) { s.CurrentDay = 2; }, true, DAY + 1, false},
        {"first day", [](test::FakeSeason& s) { s.CurrentDay = 1; }, false, DAY + 1, false},
        {"off-season", [](test::FakeSeason& s) { s.IsOffseason = true; }, false, DAY + 1, true},
        {"franchise-player mode",
         [](test::FakeSeason& s) {
             // Day 5 would be allowed in a normal season, so the refusal can come from the mode
             // alone.
             s.CurrentDay = 5;
             s.SeasonConfig->IsMyFranchisePlayerMode = true;
         },
         false, DAY + 1, false},
    };
    for (const auto& c : cases) {
        test::FakeSeason season;
        // The configuration must be in place before the case's function runs, because the
        // franchise-player case writes to it.
        season.SetConfig(std::make_shared<SeasonConfig>());
        season.CurrentDay = 0;
        c.set(season);
        GlobalPlayerProfile profile;
        // With the last claim at 0, sinceClaim passed as the current time is also the time elapsed
        // since the claim.
        profile.LastDailyBonus = 0;
        EXPECT_EQ(profile.CanClaimDailyBonus(season, c.hasGameInProgress, c.sinceClaim), c.canClaim)
            << c.what;
    }
}

TEST(GlobalPlayerProfile, AtMostTwoOnlineAccounts) {
    GlobalPlayerProfile profile;
    EXPECT_TRUE(profile.AddGamerTagToLoggedInIfNeeded("A1B2C3D"));
    // A known tag is not added again and returns false. It uses up no place either, so a second
    // account may still log in afterwards.
    EXPECT_FALSE(profile.AddGamerTagToLoggedInIfNeeded("A1B2C3D"));
    EXPECT_TRUE(profile.CanLogInWithNewTag());
    EXPECT_TRUE(profile.AddGamerTagToLoggedInIfNeeded("FFEE001"));
    EXPECT_EQ(profile.GetCountOfLoggedInAccounts(), 2u);
    EXPECT_FALSE(profile.CanLogInWithNewTag());
    EXPECT_TRUE(profile.HasAlreadyLoggedInWithAccount("A1B2C3D"));
    EXPECT_TRUE(profile.HasAlreadyLoggedInWithAccount("FFEE001"));
    EXPECT_FALSE(profile.HasAlreadyLoggedInWithAccount("9999999"));
}

TEST(GlobalPlayerProfile, TutorialEventPlayersAndMessages) {
    GlobalPlayerProfile profile;
    EXPECT_FALSE(profile.IsTutorialInProgress());
    profile.StartTutorial();
    // Starting sets the step to 1 and completing it moves on to 2.
    profile.CompleteTutorialStep();
    EXPECT_EQ(profile.CurrentTutorialStep, 2);
    EXPECT_TRUE(profile.IsTutorialInProgress());
    profile.FinishTutorial();
    EXPECT_FALSE(profile.IsTutorialInProgress());

    profile.OnEventPlayerPurchased("ace");
    profile.OnEventPlayerPurchased("ace");
    // Buying the same player twice leaves one entry.
    EXPECT_EQ(profile.ListEventPlayerPurchased.size(), 1u);
    EXPECT_TRUE(profile.HasUnlockedEventPlayer("ace"));
    EXPECT_FALSE(profile.HasUnlockedEventPlayer("slugger"));

    profile.OnIamSeen("spring-sale");
    EXPECT_TRUE(profile.HasSeenLiveOpsIam("spring-sale"));
    profile.OnIamSeen("spring-sale");
    // Seen messages are recorded on each display, so a repeat adds a second entry, unlike the
    // purchases above.
    EXPECT_EQ(profile.listLiveOpsDisplayedIams.size(), 2u);
}

TEST(GlobalPlayerProfile, EveryFieldSurvivesASave) {
    GlobalPlayerProfile profile;
    // The values set here differ from the defaults, so a field left out of the archive shows up as
    // a mismatch below.
    profile.SagaProgression.CurrentSagaMapId = 3;
    profile.SagaProgression.MapSagaIdAndStars[3] = {1, 3, 2};
    profile.BattlePassProgression.CurrentWeek = 6;
    profile.BattlePassProgression.ListSeasonTitles = {1};
    profile.OnNewLiveEventLoaded(41);
    profile.HasSeenReviewDialog = true;
    profile.StartTutorial();
    profile.AddGamerTagToLoggedInIfNeeded("A1B2C3D");
    profile.SportsKnowledgeLevel = 2;
    profile.UpdateDailyChallengeTime(5 * DAY);
    profile.OnIamSeen("welcome");

    const GlobalPlayerProfile copy = test::RoundTrip(profile);
    EXPECT_EQ(copy.SagaProgression.MapSagaIdAndStars, profile.SagaProgression.MapSagaIdAndStars);
    // Never set above, so this checks that the default of -1 survives too, as does the last
    // claimed premium level below.
    EXPECT_EQ(copy.SagaProgression.CurrentSagaMapLevelId, -1);
    EXPECT_EQ(copy.BattlePassProgression.CurrentWeek, 6);
    EXPECT_EQ(copy.BattlePassProgression.LastClaimedPremiumRewardLevel, -1);
    EXPECT_EQ(copy.BattlePassProgression.ListSeasonTitles, profile.BattlePassProgression.ListSeasonTitles);
    EXPECT_EQ(copy.LastSeenLiveEventId, 41);
    EXPECT_TRUE(copy.HasSeenReviewDialog);
    EXPECT_EQ(copy.CurrentTutorialStep, 1);
    EXPECT_EQ(copy.listLoggedTags, profile.listLoggedTags);
    EXPECT_EQ(copy.SportsKnowledgeLevel, 2);
    EXPECT_EQ(copy.LastDailyBonus, 5 * DAY);
    // The single claim made above moved the counter from 0 to 1.
    EXPECT_EQ(copy.CurrentDailyBonusDay, 1);
    EXPECT_EQ(copy.listLiveOpsDisplayedIams, profile.listLiveOpsDisplayedIams);
}

TEST(Achievements, CatalogueLookupByExactId) {
    const auto catalogue = JsonConverter::FromJson<Achievements>(R"({"ListAchievements": [
        {"Id": "first-win", "Name": "Opening Day", "Category": 0, "Xp": 10.5, "IsImplemented": true},
        {"Id": "ring", "Name": "Ring Bearer", "Category": 3, "Xp": 100},
        {"Id": "ring", "Name": "Second Ring"}]})");
    ASSERT_EQ(catalogue.ListAchievements.size(), 3u);
    const Achievement* ring = catalogue.GetAchievementById("ring");
    ASSERT_NE(ring, nullptr);
    // Two entries share the id "ring", and the lookup returns the one listed first.
    EXPECT_EQ(ring->Name, "Ring Bearer");
    EXPECT_EQ(ring->Category, AchievementCategory::CHAMPIONSHIP);
    EXPECT_FLOAT_EQ(catalogue.GetAchievementById("first-win")->Xp, 10.5f);
    // Ids are compared with case, and a miss gives a null pointer.
    EXPECT_EQ(catalogue.GetAchievementById("Ring"), nullptr);
    EXPECT_EQ(catalogue.GetAchievementById("unknown"), nullptr);
}

TEST(ImportData, NamesImportDocument) {
    const auto data = JsonConverter::FromJson<ImportData>(R"({"Version": 1.2,
        "ListPlayers": [{"Id": "p1", "Name": "Okafor", "Jersey": 44}, {"Id": "p2", "Name": "Brandt"}],
        "ListTeams": [{"City": "Tacoma", "Name": "Tides", "Color": "#204060"}]})");
    EXPECT_DOUBLE_EQ(data.Version, 1.2);
    ASSERT_EQ(data.ListPlayers.size(), 2u);
    EXPECT_EQ(data.ListPlayers[0].Jersey, 44);
    // The second player has no Jersey in the document, and a missing number reads as -1, which
    // keeps it apart from a real jersey 0.
    EXPECT_EQ(data.ListPlayers[1].Jersey, -1);
    ASSERT_EQ(data.ListTeams.size(), 1u);
    EXPECT_EQ(data.ListTeams[0].Name, "Tides");
    EXPECT_EQ(data.ListTeams[0].Color, "#204060");
}

} // namespace
} // namespace xb
