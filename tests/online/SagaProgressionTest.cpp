// Saga series and maps: stars by series score, the run that ends on a lost
// series or on the last level, the next map's unlock, and the rewards a won
// series pays into the wallet.

#include "model/GlobalPlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/SagaProgression.h"
#include "online/saga/EconomicsEngine.h"
#include "online/saga/MpSagaMaps.h"
#include "online/saga/SagaSeries.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// Plays "W"/"L" games on the current level of a fresh run on map 0, level `level`.
SagaProgression Played(const std::string& games, bool isBestofSeven, bool isLastLevel, int level = 0) {
    // StartMap comes first and the level id is then overwritten, so a run can begin on any level.
    // Both flags apply to each game in the string. The string should stop at the deciding game,
    // because a won series moves on and further games would count for the next level.
    SagaProgression progression;
    progression.StartMap(0);
    progression.CurrentSagaMapLevelId = level;
    for (const char game : games)
        progression.OnGamePlayed(game == 'W', isBestofSeven, isLastLevel);
    return progression;
}

TEST(SagaProgressionTest, AWonSeriesEarnsStarsByMarginAndMovesOn) {
    struct Case {
        const char* games;
        bool bestOfSeven;
        int stars;
    };
    // Stars follow the margin and stop at three: WWW is 3-0 for three, WWLW 3-1 for two, LWLWW 3-2
    // for one. In a best of seven both 4-0 and 4-1 give three stars, 4-2 gives two and 4-3 gives
    // one.
    const Case cases[] = {
        {"WWW", false, 3}, {"WWLW", false, 2}, {"LWLWW", false, 1},
        {"WWWW", true, 3}, {"WLWWW", true, 3}, {"WWLLWW", true, 2}, {"LLLWWWW", true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.games);
        const auto progression = Played(c.games, c.bestOfSeven, false);
        EXPECT_EQ(progression.MapSagaIdAndStars.at(0), std::vector<std::int32_t>{c.stars});
        EXPECT_EQ(progression.CurrentSagaMapId, 0);
        EXPECT_EQ(progression.CurrentSagaMapLevelId, 1);
        // Win and loss counts do not go below zero, so a sum of 0 shows that both were reset for
        // the next series.
        EXPECT_EQ(progression.CurrentSeriesWins + progression.CurrentSeriesLoses, 0);
    }
    // Only 7 plays best of seven: a longer series is decided at three.
    EXPECT_EQ(Played("WWW", false, false).CurrentSagaMapLevelId, 1);
    // Four wins are needed here, so the series is still open and its three wins stay on the
    // counter.
    EXPECT_EQ(Played("WWW", true, false).CurrentSeriesWins, 3);
}

TEST(SagaProgressionTest, ALostSeriesEndsTheRunAndKeepsEarlierStars) {
    SagaProgression progression = Played("WWW", false, false);
    // These games fall on level 1, since the first series was won. One win and three losses decide
    // a best of five.
    for (const char game : std::string("WLLL"))
        progression.OnGamePlayed(game == 'W', false, false);
    // Both ids at -1 mean that no run is active.
    EXPECT_EQ(progression.CurrentSagaMapId, -1);
    EXPECT_EQ(progression.CurrentSagaMapLevelId, -1);
    EXPECT_EQ(progression.CurrentSeriesWins + progression.CurrentSeriesLoses, 0);
    // The lost level adds no entry, so the list still holds only the three stars of level 0.
    EXPECT_EQ(progression.MapSagaIdAndStars.at(0), std::vector<std::int32_t>{3});
    EXPECT_EQ(progression.CurrentSagaMapProgression, 0);
}

TEST(SagaProgressionTest, AReplayNeverLowersStarsAndTheListReachesTheLevel) {
    SagaProgression progression = Played("LWLWW", false, false);
    // The win moved the run on to level 1; starting the map again brings it back to level 0, so
    // that the same entry is played for.
    progression.StartMap(0);
    for (const char game : std::string("WWW"))
        progression.OnGamePlayed(game == 'W', false, false);
    EXPECT_EQ(progression.MapSagaIdAndStars.at(0)[0], 3);
    progression.StartMap(0);
    // A 3-2 win is worth one star, which must not replace the three already earned.
    for (const char game : std::string("LWLWW"))
        progression.OnGamePlayed(game == 'W', false, false);
    EXPECT_EQ(progression.MapSagaIdAndStars.at(0)[0], 3);
    // A level whose list is short of it (stars of an older build) lands at its own index.
    const auto jumped = Played("WWW", false, false, 3);
    // Winning level 3 first fills the places of levels 0 to 2 with zeros, so that the index in the
    // list stays the level id.
    EXPECT_EQ(jumped.MapSagaIdAndStars.at(0), (std::vector<std::int32_t>{0, 0, 0, 3}));
    EXPECT_EQ(jumped.GetMapStars(0), 3);
    // A map without an entry counts as 0 stars and does not throw.
    EXPECT_EQ(jumped.GetMapStars(5), 0);
}

TEST(SagaProgressionTest, TheLastLevelCompletesTheMapAndUnlocksTheNext) {
    GlobalPlayerProfile profile;
    MpSagaMap first, second;
    first.Id = 0;
    second.Id = 1;
    // The first map is open to a fresh profile, while map 1 opens once the progression reaches 1.
    EXPECT_TRUE(first.IsUnlocked(profile));
    EXPECT_FALSE(second.IsUnlocked(profile));
    profile.SagaProgression = Played("WWWW", true, true);
    EXPECT_EQ(profile.SagaProgression.CurrentSagaMapId, -1);
    EXPECT_EQ(profile.SagaProgression.CurrentSagaMapProgression, 1);
    EXPECT_TRUE(second.IsUnlocked(profile));

    SagaProgression further;
    // The progression is already beyond map 2, so completing that map again must leave the 5 as it
    // is.
    further.CurrentSagaMapProgression = 5;
    further.StartMap(2);
    for (int i = 0; i < 3; ++i)
        further.OnGamePlayed(true, false, true);
    EXPECT_EQ(further.CurrentSagaMapProgression, 5) << "never lowered";
    EXPECT_EQ(further.ToString(), "Current map: -1 and level -1 with progression 5");
}

class SagaRewardsTest : public ::testing::Test {
protected:
    SagaRewardsTest() {
        saver->Init();
        previousSaver = hub.DataSaver;
        hub.DataSaver = saver;
        map.Id = 0;
        map.LevelReward = 100;
        map.BossReward = 600;
        // Level 0 is a best of five and level 1 a best of seven. Being last in the list, level 1
        // is the one that completes the map and pays the boss reward.
        for (int id = 0; id < 2; ++id) {
            MpSagaMapLevel level;
            level.Id = id;
            level.BestofSeries = id == 1 ? 7 : 5;
            map.ListLevels.push_back(level);
        }
        progression.StartMap(0);
    }
    // The saver writes into the temporary folder, so its pending work ends before the folder is
    // removed with the other members.
    ~SagaRewardsTest() override {
        saver->WaitForPendingSaves();
        hub.DataSaver = previousSaver;
    }
    // Returns the outcome of the last game only, so the string should end on the game under test.
    // The progression is kept between calls, which lets a series be split over several of them.
    // The level argument must match the level the progression stands on.
    SagaGameOutcome PlayLevel(int level, const std::string& games) {
        SagaGameOutcome outcome;
        for (const char game : games)
            outcome = SagaSeries::RecordGame(progression, map, map.ListLevels[level], game == 'W', economics);
        return outcome;
    }

    DataContainer& hub = DataContainer::Instance();
    test::TempDir folder;
    std::shared_ptr<WorkerPool> pool = std::make_shared<WorkerPool>(1);
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>(folder.Path(), pool);
    std::shared_ptr<IDataSaver> previousSaver;
    EconomicsEngine economics{InventoryItemDefinitions{}};
    MpSagaMap map;
    SagaProgression progression;
};

TEST_F(SagaRewardsTest, ASeriesPaysTheLevelThenTheBossReward) {
    const auto running = PlayLevel(0, "WW");
    EXPECT_EQ(running.series, SagaGameOutcome::Series::Running);
    // Continues the 2-0 from above: a loss and a win make it 3-1, hence the margin of 2.
    const auto won = PlayLevel(0, "LW");
    EXPECT_EQ(won.series, SagaGameOutcome::Series::Won);
    EXPECT_EQ(won.Margin(), 2);
    EXPECT_EQ(won.reward, 100);
    EXPECT_FALSE(won.isMapCompleted);
    const auto boss = PlayLevel(1, "WWWW");
    EXPECT_TRUE(boss.isMapCompleted);
    EXPECT_EQ(boss.Margin(), 4);
    EXPECT_EQ(boss.reward, 600);
    // 100 for the level and 600 for the boss; the next line expects the same 700 from the store,
    // so the rewards were saved too.
    EXPECT_EQ(economics.GetCurrencyAmount("ST"), 700);
    EXPECT_EQ(saver->Load<Wallet>(EconomicsEngine::PREFS_WALLET, false)->GetCurrencyAmount("ST"), 700);
    EXPECT_EQ(progression.CurrentSagaMapProgression, 1);
}

TEST_F(SagaRewardsTest, ALostSeriesPaysNothing) {
    const auto lost = PlayLevel(0, "WLLL");
    EXPECT_EQ(lost.series, SagaGameOutcome::Series::Lost);
    EXPECT_EQ(lost.reward, 0);
    EXPECT_EQ(economics.GetCurrencyAmount("ST"), 0);
}

TEST_F(SagaRewardsTest, DropsFollowTheLevelsChance) {
    MpSagaMapLevel level;
    level.CanDropReward = true;
    // With a single id to drop, the count of "reset" in the wallet can be compared directly with
    // the number of drops.
    level.ListItemsIdToDrop = {"reset"};
    // A fixed seed makes the draws the same on each run.
    RandomExtension::Seed(7);
    int drops = 0;
    level.ProbabilityToDropReward = 0;
    for (int i = 0; i < 60; ++i)
        drops += SagaSeries::GiveSagaReward(level, 1, economics) ? 1 : 0;
    EXPECT_EQ(drops, 0);
    level.ProbabilityToDropReward = 100;
    for (int i = 0; i < 60; ++i)
        drops += SagaSeries::GiveSagaReward(level, 1, economics) ? 1 : 0;
    // The bound leaves some room below the 60 calls and does not demand a drop from each.
    EXPECT_GT(drops, 50);
    EXPECT_EQ(economics.GetItemsCount("reset"), drops);
    level.ListItemsIdToDrop.clear();
    // With nothing to drop there is no drop, even at a chance of 100.
    EXPECT_FALSE(SagaSeries::GiveSagaReward(level, 1, economics));
    // The currency is paid whether or not an item drops: 60 calls, 60 more and the last one, at 1
    // token each, make 121.
    EXPECT_EQ(economics.GetCurrencyAmount("ST"), 121);
}

} // namespace
} // namespace xb
