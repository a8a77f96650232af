// A record saved again unchanged is not written again, while whatever happened
// to its file since (a deletion, damage, a restore, another adapter's write)
// still gets the record written.

#include "SaveStoreFixture.h"
#include "TestRecords.h"

#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace xb::test {
namespace {

namespace fs = std::filesystem;

class RepeatedSaveTest : public SaveStoreTest {
protected:
    // Every write puts a new file in place, so a file keeps its inode only while
    // nothing writes it.
    static ino_t InodeOf(const fs::path& path) {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
    }
    fs::path RecordPath(const std::string& key) const { return SlotFolder() / (key + ".binary"); }

    int LevelOf(const std::string& key) {
        const auto loaded = saver.TryLoad<Prospect>(key);
        return loaded.IsOk() ? loaded.record->level : -1;
    }
};

TEST_F(RepeatedSaveTest, TheSameRecordAgainLeavesItsFileAloneAndAnotherReplacesIt) {
    const auto first = Make(MakeProspect("Ilya Brandt", 40));
    saver.Save("PREFS_PLAYER", first);
    saver.WaitForPendingSaves();
    const ino_t written = InodeOf(RecordPath("PREFS_PLAYER"));

    saver.Save("PREFS_PLAYER", Make(MakeProspect("Ilya Brandt", 40)));
    saver.SaveAsync("PREFS_PLAYER", first).get();
    saver.WaitForPendingSaves();
    EXPECT_EQ(InodeOf(RecordPath("PREFS_PLAYER")), written);

    auto changed = Make(MakeProspect("Ilya Brandt", 40));
    changed->level = 7;
    saver.Save("PREFS_PLAYER", changed);
    saver.WaitForPendingSaves();
    EXPECT_NE(InodeOf(RecordPath("PREFS_PLAYER")), written);
    EXPECT_EQ(LevelOf("PREFS_PLAYER"), 7);
}

TEST_F(RepeatedSaveTest, WhateverBefellTheFileTheSameRecordIsWrittenAgain) {
    auto record = [](int level) {
        auto prospect = Make(MakeProspect("Nadia Voss", 30));
        prospect->level = level;
        return prospect;
    };
    struct Case {
        std::string name;
        std::string key;
        // Leaves the key's file other than the store last wrote it, after the
        // store has written level 2.
        std::function<void()> befall;
    };
    const std::vector<Case> cases = {
        {"deleted behind the store's back", "PREFS_PLAYER", [&] { fs::remove(RecordPath("PREFS_PLAYER")); }},
        {"damaged in place", "PREFS_PLAYER", [&] { WriteBytes(RecordPath("PREFS_PLAYER"), "damaged"); }},
        {"deleted through the store", "PREFS_PLAYER", [&] { saver.Delete("PREFS_PLAYER"); }},
        {"written by another adapter", "PREFS_PLAYER",
         [&] {
             DataSaver other(temp.Path(), pool);
             other.SetCurrentGameId(SLOT_A);
             other.Save("PREFS_PLAYER", record(9));
         }},
        {"the season's previous version put back", "PREFS_SEASON",
         [&] {
             saver.Save("PREFS_SEASON", record(3));
             saver.Save("PREFS_SEASON", record(2));
             saver.TrySoftRestoreSeason();
         }},
        {"the slot's backup put back", "PREFS_PLAYER",
         [&] {
             saver.Save("PREFS_PLAYER", record(3));
             saver.CopySaveFolder();
             saver.Save("PREFS_PLAYER", record(2));
             saver.RestoreSaveFolder();
         }},
        {"the game days purged", "PREFS_GAMEDAY" + GAME_DAY_ID, [&] { saver.DeleteAllGameDays(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        saver.Save(c.key, record(2));
        // In place under its name, where anything may befall it.
        saver.WaitForPendingSaves();
        c.befall();
        ASSERT_NE(LevelOf(c.key), 2);

        saver.Save(c.key, record(2));
        EXPECT_EQ(LevelOf(c.key), 2);
        saver.Delete(c.key);
    }
}

} // namespace
} // namespace xb::test
