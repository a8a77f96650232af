// The journal a slot's commits go through: a start opens the slot as its last
// whole frame left it, whatever a crash caught unsynced or half-written, and a
// folder-wide operation leaves no journal that could be replayed over it.

#include "SaveStoreFixture.h"
#include "state/FolderJournal.h"
#include "state/SaveManager.h"
#include "state/SlotChanges.h"
#include "state/StorageKey.h"

#include <gtest/gtest.h>
#include <map>
#include <thread>
#include <vector>

namespace xb::test {
namespace {

namespace fs = std::filesystem;

const std::string JOURNAL_DAY = "PREFS_GAMEDAY1d2e3f40-5a6b-4c7d-8e9f-0000000000aa";

class FolderJournalTest : public SaveStoreTest {
protected:
    fs::path Journal() const { return FolderJournal::PathOf(SlotFolder()); }

    // The day's records in one commit, as the day end stores them.
    void CommitDay(int day) {
        SlotChanges changes(saver);
        saver.Save("PREFS_SEASON", Make<std::string>("season of day " + std::to_string(day)));
        saver.Save(JOURNAL_DAY, Make<std::string>("games of day " + std::to_string(day)));
        saver.Save("PREFS_PLAYER", Make<std::string>("profile of day " + std::to_string(day)));
        changes.Commit();
    }

    std::map<std::string, std::string> SlotRecords() const {
        std::map<std::string, std::string> records;
        for (const auto& name : FilesIn(SlotFolder()))
            records[name] = ReadBytes(SlotFolder() / name);
        return records;
    }

    void PutBack(const std::map<std::string, std::string>& records) const {
        fs::remove_all(SlotFolder());
        for (const auto& [name, bytes] : records)
            WriteBytes(SlotFolder() / name, bytes);
    }

    // The day every record of the slot is of, as a new start finds it; -1 for a mix.
    int DayOnStart() {
        const auto fresh = StartAgain();
        std::set<std::string> days;
        for (const auto& key : {std::string("PREFS_SEASON"), JOURNAL_DAY, std::string("PREFS_PLAYER")}) {
            const auto record = fresh->Load<std::string>(key);
            if (!record) return -1;
            days.insert(record->substr(record->rfind(' ') + 1));
        }
        return days.size() == 1 ? std::stoi(*days.begin()) : -1;
    }
};

// A kill while a day's frame is appended: the records in place are those of
// the last settle (day 1), the journal holds the days since, and the start
// finds the last day whose frame is whole.
TEST_F(FolderJournalTest, AStartOpensTheSlotAsTheLastWholeFrameLeftIt) {
    CommitDay(1);
    saver.WaitForPendingSaves();
    const auto recordsOfDay1 = SlotRecords();
    CommitDay(2);
    const auto endOfDay2 = fs::file_size(Journal());
    CommitDay(3);
    const std::string journal = ReadBytes(Journal());
    const std::size_t endOfDay3 = journal.size();
    ASSERT_GT(endOfDay3, endOfDay2 + 100);

    struct Case {
        const char* what;
        std::size_t keep;
        bool flipLastByte;
        int dayFound;
    };
    const Case cases[] = {
        {"cut inside the second day's frame", endOfDay2 - 10, false, 1},
        {"cut inside the third frame's magic", endOfDay2 + 3, false, 2},
        {"cut inside the third frame's index", endOfDay2 + 40, false, 2},
        {"cut inside its last record", endOfDay3 - 10, false, 2},
        {"whole", endOfDay3, false, 3},
        {"whole, a byte of its records damaged", endOfDay3, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PutBack(recordsOfDay1);
        std::string left = journal.substr(0, c.keep);
        if (c.flipLastByte) left.back() ^= 0x01;
        WriteBytes(Journal(), left);
        LogCapture quiet;
        EXPECT_EQ(DayOnStart(), c.dayFound);
        EXPECT_FALSE(fs::exists(Journal())) << "the start leaves a journal to replay again";
    }
}

// A purge of the game days is one frame of removals: a kill while it is
// appended leaves every old day, and once it is whole a start finds none.
TEST_F(FolderJournalTest, AGameDayPurgeIsOneFrameAStartTakesWholeOrNotAtAll) {
    const std::vector<std::string> days = {JOURNAL_DAY, "PREFS_GAMEDAY1d2e3f40-5a6b-4c7d-8e9f-0000000000bb",
                                           "PREFS_GAMEDAY1d2e3f40-5a6b-4c7d-8e9f-0000000000cc"};
    for (const auto& day : days)
        saver.Save(day, Make<std::string>("a day of the old season"));
    saver.Save("PREFS_SEASON", Make<std::string>("the new season"));
    saver.WaitForPendingSaves();
    const auto recordsBefore = SlotRecords();
    saver.DeleteAllGameDays();
    const std::string journal = ReadBytes(Journal());

    struct Case {
        const char* what;
        std::size_t keep;
        std::size_t daysFound;
    };
    const Case cases[] = {
        {"cut inside its magic", 3, days.size()},
        {"cut inside its index", journal.size() - 10, days.size()},
        {"whole", journal.size(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PutBack(recordsBefore);
        WriteBytes(Journal(), journal.substr(0, c.keep));
        LogCapture quiet;
        const auto fresh = StartAgain();
        EXPECT_EQ(SaveManager::ListRecords("Save_" + SLOT_A, StorageKey::GAME_DAY_PREFIX).size(), c.daysFound);
        EXPECT_EQ(*fresh->Load<std::string>("PREFS_SEASON"), "the new season");
    }
}

// Saving writes nothing but its own frame: loads find the records waiting in
// the journal, and they are in place under their names, the journal gone,
// once the saves are settled.
TEST_F(FolderJournalTest, RecordsWaitInTheJournalUntilTheSavesAreSettled) {
    CommitDay(1);
    saver.Save("PREFS_INBOX", Make<std::string>("a letter"));
    EXPECT_TRUE(fs::exists(Journal()));
    EXPECT_TRUE(FilesIn(SlotFolder()).empty());
    EXPECT_EQ(*saver.Load<std::string>("PREFS_INBOX"), "a letter");
    saver.WaitForPendingSaves();
    EXPECT_EQ(FilesIn(SlotFolder()), (std::vector<std::string>{"PREFS_GAMEDAY1d2e3f40-5a6b-4c7d-8e9f-0000000000aa.binary",
                                                              "PREFS_INBOX.binary", "PREFS_PLAYER.binary",
                                                              "PREFS_SEASON.binary"}));
    EXPECT_FALSE(fs::exists(Journal()));
    EXPECT_EQ(DayOnStart(), 1);
}

// A long session's journal is rewritten with the last version of each record
// rather than growing without end, and a start still finds every record.
TEST_F(FolderJournalTest, ALongSessionsJournalKeepsOnlyTheLastVersions) {
    const std::string bulk(3 << 20, 'x');
    for (int day = 1; day <= 12; ++day) {
        saver.Save("PREFS_SEASON", Make<std::string>(bulk + std::to_string(day)));
        saver.Save("PREFS_INBOX", Make<std::string>("letters of day " + std::to_string(day)));
    }
    // Twelve seasons of 3 MB were written; once the rewrite the saves asked
    // for has run, the journal holds fewer than nine.
    saver.WaitForWrites();
    EXPECT_LT(fs::file_size(Journal()), 9u * bulk.size());
    const auto fresh = StartAgain();
    EXPECT_EQ(*fresh->Load<std::string>("PREFS_SEASON"), bulk + "12");
    EXPECT_EQ(*fresh->Load<std::string>("PREFS_INBOX"), "letters of day 12");
}

// The rewrite runs beside the commits: what they stored while it ran is in
// the new journal, and a start finds the last version of every record.
TEST_F(FolderJournalTest, CommitsMadeWhileTheJournalIsRewrittenAreKept) {
    const std::string bulk(3 << 20, 'x');
    for (int day = 1; day <= 9; ++day)
        saver.Save("PREFS_SEASON", Make<std::string>(bulk + std::to_string(day)));
    saver.WaitForWrites();
    for (int round = 0; round < 3; ++round) {
        for (int day = 1; day <= 8; ++day)
            saver.Save("PREFS_SEASON", Make<std::string>(bulk + std::to_string(day)));
        std::thread tidying([] { SaveManager::TidyJournal("Save_" + SLOT_A); });
        for (int day = 1; day <= 30; ++day) {
            SlotChanges changes(saver);
            saver.Save("PREFS_INBOX", Make<std::string>("letters of day " + std::to_string(day)));
            saver.Save("PREFS_GAMEDAY" + GAME_DAY_ID, Make<std::string>("games of day " + std::to_string(day)));
            changes.Commit();
        }
        tidying.join();
    }
    saver.WaitForWrites();
    EXPECT_LT(fs::file_size(Journal()), 9u * bulk.size());
    const auto fresh = StartAgain();
    EXPECT_EQ(*fresh->Load<std::string>("PREFS_SEASON"), bulk + "8");
    EXPECT_EQ(*fresh->Load<std::string>("PREFS_INBOX"), "letters of day 30");
    EXPECT_EQ(*fresh->Load<std::string>("PREFS_GAMEDAY" + GAME_DAY_ID), "games of day 30");
    for (const auto& name : FilesIn(SlotFolder().parent_path())) EXPECT_FALSE(name.ends_with(".tmp")) << name;
}

// A journal is never replayed over what a folder-wide operation put in place:
// a restored backup stays restored, and a removed slot stays removed.
TEST_F(FolderJournalTest, FolderWideOperationsAreNotUndoneByTheJournal) {
    CommitDay(1);
    saver.CopySaveFolder();
    CommitDay(2);
    saver.RestoreSaveFolder();
    EXPECT_EQ(DayOnStart(), 1);

    CommitDay(3);
    saver.DeleteSaveFolder(SLOT_A);
    DataSaver fresh(temp.Path(), pool);
    fresh.Init();
    EXPECT_FALSE(fs::exists(SlotFolder()));

    // A slot folder removed by hand takes its journal's changes with it.
    saver.SetCurrentGameId(SLOT_B);
    saver.Save("PREFS_PLAYER", Make<std::string>("elsewhere"));
    fs::remove_all(SlotFolder(SLOT_B));
    fresh.Init();
    EXPECT_FALSE(fs::exists(SlotFolder(SLOT_B)));
    EXPECT_FALSE(fs::exists(FolderJournal::PathOf(SlotFolder(SLOT_B))));
}

} // namespace
} // namespace xb::test
