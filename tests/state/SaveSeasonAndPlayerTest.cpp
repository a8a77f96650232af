/*
 * Checks what a save of season and profile leaves on disk: the season, the profile, the slot's
 * entry in the list of saves and, when asked, the game days. The tests change the season in
 * memory, save it, then compare the stored files or read the season back after a restart. The
 * hub's sport decides whether a season is accepted at all, and the hub's current slot decides the
 * folder it goes to.
 */
#include "ControllerFixture.h"
#include "model/GameSaveMetadata.h"

namespace xb::test {
namespace {

class SaveSeasonAndPlayerTest : public ControllerTest {
protected:
    // The order matters: pending writes are finished first, then the restart drops the season held
    // in memory, so GetSeason has to read the files.
    std::shared_ptr<BaseballSeason> ReloadedSeason() {
        saver->WaitForPendingSaves();
        store->RestartGame();
        return store->GetSeason();
    }
    // Each game day has a file of its own, named by its id; the tests follow the first one.
    std::filesystem::path GameDayFile() const {
        return SlotFolder() / (DataContainer::PREFS_GAMEDAY + season->ListGamedaysIds.front() + ".binary");
    }
};

TEST_F(SaveSeasonAndPlayerTest, SavesTheSeasonTheProfileAndTheSlotRecord) {
    season->CurrentDay = 5;
    Profile().SeasonsCount = 3;

    VornEngine::SaveSeasonAndPlayer(season, true);

    EXPECT_EQ(ReloadedSeason()->CurrentDay, 5);
    hub.RestartGame();
    EXPECT_EQ(hub.GetPlayer()->SeasonsCount, 3);
    const auto saves = hub.GetListGameSaves();
    ASSERT_TRUE(saves);
    EXPECT_EQ(saves->front().SeasonDay, 5);
    EXPECT_EQ(saves->front().SeasonsCount, 3);
}

// Racing has no league of its own and saves as baseball; every other sport
// refuses a baseball season.
TEST_F(SaveSeasonAndPlayerTest, ABaseballSeasonSavesUnderBaseballAndRacingOnly) {
    const std::vector<std::pair<GameType, bool>> cases = {{GameType::Baseball, true},
                                                          {GameType::Racing, true},
                                                          {GameType::Basketball, false},
                                                          {GameType::Football, false},
                                                          {GameType::Hockey, false},
                                                          {GameType::Soccer, false}};
    for (const auto& [type, saves] : cases) {
        const auto before = StoredFiles();
        // The day moves on before each save so that its bytes differ from the last. Unchanged
        // files then mean a refusal and not a save of the same content.
        ++season->CurrentDay;
        hub.Type = type;
        if (saves) {
            VornEngine::SaveSeasonAndPlayer(season, false);
            const auto afterSave = StoredFiles();
            EXPECT_NE(afterSave, before);
            ++season->CurrentDay;
            VornEngine::SaveSeasonAndPlayerAsync(season, false).get();
            EXPECT_NE(StoredFiles(), afterSave);
        } else {
            EXPECT_THROW(VornEngine::SaveSeasonAndPlayer(season, false), std::logic_error);
            // The call itself does not throw. The refusal is kept in the future and comes out of
            // get().
            const auto task = VornEngine::SaveSeasonAndPlayerAsync(season, false);
            EXPECT_THROW(task.get(), std::logic_error);
            EXPECT_EQ(StoredFiles(), before);
        }
    }
    // The loop ends with the hub on soccer, a sport that refuses this season.
    hub.Type = GameType::Baseball;
}

TEST_F(SaveSeasonAndPlayerTest, StoresGameDaysOnlyWhenAsked) {
    // An unfinished write could still change the file after it was read for comparison.
    saver->WaitForPendingSaves();
    const std::string dayBefore = ReadBytes(GameDayFile());
    // Changes the day in memory only, so the file differs as soon as the day is stored again.
    season->CurrentGameDay()->listGameScores.front()->homeTeamScore = 7;

    VornEngine::SaveSeasonAndPlayer(season, false);
    saver->WaitForPendingSaves();
    EXPECT_EQ(ReadBytes(GameDayFile()), dayBefore);

    VornEngine::SaveSeasonAndPlayer(season, true);
    saver->WaitForPendingSaves();
    EXPECT_NE(ReadBytes(GameDayFile()), dayBefore);
}

TEST_F(SaveSeasonAndPlayerTest, ASlotMissingFromTheListStillGetsItsSeasonAndProfile) {
    // The list is compared as a whole, so neither a new entry nor a changed one goes unnoticed.
    const auto listBefore = StoredFiles().at("XB21/Save/PREFS_GAME_SAVES.binary");
    // The last slot is the one the save refreshes.
    hub.SetGameSaveId(SLOT_B);

    VornEngine::SaveSeasonAndPlayer(season, false);

    const auto files = StoredFiles();
    EXPECT_TRUE(files.contains("XB21/Save_" + SLOT_B + "/PREFS_SEASON.binary"));
    EXPECT_TRUE(files.contains("XB21/Save_" + SLOT_B + "/PREFS_PLAYER.binary"));
    EXPECT_EQ(files.at("XB21/Save/PREFS_GAME_SAVES.binary"), listBefore);
}

TEST_F(SaveSeasonAndPlayerTest, TheBackgroundSaveWritesTheSeasonAsItWasWhenAsked) {
    season->CurrentDay = 4;

    const auto task = VornEngine::SaveSeasonAndPlayerAsync(season, true);
    // Changes the season while the task may still be running. The stored season and the slot's
    // entry must both say 4, the day at the time of the call.
    season->CurrentDay = 6;
    task.get();

    EXPECT_EQ(ReloadedSeason()->CurrentDay, 4);
    const auto saves = hub.GetListGameSaves();
    EXPECT_EQ(saves->front().SeasonDay, 4);
}

} // namespace
} // namespace xb::test
