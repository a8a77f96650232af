#include "SaveStoreFixture.h"
#include "store/DurableFiles.h"
#include "store/RecordCodec.h"
#include "store/RecordFile.h"
#include "store/SaveManager.h"
#include "store/SlotChanges.h"
#include "store/SlotCommit.h"

#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

namespace xb::test {
namespace {

namespace fs = std::filesystem;

const std::string DAY_1 = "PREFS_GAMEDAY1d2e3f40-5a6b-4c7d-8e9f-000000000001";
const std::string DAY_2 = "PREFS_GAMEDAY1d2e3f40-5a6b-4c7d-8e9f-000000000002";

class SlotChangesTest : public SaveStoreTest {
protected:
    std::string StoredText(const std::string& key) {
        const auto record = saver.Load<std::string>(key);
        return record ? *record : "(none)";
    }
    // The records of the slot under their own names: what a load would find.
    std::vector<std::string> SlotFiles() const {
        auto names = FilesIn(SlotFolder());
        std::erase_if(names, [](const std::string& name) { return name.starts_with("."); });
        return names;
    }
    // What a commit writes under pending names or marks itself with, beside the records.
    std::vector<std::string> CommitFiles() const {
        auto names = FilesIn(SlotFolder());
        std::erase_if(names, [](const std::string& name) { return !name.starts_with("."); });
        return names;
    }

    // A commit file naming `written` and `removed`, with pending files for `written`,
    // as a crash right after an earlier version's commit leaves them: that
    // version left no journal.
    void LeaveCommitted(const std::string& generation, const std::vector<std::pair<std::string, std::string>>& written,
                        const std::vector<std::string>& removed) {
        saver.WaitForPendingSaves();
        std::string journal = "XB21 commit 2\n";
        for (const auto& [key, text] : written) {
            const std::string pending = ".pending-" + generation + "-" + key + ".binary";
            WriteBytes(SlotFolder() / pending, RecordCodec::Encode(std::make_shared<std::string>(text)));
            journal += "W " + key + " " + pending + "\n";
        }
        for (const auto& key : removed)
            journal += "D " + key + "\n";
        WriteBytes(SlotFolder() / ".commit", RecordFile::Wrap(journal));
    }
};

TEST_F(SlotChangesTest, HeldWritesReachTheDiskTogetherAtCommit) {
    saver.Save("PREFS_SEASON", Make<std::string>("day 1"));
    saver.Save(DAY_1, Make<std::string>("first day"));
    const auto before = SlotFiles();
    {
        SlotChanges changes(saver);
        saver.Save("PREFS_SEASON", Make<std::string>("day 2"));
        saver.SaveAsync("PREFS_PLAYER", Make<std::string>("profile of day 2")).get();
        saver.Delete(DAY_1);
        saver.Save("GLOBAL_NOTE", Make<std::string>("not held"), false);
        // Loads see the held changes; the disk and other keys do not.
        EXPECT_EQ(StoredText("PREFS_SEASON"), "day 2");
        EXPECT_EQ(StoredText(DAY_1), "(none)");
        EXPECT_EQ(SlotFiles(), before);
        // Held writes wait in memory, so a record saved again is written once.
        EXPECT_TRUE(CommitFiles().empty());
        EXPECT_EQ(*saver.Load<std::string>("GLOBAL_NOTE", false), "not held");
        changes.Commit();
    }
    saver.WaitForPendingSaves();
    EXPECT_EQ(FilesIn(SlotFolder()), (std::vector<std::string>{"PREFS_PLAYER.binary", "PREFS_SEASON.binary",
                                                              "PREFS_SEASON.binary.tmp.vknbk"}));
    const auto fresh = StartAgain();
    EXPECT_EQ(*fresh->Load<std::string>("PREFS_SEASON"), "day 2");
    EXPECT_EQ(*fresh->Load<std::string>("PREFS_PLAYER"), "profile of day 2");
    // The season's version before the commit is kept, as by a single save.
    fresh->TrySoftRestoreSeason();
    EXPECT_EQ(*fresh->Load<std::string>("PREFS_SEASON"), "day 1");
}

TEST_F(SlotChangesTest, ChangesLeftWithoutCommitAreDropped) {
    saver.Save("PREFS_SEASON", Make<std::string>("kept"));
    {
        SlotChanges changes(saver);
        saver.Save("PREFS_SEASON", Make<std::string>("dropped"));
        saver.Save("PREFS_SEASON", Make<std::string>("dropped again"));
        saver.Save(DAY_1, Make<std::string>("dropped"));
        saver.SaveAsync(DAY_2, Make<std::string>("dropped")).get();
    }
    EXPECT_EQ(StoredText("PREFS_SEASON"), "kept");
    // Nothing of them waits in the folder either.
    saver.WaitForPendingSaves();
    EXPECT_EQ(FilesIn(SlotFolder()), std::vector<std::string>{"PREFS_SEASON.binary"});
}

TEST_F(SlotChangesTest, InnerChangesJoinTheOuterOnes) {
    {
        SlotChanges outer(saver);
        {
            SlotChanges inner(saver);
            saver.Save("PREFS_SEASON", Make<std::string>("inner"));
            inner.Commit();
        }
        EXPECT_TRUE(SlotFiles().empty()) << "an inner commit stored before the outer one";
        saver.Save("PREFS_PLAYER", Make<std::string>("outer"));
        outer.Commit();
    }
    EXPECT_EQ(StoredText("PREFS_SEASON"), "inner");
    EXPECT_EQ(StoredText("PREFS_PLAYER"), "outer");

    // An inner part given up gives the whole up.
    SlotChanges outer(saver);
    {
        SlotChanges inner(saver);
        saver.Save("PREFS_SEASON", Make<std::string>("half done"));
    }
    EXPECT_THROW(outer.Commit(), std::logic_error);
    EXPECT_EQ(StoredText("PREFS_SEASON"), "inner");
    saver.WaitForPendingSaves();
    EXPECT_EQ(SlotFiles(), (std::vector<std::string>{"PREFS_PLAYER.binary", "PREFS_SEASON.binary"}));
    const auto commitFiles = CommitFiles();
    EXPECT_TRUE(std::none_of(commitFiles.begin(), commitFiles.end(), [](const std::string& name) {
        return name.starts_with(SlotCommit::PENDING_PREFIX);
    })) << "a pending file is left behind";
}

TEST_F(SlotChangesTest, PurgesWhileHeldDeleteAtCommitAndSpareLaterWrites) {
    saver.Save(DAY_1, Make<std::string>("old season"));
    saver.Save("quillo_abcdef1", Make<std::string>("old article"));
    SlotChanges changes(saver);
    saver.Save(DAY_2, Make<std::string>("written, then purged"));
    saver.DeleteAllGameDays();
    saver.DeleteAllQuilloArticles();
    const std::string newDay = "PREFS_GAMEDAY1d2e3f40-5a6b-4c7d-8e9f-000000000003";
    saver.Save(newDay, Make<std::string>("new season"));
    const auto listed = [] {
        auto keys = SaveManager::ListRecords("Save_" + SLOT_A, "");
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    // Nothing is stored before the commit: another start would still find the old records.
    EXPECT_EQ(listed(), (std::vector<std::string>{DAY_1, "quillo_abcdef1"}));
    changes.Commit();
    for (const auto& key : {DAY_1, DAY_2, std::string("quillo_abcdef1")})
        EXPECT_EQ(StoredText(key), "(none)") << key;
    EXPECT_EQ(StoredText(newDay), "new season");
    EXPECT_EQ(listed(), std::vector<std::string>{newDay});

    DataSaver restarted(temp.Path(), pool);
    restarted.Init();
    EXPECT_EQ(listed(), std::vector<std::string>{newDay});
    restarted.WaitForPendingSaves();
    EXPECT_EQ(FilesIn(SlotFolder()), std::vector<std::string>{newDay + ".binary"});
}

TEST_F(SlotChangesTest, SlotWideOperationsWaitForNoHeldChanges) {
    saver.Save("PREFS_SEASON", Make<std::string>("saved"));
    SlotChanges changes(saver);
    EXPECT_THROW(saver.CopySaveFolder(), std::logic_error);
    EXPECT_THROW(saver.RestoreSaveFolder(), std::logic_error);
    EXPECT_THROW(saver.TrySoftRestoreSeason(), std::logic_error);
    EXPECT_THROW(saver.SetCurrentGameId(SLOT_B), std::logic_error);
    EXPECT_THROW(saver.DeleteSaveFolder(SLOT_A), std::logic_error);
}

TEST_F(SlotChangesTest, WritesAfterAnAsynchronousCommitLandAfterIt) {
    for (int round = 0; round < 20; ++round) {
        SlotChanges changes(saver);
        saver.Save("PREFS_SEASON", Make<std::string>("committed " + std::to_string(round)));
        auto committed = changes.CommitAsync();
        saver.Save("PREFS_SEASON", Make<std::string>("later " + std::to_string(round)));
        committed.get();
        ASSERT_EQ(StoredText("PREFS_SEASON"), "later " + std::to_string(round));
    }
    saver.WaitForPendingSaves();
    const auto fresh = StartAgain();
    EXPECT_EQ(*fresh->Load<std::string>("PREFS_SEASON"), "later 19");
}

TEST_F(SlotChangesTest, StartFinishesACommitACrashInterrupted) {
    saver.Save("PREFS_SEASON", Make<std::string>("before"));
    saver.Save(DAY_1, Make<std::string>("old day"));
    // The crash came after the season was moved into place, before the rest.
    LeaveCommitted("5f0a", {{"PREFS_SEASON", "after"}, {"PREFS_PLAYER", "after"}}, {DAY_1});
    fs::rename(SlotFolder() / ".pending-5f0a-PREFS_SEASON.binary", SlotFolder() / "PREFS_SEASON.binary");
    saver.Init();
    EXPECT_EQ(StoredText("PREFS_SEASON"), "after");
    EXPECT_EQ(StoredText("PREFS_PLAYER"), "after");
    EXPECT_EQ(SlotFiles(), (std::vector<std::string>{"PREFS_PLAYER.binary", "PREFS_SEASON.binary"}));
}

// The marker names the pending files of its commit and of the one before, whose
// moves may not have reached the disk: both are finished, the older first, and
// a commit file, only ever written after them, last.
TEST_F(SlotChangesTest, StartFinishesTheCommitsAMarkerNames) {
    saver.Save("PREFS_SEASON", Make<std::string>("before"));
    const auto leave = [&](const std::string& id, const std::string& key, const std::string& text) {
        WriteBytes(SlotFolder() / (".pending-" + id + "-" + key + ".binary"),
                   RecordCodec::Encode(std::make_shared<std::string>(text)));
    };
    leave("5f0ax1", "PREFS_SEASON", "older");
    leave("5f0ax2", "PREFS_SEASON", "after");
    leave("5f0ax3", "PREFS_PLAYER", "after");
    leave("5f0ax4", DAY_1, "never committed");
    WriteBytes(SlotFolder() / ".committed-5f0a-1-2-3", "");
    LeaveCommitted("5f0b", {{"PREFS_SEASON", "latest"}}, {});
    saver.Init();
    EXPECT_EQ(StoredText("PREFS_SEASON"), "latest");
    EXPECT_EQ(StoredText("PREFS_PLAYER"), "after");
    EXPECT_EQ(FilesIn(SlotFolder()), (std::vector<std::string>{"PREFS_PLAYER.binary", "PREFS_SEASON.binary",
                                                               "PREFS_SEASON.binary.tmp.vknbk"}));
    saver.TrySoftRestoreSeason();
    EXPECT_EQ(StoredText("PREFS_SEASON"), "after");
}

// A record that cannot be moved into place (a folder stands in its way) fails
// the settle after its commit was made: the journal stays, and the change is
// finished once the way is clear, never half undone.
TEST_F(SlotChangesTest, ACommitMadeButNotPutInPlaceIsFinishedLater) {
    saver.Save("PREFS_PLAYER", Make<std::string>("before"));
    saver.Save(DAY_1, Make<std::string>("before"));
    saver.WaitForPendingSaves();
    fs::remove(SlotFolder() / "PREFS_PLAYER.binary");
    fs::create_directories(SlotFolder() / "PREFS_PLAYER.binary" / "in the way");
    {
        LogCapture quiet;
        SlotChanges changes(saver);
        saver.Save(DAY_1, Make<std::string>("after"));
        saver.Save("PREFS_PLAYER", Make<std::string>("after"));
        changes.Commit();
        EXPECT_EQ(StoredText("PREFS_PLAYER"), "after");
        EXPECT_ANY_THROW(saver.WaitForPendingSaves());
    }
    fs::remove_all(SlotFolder() / "PREFS_PLAYER.binary");
    saver.Init();
    EXPECT_EQ(StoredText(DAY_1), "after");
    EXPECT_EQ(StoredText("PREFS_PLAYER"), "after");
}

TEST_F(SlotChangesTest, StartDropsWhatAnUncommittedSaveLeft) {
    saver.Save("PREFS_SEASON", Make<std::string>("before"));
    saver.WaitForPendingSaves();
    WriteBytes(SlotFolder() / ".pending-77-PREFS_SEASON.binary",
               RecordCodec::Encode(std::make_shared<std::string>("never committed")));
    WriteBytes(SlotFolder() / ".commit.tmp", "half a commit file");
    saver.Init();
    EXPECT_EQ(StoredText("PREFS_SEASON"), "before");
    EXPECT_EQ(SlotFiles(), std::vector<std::string>{"PREFS_SEASON.binary"});
}

TEST_F(SlotChangesTest, ADamagedCommitFileIsDroppedWithItsPendingRecords) {
    saver.Save("PREFS_SEASON", Make<std::string>("before"));
    LeaveCommitted("42", {{"PREFS_SEASON", "after"}}, {});
    std::string journal = ReadBytes(SlotFolder() / ".commit");
    journal.back() ^= 0x20;
    WriteBytes(SlotFolder() / ".commit", journal);
    LogCapture log;
    saver.Init();
    EXPECT_TRUE(log.Contains("commit file"));
    EXPECT_EQ(StoredText("PREFS_SEASON"), "before");
    EXPECT_EQ(SlotFiles(), std::vector<std::string>{"PREFS_SEASON.binary"});
}

TEST_F(SlotChangesTest, ACommittedSaveIsFinishedBeforeTheBackupIsTaken) {
    saver.Save("PREFS_SEASON", Make<std::string>("before"));
    LeaveCommitted("9", {{"PREFS_SEASON", "after"}}, {});
    saver.CopySaveFolder();
    const auto backup = Folder("Save_" + SLOT_A + "_bck");
    EXPECT_EQ(FilesIn(backup), (std::vector<std::string>{"PREFS_SEASON.binary", "PREFS_SEASON.binary.tmp.vknbk"}));
    saver.RestoreSaveFolder();
    EXPECT_EQ(StoredText("PREFS_SEASON"), "after");
}

// A pipe would block the reader for ever and a link could lead anywhere: both
// are refused as unreadable without being read.
TEST_F(SlotChangesTest, OnlyRegularFilesAreRead) {
    saver.Save("PREFS_SEASON", Make<std::string>("elsewhere"));
    fs::create_directories(SlotFolder());
    ASSERT_EQ(::mkfifo((SlotFolder() / "PREFS_PLAYER.binary").c_str(), 0644), 0);
    fs::create_symlink(SlotFolder() / "PREFS_SEASON.binary", SlotFolder() / "PREFS_MINOR_TEAM.binary");
    // On a thread of its own, so that a load that hangs fails the test rather than stopping it.
    auto loads = std::make_shared<std::promise<std::pair<LoadStatus, LoadStatus>>>();
    auto loaded = loads->get_future();
    std::thread([this, loads] {
        loads->set_value({saver.TryLoad<std::string>("PREFS_PLAYER").status,
                          saver.TryLoad<std::string>("PREFS_MINOR_TEAM").status});
    }).detach();
    ASSERT_EQ(loaded.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "the load hangs";
    EXPECT_EQ(loaded.get(), std::pair(LoadStatus::Unreadable, LoadStatus::Unreadable));
}

// A new folder lasts only once the folder holding it is synced: the first save
// of a slot syncs every level it had to create, outermost first.
TEST(DurableFilesTest, NewFoldersAreSyncedInTheirParents) {
    TempDir temp;
    std::vector<fs::path> synced;
    const fs::path slot = temp.Path() / "data" / "XB21" / "Save_x";
    DurableFiles::EnsureFolder(slot, [&](const fs::path& folder) {
        synced.push_back(folder);
        return true;
    });
    EXPECT_TRUE(fs::is_directory(slot));
    EXPECT_EQ(synced, (std::vector<fs::path>{temp.Path(), temp.Path() / "data", temp.Path() / "data" / "XB21"}));
    synced.clear();
    DurableFiles::EnsureFolder(slot, [&](const fs::path& folder) {
        synced.push_back(folder);
        return true;
    });
    EXPECT_TRUE(synced.empty());
}

} // namespace
} // namespace xb::test
