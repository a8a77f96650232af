// The save's achievements: unlocked once, refused in saves that may not earn
// them, a completed category's experience paid once and stored with the list
// that earned it, and the shipped catalogue.

#include "franchise/AchievementsEngine.h"

#include "franchise/SlotFixture.h"
#include "model/JsonConverter.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/DataContainer.h"

#include <functional>
#include <set>

namespace xb {
namespace {

// The id doubles as the name, which leaves the category and the experience as the values that
// matter to a test.
Achievement Entry(const std::string& id, AchievementCategory category, float xp) {
    Achievement achievement;
    achievement.Id = id;
    achievement.Name = id;
    achievement.Category = category;
    achievement.Xp = xp;
    return achievement;
}

// Runs the engine on a catalogue of four entries over a save slot. UnlockAchievement takes a
// position in that catalogue, so 0 to 2 are the BASICS entries and 3 is the lone CHAMPIONSHIP one.
// Its last argument asks for the list to be saved at once.
class AchievementsEngineTest : public test::SlotTest {
protected:
    AchievementsEngineTest() {
        catalogue->ListAchievements = {Entry("win", AchievementCategory::BASICS, 0.4f),
                                       Entry("trade", AchievementCategory::BASICS, 0.4f),
                                       Entry("draft", AchievementCategory::BASICS, 0.4f),
                                       Entry("cup", AchievementCategory::CHAMPIONSHIP, 3.0f)};
        // A default config may earn achievements; the refusal test changes one setting at a time
        // from this state.
        season.SeasonConfig = std::make_shared<SeasonConfig>();
        engine.Init(catalogue);
    }

    // A new process reading the same slot.
    void Restart() { engine.Init(catalogue); }

    std::shared_ptr<Achievements> catalogue = std::make_shared<Achievements>();
    BaseballSeason season;
    AchievementsEngine engine{DataContainer::Instance().FranchiseHost()};
};

TEST_F(AchievementsEngineTest, AnAchievementUnlocksOnceAndIsQueuedOnce) {
    EXPECT_TRUE(engine.UnlockAchievement(season, 0, true));
    EXPECT_FALSE(engine.UnlockAchievement(season, 0, true));
    EXPECT_EQ(engine.ListAchievementsToUnlock, std::vector<std::string>{"win"});
    EXPECT_TRUE(engine.HasUnlockedAchievement("win"));
    // Taking an entry removes it from the queue, so the second call has nothing to return.
    ASSERT_NE(engine.TakeNextToAnnounce(), nullptr);
    EXPECT_EQ(engine.TakeNextToAnnounce(), nullptr);
    Restart();
    EXPECT_EQ(engine.GetListUnlockedAchievements(), std::vector<std::string>{"win"});
    // Loading a stored unlock does not queue it for announcement again.
    EXPECT_TRUE(engine.ListAchievementsToUnlock.empty());
}

TEST_F(AchievementsEngineTest, ACompletedCategoryPaysItsTruncatedSumOnceWithTheListStoredBesideIt) {
    EXPECT_EQ(engine.GetPlayerXp(), 1);
    // These unlocks pass false, so any storing seen after the restart must come from the grant
    // itself.
    engine.UnlockAchievement(season, 0, false);
    engine.UnlockAchievement(season, 1, false);
    EXPECT_EQ(engine.GetPlayerXp(), 1);
    engine.UnlockAchievement(season, 2, false);
    EXPECT_EQ(engine.GetPlayerXp(), 2) << "0.4 three times is 1.2, truncated to 1, on top of level 1";

    // The grant was stored with the whole list although no caller saved it, so
    // after a reload the last unlock cannot pay the category again.
    Restart();
    EXPECT_EQ(engine.GetListUnlockedAchievements().size(), 3u);
    // The third entry is refused because the reloaded list already holds it. Had the experience
    // been stored without the list, this unlock would complete the category a second time and
    // raise the total to 3.
    EXPECT_FALSE(engine.UnlockAchievement(season, 2, true));
    EXPECT_EQ(engine.GetPlayerXp(), 2);

    // Its 3 points are added to the 2 already held.
    engine.UnlockAchievement(season, 3, false);
    EXPECT_EQ(engine.GetPlayerXp(), 5) << "a category of one pays at once";
}

TEST_F(AchievementsEngineTest, AnUnlockWithoutSaveAndWithoutGrantIsLostOnRestart) {
    // BASICS still lacks two entries, so this unlock completes nothing and no grant stores the
    // list on its behalf.
    engine.UnlockAchievement(season, 1, false);
    Restart();
    EXPECT_TRUE(engine.GetListUnlockedAchievements().empty());
    engine.UnlockAchievement(season, 1, false);
    // The same unlock now survives, because the explicit save writes the list before the engine is
    // initialised again.
    engine.SaveAchievements();
    Restart();
    EXPECT_TRUE(engine.HasUnlockedAchievement("trade"));
}

TEST_F(AchievementsEngineTest, SavesThatMayNotEarnAchievementsUnlockNothing) {
    // Each row changes a single setting, which shows that any one of them is enough to refuse.
    // CanPlayMpMode is the one that disqualifies when false.
    const std::vector<std::pair<const char*, std::function<void(SeasonConfig&)>>> cases = {
        {"scenario", [](SeasonConfig& c) { c.ScenarioId = "REBUILD"; }},
        {"franchise player", [](SeasonConfig& c) { c.IsMyFranchisePlayerMode = true; }},
        {"modded", [](SeasonConfig& c) { c.IsModdedConfig = true; }},
        {"offline only", [](SeasonConfig& c) { c.CanPlayMpMode = false; }},
        {"god mode", [](SeasonConfig& c) { c.IsGodMode = true; }},
    };
    for (const auto& [name, configure] : cases) {
        SCOPED_TRACE(name);
        // A new config for each row keeps the previous row's setting from causing the refusal.
        season.SeasonConfig = std::make_shared<SeasonConfig>();
        configure(*season.SeasonConfig);
        EXPECT_FALSE(AchievementsEngine::CanUnlockAchievementsInSave(season));
        // Index 3 matters most here: it would complete its category and pay at once if it got
        // through.
        for (int index = 0; index < 4; ++index)
            EXPECT_FALSE(engine.UnlockAchievement(season, index, true));
    }
    // Checked after all the rows, so a single unlock leaking from any of them would show in the
    // list, the queue or the experience.
    EXPECT_TRUE(engine.GetListUnlockedAchievements().empty());
    EXPECT_TRUE(engine.ListAchievementsToUnlock.empty());
    EXPECT_EQ(engine.GetPlayerXp(), 1);
}

TEST_F(AchievementsEngineTest, AnIndexOutsideTheCatalogueIsRefused) {
    // Four entries make 0 to 3 the valid range, so 4 is the first index past the end.
    EXPECT_FALSE(engine.UnlockAchievement(season, 4, true));
    EXPECT_FALSE(engine.UnlockAchievement(season, -1, true));
    EXPECT_TRUE(engine.GetListUnlockedAchievements().empty());
    // Without a catalogue even index 0 is refused, and the call must return false instead of
    // reading an entry.
    engine.Init(nullptr);
    EXPECT_FALSE(engine.UnlockAchievement(season, 0, true));
}

TEST(AchievementsCatalogue, TheShippedCatalogueCoversEveryIndexTheGameUnlocks) {
    // This test has no fixture, so it must set the resource root itself before the catalogue is
    // read.
    Resources::SetRoot(test::AssetsDir());
    const auto catalogue = JsonConverter::FromResFile<Achievements>(Achievements::RESOURCE_PATH);
    // At least 56 entries keep indexes 0 to 55 valid. More may be added at the end, but removing
    // or reordering entries changes what an index unlocks.
    ASSERT_GE(catalogue.ListAchievements.size(), 56u);
    std::set<std::string> ids;
    for (const auto& achievement : catalogue.ListAchievements) {
        // The insert reports false for an id already present. Unlocks are kept by id, so two
        // entries sharing one could not be told apart.
        EXPECT_TRUE(ids.insert(achievement.Id).second) << achievement.Id;
        EXPECT_FALSE(achievement.Name.empty()) << achievement.Id;
        EXPECT_FALSE(achievement.Description.empty()) << achievement.Id;
        EXPECT_GT(achievement.Xp, 0.0f) << achievement.Id;
        // Catches a category number in the file that lies above EDITION_21.
        EXPECT_LE(static_cast<int>(achievement.Category), static_cast<int>(AchievementCategory::EDITION_21));
    }
}

} // namespace
} // namespace xb
