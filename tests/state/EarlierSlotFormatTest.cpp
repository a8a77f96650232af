// A slot the store wrote before its commits went through a journal: record
// files and the empty marker its last commit left. It opens as it was saved,
// and plays on with the journal.

#include "store/SaveStoreFixture.h"
#include "model/GameSaveMetadata.h"
#include "model/PlayerProfile.h"
#include "state/GameSaveCatalogue.h"
#include "store/SlotChanges.h"

#include <gtest/gtest.h>
#include <mutex>

namespace xb::test {
namespace {

namespace fs = std::filesystem;

// The one entry of the fixture's stored list must carry this id, and the same id selects the slot
// whose records are loaded.
const std::string FIXTURE_SLOT = "7a1b2c3d-4e5f-4061-8273-94a5b6c7d8e9";
const std::string FIXTURE_DAY = "PREFS_GAMEDAY1d2e3f40-5a6b-4c7d-8e9f-000000000012";

TEST(EarlierSlotFormat, ASlotSavedBeforeTheJournalOpensAndPlaysOn) {
    TempDir temp;
    // The test saves and deletes in the folder, so it works on a copy and the fixture stays as it
    // was stored.
    fs::copy(fs::path(XB_TEST_SOURCE_DIR) / "state/Fixtures/slot-before-journal", temp.Path(),
             fs::copy_options::recursive);
    const auto pool = std::make_shared<WorkerPool>(1);
    {
        DataSaver saver(temp.Path(), pool);
        saver.Init();
        // The list is read before a game is selected, while the slot's own records are loaded
        // after SetCurrentGameId.
        const auto saves = saver.Load<std::vector<GameSaveMetadata>>("PREFS_GAME_SAVES", false);
        ASSERT_TRUE(saves);
        ASSERT_EQ(saves->size(), 1u);
        EXPECT_EQ(saves->front().GameId, FIXTURE_SLOT);
        EXPECT_EQ(saves->front().SeasonDay, 13);
        std::mutex listMutex;
        EXPECT_EQ(GameSaveCatalogue(saver, listMutex).GetListGameSaves(), *saves)
            << "a slot without a summary of its own is listed as the stored list has it";
        saver.SetCurrentGameId(FIXTURE_SLOT);
        const auto profile = saver.Load<PlayerProfile>("PREFS_PLAYER");
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->TeamId, "T7");
        EXPECT_EQ(profile->SeasonsCount, 3);
        EXPECT_EQ(*saver.Load<std::string>("PREFS_SEASON"), "season of day 13");
        EXPECT_EQ(*saver.Load<std::string>(FIXTURE_DAY), "games of day 12");
        // The soft restore swaps the season record for an earlier one: day 13 was loaded just
        // above and day 12 is found after it, with no save in between.
        saver.TrySoftRestoreSeason();
        EXPECT_EQ(*saver.Load<std::string>("PREFS_SEASON"), "season of day 12");

        // The save and the deletion are gathered here and stored together by Commit.
        SlotChanges changes(saver);
        saver.Save("PREFS_SEASON", std::make_shared<std::string>("season of day 14"));
        saver.Delete(FIXTURE_DAY);
        changes.Commit();
    }
    // The first saver is gone by now, so everything this one loads has to come from the folder.
    DataSaver reopened(temp.Path(), pool);
    reopened.Init();
    reopened.SetCurrentGameId(FIXTURE_SLOT);
    EXPECT_EQ(*reopened.Load<std::string>("PREFS_SEASON"), "season of day 14");
    // The status is asked for, so the deleted day has to be reported as missing and not just come
    // back empty.
    EXPECT_EQ(reopened.TryLoad<std::string>(FIXTURE_DAY).status, LoadStatus::Missing);
    EXPECT_EQ(reopened.Load<PlayerProfile>("PREFS_PLAYER")->TeamId, "T7");
}

} // namespace
} // namespace xb::test
