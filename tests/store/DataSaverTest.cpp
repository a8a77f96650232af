/*
 * Exercises a keyed record store against real files in a temporary folder, with one folder per
 * save slot and a global one shared by the slots. A save goes first to a journal beside the slot
 * folder, where loads and listings already see it, and WaitForPendingSaves settles it into .binary
 * files and removes the journal. Tests that expect .binary files in the slot folder therefore wait
 * first, while others look for the journal itself. Crashes and restarts are played by placing
 * files or folders by hand and then calling Init, on the same saver or on a second one over the
 * same folder.
 */
#include "SaveStoreFixture.h"
#include "TestRecords.h"
#include "model/RandomExtension.h"
#include "store/FolderJournal.h"
#include "store/SaveManager.h"
#include "store/StorageKey.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <thread>

namespace xb::test {
namespace {

namespace fs = std::filesystem;

// Saves and reloads one value under a fixed key, so successive cases overwrite each other with
// different types. A failed assertion leaves this helper but not the calling test, so the
// remaining cases still run.
template <class T>
void ExpectRoundTrip(IDataSaver& saver, const std::shared_ptr<T>& value, bool useGameId = true) {
    saver.Save("PREFS_ROUND_TRIP", value, useGameId);
    const LoadResult<T> loaded = saver.TryLoad<T>("PREFS_ROUND_TRIP", useGameId);
    ASSERT_EQ(loaded.status, LoadStatus::Ok) << loaded.error;
    EXPECT_EQ(*loaded.record, *value);
    // The record must be a newly decoded object. Getting the saved pointer back would prove
    // nothing about the encoding.
    EXPECT_NE(loaded.record.get(), value.get());
}

TEST_F(SaveStoreTest, RecordsComeBackAsTheyWereSaved) {
    std::string everyByte;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop. The text holds a zero byte and bytes above 127, so it survives only if its length is
    // stored or honoured and no terminator is relied on.
    for (int c = 0; c < 256; ++c)
        everyByte.push_back(static_cast<char>(c));
    // Wrapping each check in a function lets one table hold values of unrelated types.
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"text", [&] { ExpectRoundTrip(saver, Make<std::string>("Harbor Lights")); }},
        {"empty text", [&] { ExpectRoundTrip(saver, Make<std::string>("")); }},
        {"every byte value", [&] { ExpectRoundTrip(saver, Make(everyByte)); }},
        {"flag", [&] { ExpectRoundTrip(saver, Make(true)); }},
        {"negative number", [&] { ExpectRoundTrip(saver, Make(-42)); }},
        {"64-bit number", [&] { ExpectRoundTrip(saver, Make(std::numeric_limits<std::int64_t>::min())); }},
        {"timestamp", [&] { ExpectRoundTrip(saver, Make(1767225600123.0)); }},
        {"empty nullable", [&] { ExpectRoundTrip(saver, Make(std::optional<int>())); }},
        {"nullable with a value", [&] { ExpectRoundTrip(saver, Make(std::optional<float>(0.25f))); }},
        {"empty list", [&] { ExpectRoundTrip(saver, Make(std::vector<int>())); }},
        {"list of texts",
         [&] {
             ExpectRoundTrip(saver, Make(std::vector<std::string>{"Ash", "", "Birch"}));
         }},
        {"map",
         [&] {
             ExpectRoundTrip(saver, Make(std::map<std::string, double>{{"ERA", 3.12}, {"WHIP", 1.05}}));
         }},
        {"record", [&] { ExpectRoundTrip(saver, Make(MakeProspect("Ilya Brandt", 40))); }},
        {"record in the global folder",
         [&] { ExpectRoundTrip(saver, Make(MakeProspect("Ilya Brandt", 4)), false); }},
        {"record of about a megabyte",
         [&] { ExpectRoundTrip(saver, Make(MakeProspect("Big Data", 260000))); }},
    };
    for (const auto& [name, check] : cases) {
        // Adds the case name to a failure raised inside the shared helper, whose own line would
        // not tell which value broke.
        SCOPED_TRACE(name);
        check();
    }
}

TEST_F(SaveStoreTest, SharedNullAndPolymorphicMembersSurvive) {
    saver.Save("PREFS_CLUBHOUSE", MakeClubhouse());
    const auto club = saver.Load<Clubhouse>("PREFS_CLUBHOUSE");
    ASSERT_TRUE(club);
    EXPECT_EQ(club->city, "Port Alder");
    ASSERT_EQ(club->roster.size(), 2u);
    // Captain and second roster entry are one object and must still be one after loading. Two
    // equal copies would drift apart at the first change.
    EXPECT_EQ(club->captain.get(), club->roster[1].get());
    EXPECT_EQ(*club->roster[0], MakeProspect("Jonah Vell", 5));
    EXPECT_EQ(club->scoutPick, nullptr);
    ASSERT_EQ(club->trophies.size(), 2u);
    EXPECT_EQ(club->trophies[0]->Kind(), "Ring");
    // The members are held by a base pointer, so the cast confirms that the concrete type was
    // rebuilt along with its own field.
    EXPECT_EQ(std::dynamic_pointer_cast<Ring>(club->trophies[0])->stones, 14);
    EXPECT_EQ(club->trophies[1]->Kind(), "Pennant");
    EXPECT_EQ(std::dynamic_pointer_cast<Pennant>(club->trophies[1])->colour, "teal");
}

TEST_F(SaveStoreTest, AnyKeyButTheSeasonKeepsOnlyItsFile) {
    saver.Save("PREFS_PLAYER", Make(MakeProspect("First", 1)));
    saver.WaitForPendingSaves();
    EXPECT_EQ(FilesIn(SlotFolder()), std::vector<std::string>{"PREFS_PLAYER.binary"});
    saver.Save("PREFS_PLAYER", Make(MakeProspect("Second", 1)));
    saver.WaitForPendingSaves();
    // The second save replaces the first and leaves no earlier version beside it, in contrast to
    // PREFS_SEASON.
    EXPECT_EQ(FilesIn(SlotFolder()), std::vector<std::string>{"PREFS_PLAYER.binary"});
    EXPECT_EQ(saver.Load<Prospect>("PREFS_PLAYER")->name, "Second");
}

TEST_F(SaveStoreTest, SeasonKeepsTheVersionBeforeItsLastSave) {
    saver.Save("PREFS_SEASON", Make<std::string>("day 1"));
    saver.WaitForPendingSaves();
    EXPECT_EQ(FilesIn(SlotFolder()), std::vector<std::string>{"PREFS_SEASON.binary"});
    // Two saves without a wait between them. Day 2 must still count as a version of its own, so
    // that after day 3 the kept file holds day 2 and not day 1.
    saver.Save("PREFS_SEASON", Make<std::string>("day 2"));
    saver.Save("PREFS_SEASON", Make<std::string>("day 3"));
    saver.WaitForPendingSaves();
    EXPECT_EQ(FilesIn(SlotFolder()),
              (std::vector<std::string>{"PREFS_SEASON.binary", "PREFS_SEASON.binary.tmp.vknbk"}));
    EXPECT_EQ(*saver.Load<std::string>("PREFS_SEASON"), "day 3");

    LogCapture log;
    // Brings day 2 back as the current season and uses up the kept version, so a second soft
    // restore would have nothing to return to.
    saver.TrySoftRestoreSeason();
    EXPECT_EQ(*saver.Load<std::string>("PREFS_SEASON"), "day 2");
    // Listed without a wait, so the restore has to be complete on disk by the time it returns.
    EXPECT_EQ(FilesIn(SlotFolder()), std::vector<std::string>{"PREFS_SEASON.binary"});
    EXPECT_TRUE(log.Contains("Soft restore complete"));
}

TEST_F(SaveStoreTest, SoftRestoreWithoutPreviousVersionChangesNothing) {
    saver.Save("PREFS_SEASON", Make<std::string>("day 1"));
    LogCapture log;
    saver.TrySoftRestoreSeason();
    EXPECT_EQ(*saver.Load<std::string>("PREFS_SEASON"), "day 1");
    // Having no earlier version is an ordinary case: the call does nothing and logs nothing.
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(SaveStoreTest, SavingNullDeletesTheKey) {
    saver.Save("PREFS_CURRENT_GAME", Make(7));
    // A null record is a request to delete. Afterwards Load gives null and TryLoad reports
    // Missing, and deleting the absent key once more is not an error.
    saver.Save("PREFS_CURRENT_GAME", std::shared_ptr<int>());
    EXPECT_TRUE(FilesIn(SlotFolder()).empty());
    EXPECT_EQ(saver.Load<int>("PREFS_CURRENT_GAME"), nullptr);
    EXPECT_EQ(saver.TryLoad<int>("PREFS_CURRENT_GAME").status, LoadStatus::Missing);
    EXPECT_NO_THROW(saver.Delete("PREFS_CURRENT_GAME"));
}

TEST_F(SaveStoreTest, SlotKeysStayInTheirSlotAndGlobalKeysAreShared) {
    saver.Save("PREFS_PLAYER", Make<std::string>("coach of slot A"));
    saver.Save("PREFS_SETTINGS", Make<std::string>("dark mode"), false);
    // Switches slots without waiting, so a save still pending must stay with the slot that was
    // current when it was asked for.
    saver.SetCurrentGameId(SLOT_B);
    EXPECT_EQ(saver.TryLoad<std::string>("PREFS_PLAYER").status, LoadStatus::Missing);
    EXPECT_EQ(*saver.Load<std::string>("PREFS_SETTINGS", false), "dark mode");
    saver.Save("PREFS_PLAYER", Make<std::string>("coach of slot B"));
    saver.SetCurrentGameId(SLOT_A);
    // Shows that slot B's save under the same key did not overwrite slot A's record.
    EXPECT_EQ(*saver.Load<std::string>("PREFS_PLAYER"), "coach of slot A");
}

TEST_F(SaveStoreTest, SlotKeysAreRefusedWhileNoSlotIsCurrent) {
    saver.SetCurrentGameId("");
    EXPECT_THROW(saver.Save("PREFS_PLAYER", Make(1)), std::logic_error);
    // The refusal comes from the call itself, not through the future, since get is never called
    // here.
    EXPECT_THROW(saver.SaveAsync("PREFS_PLAYER", Make(1)), std::logic_error);
    // Reading and deleting, including a null save, are harmless without a slot and report nothing
    // to do, whereas storing a value would lose it and is refused.
    EXPECT_EQ(saver.TryLoad<int>("PREFS_PLAYER").status, LoadStatus::Missing);
    EXPECT_NO_THROW(saver.Delete("PREFS_PLAYER"));
    EXPECT_NO_THROW(saver.SaveAsync("PREFS_PLAYER", std::shared_ptr<int>()).get());
    saver.Save("PREFS_LAST_GAME_SAVE", Make<std::string>(SLOT_A), false);
    // Settled, so that no journal stands beside the folders.
    saver.WaitForPendingSaves();
    // The slot id was stored merely as a value in the global folder, so no folder for that slot
    // may appear.
    EXPECT_EQ(FilesIn(temp.Path() / "XB21"), std::vector<std::string>{"Save"});
}

TEST_F(SaveStoreTest, KeysAndIdsThatCouldLeaveTheFolderAreRefused) {
    // Length alone does not decide: GHIJKLM is refused here, while 9A0B1C2, also seven characters
    // long, is accepted at the end of the test.
    for (const std::string slot :
         {"../Save", "Save", "12345", "0f8e6c2a-51b7-4d3e-9a10-6b2c7d8e9f0/", "GHIJKLM"}) {
        SCOPED_TRACE(slot);
        EXPECT_THROW(saver.SetCurrentGameId(slot), std::invalid_argument);
        EXPECT_THROW(saver.DeleteSaveFolder(slot), std::invalid_argument);
    }
    // A refused id must leave the earlier slot selected, or later saves would go astray.
    EXPECT_EQ(saver.GetCurrentGameId(), SLOT_A);
    // Besides path characters, dots and spaces, this covers the two prefixes that need a full id
    // behind them, with the id absent, too short or followed by extra characters, and a key of 121
    // characters.
    const std::vector<std::string> badKeys = {
        "",
        "../PREFS_PLAYER",
        "PREFS/PLAYER",
        "PREFS_PLAYER.binary",
        "PREFS PLAYER",
        "PREFS_GAMEDAY",
        "PREFS_GAMEDAY12",
        "PREFS_GAMEDAY../../x",
        "quillo_",
        "quillo_" + SLOT_A + "x",
        std::string(121, 'K'),
    };
    for (const auto& key : badKeys) {
        SCOPED_TRACE(key);
        EXPECT_THROW(saver.Save(key, Make(1)), std::invalid_argument);
        // An invalid key throws even on loading. It is not reported as a missing record, so a
        // mistyped key does not pass for an empty save.
        EXPECT_THROW(saver.Load<int>(key), std::invalid_argument);
        EXPECT_THROW(saver.Delete(key), std::invalid_argument);
    }
    for (const auto& key :
         {"PREFS_GAMEDAY" + GAME_DAY_ID, "quillo_" + GAME_DAY_ID, std::string("quillo_9A0B1C2"),
          std::string("PREFS_SEASON_STATS_HISTORY_2031"), std::string("PLAYFAB_PROFILE_PREFS")}) {
        SCOPED_TRACE(key);
        EXPECT_NO_THROW(saver.Save(key, Make(1)));
    }
    EXPECT_NO_THROW(saver.SetCurrentGameId("9A0B1C2"));
    saver.WaitForPendingSaves();
    // Selecting 9A0B1C2 creates no folder until something is saved there, so slot A's is the sole
    // entry.
    EXPECT_EQ(FilesIn(temp.Path() / "XB21"), std::vector<std::string>{"Save_" + SLOT_A});
}

// A purge is seen at once by loads and listings, and a start's replay of the
// journal leaves it on disk.
TEST_F(SaveStoreTest, GameDayPurgeRemovesEveryGameDayAndNothingElse) {
    const std::string id = "0123abcd-0000-4000-8000-";
    std::vector<std::string> days;
    for (int i = 0; i < 150; ++i) {
        // Twelve digits and the terminating zero. For 75 the suffix is 000000000075, which brings
        // the id to 36 characters.
        char suffix[13];
        std::snprintf(suffix, sizeof suffix, "%012d", i);
        days.push_back("PREFS_GAMEDAY" + id + suffix);
        saver.Save(days.back(), Make(i));
    }
    // Written straight to disk, so the store has no record of it. The purge has to look at file
    // names as well as at known keys to remove it.
    WriteBytes(SlotFolder() / ("PREFS_GAMEDAY" + GAME_DAY_ID + ".binary.tmp"), "left by a failed save");
    saver.Save("PREFS_SEASON", Make<std::string>("season"));
    // Holds the game-day prefix, but not at its start. A purge that searched anywhere in the key
    // would delete it.
    saver.Save("NOTES_PREFS_GAMEDAY", Make<std::string>("not a game day"));
    saver.DeleteAllGameDays();
    for (const auto& day : {days.front(), days[75], days.back()})
        EXPECT_EQ(saver.TryLoad<int>(day).status, LoadStatus::Missing) << day;
    EXPECT_TRUE(SaveManager::ListRecords("Save_" + SLOT_A, StorageKey::GAME_DAY_PREFIX).empty());
    EXPECT_EQ(*saver.Load<std::string>("PREFS_SEASON"), "season");
    EXPECT_EQ(*saver.Load<std::string>("NOTES_PREFS_GAMEDAY"), "not a game day");

    // A second saver over the same folder plays the next start. No slot is selected on it, so what
    // it knows comes from disk, and replaying the journal must not bring back the purged days.
    DataSaver restarted(temp.Path(), pool);
    restarted.Init();
    EXPECT_TRUE(SaveManager::ListRecords("Save_" + SLOT_A, StorageKey::GAME_DAY_PREFIX).empty());
    restarted.WaitForPendingSaves();
    // Checked after settling: the temporary left by hand must be gone too, and both unrelated
    // records must have become files.
    EXPECT_EQ(FilesIn(SlotFolder()),
              (std::vector<std::string>{"NOTES_PREFS_GAMEDAY.binary", "PREFS_SEASON.binary"}));
}

TEST_F(SaveStoreTest, ArticlePurgeRemovesEveryArticle) {
    std::vector<std::string> articles;
    for (int i = 0; i < 210; ++i) {
        articles.push_back("quillo_" + RandomExtension::GenerateId());
        saver.Save(articles.back(), Make(i));
    }
    saver.Save("PREFS_CHRONICLES", Make(1));
    // Capturing starts after the saves, so the captured lines belong to the purge and what follows
    // it.
    LogCapture log;
    saver.DeleteAllQuilloArticles();
    for (const auto& article : {articles.front(), articles.back()})
        EXPECT_EQ(saver.TryLoad<int>(article).status, LoadStatus::Missing) << article;
    EXPECT_TRUE(SaveManager::ListRecords("Save_" + SLOT_A, StorageKey::ARTICLE_PREFIX).empty());
    EXPECT_EQ(*saver.Load<int>("PREFS_CHRONICLES"), 1);
    EXPECT_TRUE(log.Contains("Quillo cleared in save" + SaveManager::DetermineSavePath("Save_" + SLOT_A)));

    // The same restart as for game days: the article saves may still stand in the journal ahead of
    // the purge, and replay has to end with them deleted.
    DataSaver restarted(temp.Path(), pool);
    restarted.Init();
    EXPECT_TRUE(SaveManager::ListRecords("Save_" + SLOT_A, StorageKey::ARTICLE_PREFIX).empty());
    restarted.WaitForPendingSaves();
    EXPECT_EQ(FilesIn(SlotFolder()), std::vector<std::string>{"PREFS_CHRONICLES.binary"});
}

TEST_F(SaveStoreTest, HardRestoreWithoutBackupChangesNothing) {
    saver.Save("PREFS_SEASON", Make<std::string>("current"));
    LogCapture log;
    saver.RestoreSaveFolder();
    EXPECT_TRUE(log.Contains("Either backup source"));
    EXPECT_EQ(*saver.Load<std::string>("PREFS_SEASON"), "current");
    // The journal is still there, so the restore gave up before settling or moving anything.
    EXPECT_EQ(FilesIn(temp.Path() / "XB21"),
              (std::vector<std::string>{"Save_" + SLOT_A, "Save_" + SLOT_A + ".journal"}));
}

TEST_F(SaveStoreTest, HardRestorePutsTheBackupInPlaceAndUsesItUp) {
    saver.Save("PREFS_SEASON", Make<std::string>("backed up"));
    saver.Save("PREFS_CURRENT_GAME", Make(3));
    saver.CopySaveFolder();
    // After the copy, one record is changed, one is added and one is deleted. The restore has to
    // undo all three: the season reads "backed up", the player is gone and the current game is 3
    // again.
    saver.Save("PREFS_SEASON", Make<std::string>("later"));
    saver.Save("PREFS_PLAYER", Make(9));
    saver.Delete("PREFS_CURRENT_GAME");
    saver.RestoreSaveFolder();
    EXPECT_EQ(*saver.Load<std::string>("PREFS_SEASON"), "backed up");
    EXPECT_EQ(*saver.Load<int>("PREFS_CURRENT_GAME"), 3);
    EXPECT_EQ(saver.Load<int>("PREFS_PLAYER"), nullptr);
    // The backup has become the slot, and no journal remains whose later changes could be replayed
    // over the restored records.
    EXPECT_EQ(FilesIn(temp.Path() / "XB21"), (std::vector<std::string>{"Save_" + SLOT_A}));
}

TEST_F(SaveStoreTest, BackupIsAnExactCopyOfTheSlot) {
    saver.Save("PREFS_SEASON", Make<std::string>("first"));
    saver.Save("PREFS_CURRENT_GAME", Make(3));
    saver.CopySaveFolder();
    saver.Delete("PREFS_CURRENT_GAME");
    saver.Save("PREFS_SEASON", Make<std::string>("second"));
    // The second copy must replace the first, not merge into it. Otherwise PREFS_CURRENT_GAME,
    // deleted in between, would live on in the backup.
    saver.CopySaveFolder();
    // The copy holds the slot's waiting changes in its own journal, as a start finds them.
    saver.Init();
    const std::string slot = "Save_" + SLOT_A;
    const std::string backup = slot + "_bck";
    EXPECT_EQ(SaveManager::ListRecords(backup, ""), SaveManager::ListRecords(slot, ""));
    // Payloads are compared through SaveManager by folder name, because the two folders may hold
    // the same record in different places, as a file or in a journal.
    for (const auto& key : SaveManager::ListRecords(slot, ""))
        EXPECT_EQ(SaveManager::Load(key, backup).payload, SaveManager::Load(key, slot).payload) << key;
    EXPECT_EQ(SaveManager::Load("PREFS_SEASON", backup).payload, SaveManager::Load("PREFS_SEASON", slot).payload);
    EXPECT_EQ(SaveManager::Load("PREFS_CURRENT_GAME", backup).status, LoadStatus::Missing);
    EXPECT_EQ(FilesIn(temp.Path() / "XB21"),
              (std::vector<std::string>{slot, slot + ".journal", backup, backup + ".journal"}));
}

TEST_F(SaveStoreTest, LaterSavesNeverChangeTheBackupsFiles) {
    saver.Save("PREFS_SEASON", Make<std::string>("first"));
    // A temporary left by a crash is backed up with the rest of the slot.
    WriteBytes(SlotFolder() / "PREFS_PLAYER.binary.tmp", "left by a crash");
    saver.CopySaveFolder();
    const fs::path backup = Folder("Save_" + SLOT_A + "_bck");
    const std::string backedUpSeason = ReadBytes(backup / "PREFS_SEASON.binary");

    // Saves over both backed-up names. If the copy shared its files with the slot, for example
    // through hard links, writing in place would change the backup as well.
    saver.Save("PREFS_SEASON", Make<std::string>("second"));
    saver.Save("PREFS_PLAYER", Make(7));
    EXPECT_EQ(ReadBytes(backup / "PREFS_SEASON.binary"), backedUpSeason);
    EXPECT_EQ(ReadBytes(backup / "PREFS_PLAYER.binary.tmp"), "left by a crash");
    EXPECT_EQ(*saver.Load<int>("PREFS_PLAYER"), 7);
}

TEST_F(SaveStoreTest, InitFinishesOrUndoesAnInterruptedFolderMove) {
    saver.Save("PREFS_SEASON", Make<std::string>("before the restore"));
    saver.CopySaveFolder();
    // A crash right after the slot folder was moved aside, and one after a copy was staged.
    fs::rename(SlotFolder(), Folder("Save_" + SLOT_A + "_old"));
    // Now the slot folder is missing, its content waits under _old, and a staged copy lies beside
    // the finished backup. Init has to make the slot whole again and drop the staged copy without
    // touching the backup.
    fs::create_directories(Folder("Save_" + SLOT_A + "_bck_new"));
    saver.Init();
    EXPECT_EQ(*saver.Load<std::string>("PREFS_SEASON"), "before the restore");
    // Neither _old nor _bck_new appears here, and both journals stay, as nothing has asked for
    // them to be settled.
    const std::vector<std::string> whole = {"Save_" + SLOT_A, "Save_" + SLOT_A + ".journal", "Save_" + SLOT_A + "_bck",
                                            "Save_" + SLOT_A + "_bck.journal"};
    EXPECT_EQ(FilesIn(temp.Path() / "XB21"), whole);

    // A crash after the backup was moved in: the old content only waits to be removed.
    fs::create_directories(Folder("Save_" + SLOT_A + "_old"));
    // This time the slot exists, so _old is a leftover. Putting it back would replace good records
    // with an empty folder.
    saver.Init();
    EXPECT_EQ(FilesIn(temp.Path() / "XB21"), whole);
}

TEST_F(SaveStoreTest, FailedSaveIsRetriedOnceThenReachesTheCallerAndKeepsTheOldRecord) {
    saver.Save("PREFS_PLAYER", Make<std::string>("old"));
    // Settling first moves the old record into its file and removes the journal, which frees the
    // path for the folder created next.
    saver.WaitForPendingSaves();
    // A journal that cannot be written.
    fs::create_directories(FolderJournal::PathOf(SlotFolder()));
    LogCapture log;
    EXPECT_THROW(saver.Save("PREFS_PLAYER", Make<std::string>("new")), std::system_error);
    // One line for two attempts: the first failure is logged and retried, the second is thrown to
    // the caller.
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_THROW(saver.SaveAsync("PREFS_PLAYER", Make<std::string>("new")).get(), std::system_error);
    // The record already on disk must be untouched by the four failed attempts of the two saves.
    EXPECT_EQ(*saver.Load<std::string>("PREFS_PLAYER"), "old");
}

TEST_F(SaveStoreTest, WritesOfOneKeyLandInTheOrderAskedFor) {
    std::vector<std::shared_future<void>> pending;
    for (int i = 1; i <= 40; ++i)
        pending.push_back(saver.SaveAsync("PREFS_XP", Make(i)));
    // Read without waiting for the forty queued saves: a load has to answer with the value asked
    // for last, not with the one last written.
    EXPECT_EQ(*saver.Load<int>("PREFS_XP"), 40);

    saver.SaveAsync("PREFS_XP", Make(41));
    // The deletion is queued behind 41. If it overtook that save, the record would reappear.
    saver.SaveAsync("PREFS_XP", std::shared_ptr<int>());
    EXPECT_EQ(saver.TryLoad<int>("PREFS_XP").status, LoadStatus::Missing);

    for (int i = 50; i < 60; ++i)
        saver.SaveAsync("PREFS_XP", Make(i));
    // A blocking save after ten queued ones must still land last, so the result is 99 and not 59.
    saver.Save("PREFS_XP", Make(99));
    saver.WaitForPendingSaves();
    EXPECT_EQ(*saver.Load<int>("PREFS_XP"), 99);
    // A future hands over its error on get, so this proves that saves overtaken by newer values
    // also finished without failure.
    for (auto& save : pending)
        EXPECT_NO_THROW(save.get());
}

TEST_F(SaveStoreTest, SaveOnTheOnlyPoolThreadDoesNotWaitForThePool) {
    // With a single worker, a Save that queued its write and waited for it would block the very
    // thread that has to run it.
    auto single = std::make_shared<WorkerPool>(1);
    DataSaver onPool(temp.Path(), single);
    onPool.SetCurrentGameId(SLOT_A);
    auto done = single->Submit([&] {
        onPool.SaveAsync("PREFS_XP", Make(1));
        onPool.Save("PREFS_XP", Make(2));
        return *onPool.Load<int>("PREFS_XP");
    });
    // The time limit turns a deadlock into a failed assertion, where get alone would wait forever.
    ASSERT_EQ(done.wait_for(std::chrono::seconds(60)), std::future_status::ready);
    EXPECT_EQ(done.get(), 2);
}

TEST_F(SaveStoreTest, ConcurrentWritersOfOneKeyNeverDamageIt) {
    // Two savers with separate pools share nothing but the folder, so whatever keeps their writes
    // apart cannot live inside one saver or one pool.
    auto second = std::make_shared<WorkerPool>(1);
    DataSaver otherAdapter(temp.Path(), second);
    otherAdapter.SetCurrentGameId(SLOT_A);
    // A first record exists before the threads start, so a load that finds none counts as damage
    // too.
    saver.Save("PREFS_PLAYER", Make(MakeProspect("start", 3000)));
    std::atomic<int> damaged{0};
    auto writer = [&](DataSaver& adapter, const std::string& name) {
        for (int i = 0; i < 25; ++i)
            adapter.Save("PREFS_PLAYER", Make(MakeProspect(name + std::to_string(i), 3000)));
    };
    // std::thread copies its arguments, so std::ref is needed for the writer to use the savers
    // themselves.
    std::thread first(writer, std::ref(saver), "first ");
    std::thread other(writer, std::ref(otherAdapter), "other ");
    // Failures are counted rather than asserted here, because leaving the test while a thread is
    // still joinable would end the process.
    for (int i = 0; i < 50; ++i)
        if (!saver.TryLoad<Prospect>("PREFS_PLAYER").IsOk()) ++damaged;
    first.join();
    other.join();
    EXPECT_EQ(damaged.load(), 0);
    const auto last = saver.Load<Prospect>("PREFS_PLAYER");
    ASSERT_TRUE(last);
    // Each writer ends with number 24. Once both are joined, the later of those two saves must be
    // the record; any other name would mean an older write landed last.
    EXPECT_TRUE(last->name == "first 24" || last->name == "other 24");
}

TEST_F(SaveStoreTest, DeleteSaveFolderRemovesTheSlotAndItsBackup) {
    saver.Save("PREFS_SEASON", Make<std::string>("to go"));
    saver.CopySaveFolder();
    saver.SetCurrentGameId(SLOT_B);
    saver.Save("PREFS_SEASON", Make<std::string>("to keep"));
    // The slot is named by id and is no longer the current one. Its folder, its backup and their
    // journals must go, while slot B keeps its folder and its unsettled journal.
    saver.DeleteSaveFolder(SLOT_A);
    EXPECT_EQ(FilesIn(temp.Path() / "XB21"),
              (std::vector<std::string>{"Save_" + SLOT_B, "Save_" + SLOT_B + ".journal"}));
}

} // namespace
} // namespace xb::test
