// The journal a slot's commits go through: a start opens the slot as its last
// whole frame left it, whatever a crash caught unsynced or half-written, and a
// folder-wide operation leaves no journal that could be replayed over it.

#include "SaveStoreFixture.h"
#include "model/RandomExtension.h"
#include "store/FolderJournal.h"
#include "store/RecordCodec.h"
#include "store/RecordFile.h"
#include "store/SaveManager.h"
#include "store/SlotChanges.h"
#include "store/StorageKey.h"

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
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
    void CommitDay(int day) { CommitDay(day, saver); }
    static void CommitDay(int day, DataSaver& to) {
        SlotChanges changes(to);
        to.Save("PREFS_SEASON", Make<std::string>("season of day " + std::to_string(day)));
        to.Save(JOURNAL_DAY, Make<std::string>("games of day " + std::to_string(day)));
        to.Save("PREFS_PLAYER", Make<std::string>("profile of day " + std::to_string(day)));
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
    int DayOnStart() { return DayIn(*StartAgain()); }
    static int DayIn(DataSaver& fresh) {
        std::set<std::string> days;
        for (const auto& key : {std::string("PREFS_SEASON"), JOURNAL_DAY, std::string("PREFS_PLAYER")}) {
            const auto record = fresh.Load<std::string>(key);
            if (!record) return -1;
            days.insert(record->substr(record->rfind(' ') + 1));
        }
        return days.size() == 1 ? std::stoi(*days.begin()) : -1;
    }
};

// The bytes of a frame whose index is `index`, sealed as the store seals its
// own, followed by `records`: a crafted frame that passes every checksum.
std::string CraftedFrame(const std::string& index, const std::string& records) {
    const std::string wrapped = RecordFile::Wrap(index);
    std::string frame = "XB21JRNL";
    for (std::size_t i = 0; i < 8; ++i)
        frame += static_cast<char>((static_cast<std::uint64_t>(wrapped.size()) >> (8 * i)) & 0xFF);
    return frame + wrapped + records;
}

// A 3 MB season of its own for each day: no version is a small change of
// another, so each is journaled whole and the journal grows by its size.
std::string BulkOf(int day) {
    std::string bulk(3 << 20, '\0');
    std::uint64_t state = 0x9e3779b97f4a7c15ULL * static_cast<std::uint64_t>(day + 1);
    for (auto& byte : bulk) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        byte = static_cast<char>('a' + (state >> 59));
    }
    return bulk;
}

std::string HexHeaderOf(const std::string& record) {
    std::string hex;
    for (std::size_t i = 0; i < RecordFile::HEADER_SIZE; ++i) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned char>(record[i]));
        hex += digits;
    }
    return hex;
}

// Every journal a start may meet: cut by a crash, damaged, crafted, too large,
// or something else at its name. The start opens the slot at the last whole
// frame, keeping any damaged bytes beside it and telling so once, or refuses
// the slot, keeping what stands at the journal's name and writing nothing; it
// never opens an older state than the last whole frame, and it never writes
// outside the data folder.
TEST_F(FolderJournalTest, AStartOpensTheSlotAtTheLastWholeFrameOrRefusesIt) {
    CommitDay(1);
    saver.WaitForPendingSaves();
    const auto recordsOfDay1 = SlotRecords();
    CommitDay(2);
    const auto endOfDay2 = fs::file_size(Journal());
    CommitDay(3);
    const std::string journal = ReadBytes(Journal());
    const std::size_t endOfDay3 = journal.size();
    ASSERT_GT(endOfDay3, endOfDay2 + 100);
    const std::string dayThreeFrame = journal.substr(endOfDay2);
    const std::string season = RecordCodec::Encode(std::make_shared<std::string>("season of day 9"));
    const SlotCommit::Change number{
        "PREFS_SEASON", std::make_shared<const std::string>(RecordCodec::Encode(std::make_shared<int>(9)))};
    const auto wrongKindFrame = FolderJournal::FrameOf({std::cref(number)});
    std::string wrongKind;
    for (const auto piece : wrongKindFrame.Pieces())
        wrongKind += piece;
    const fs::path outside = temp.Path() / "outside";
    fs::create_directories(outside);
    const bool rootReadsAnything = ::geteuid() == 0;

    constexpr int REFUSED = -2;
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        int dayFound;
        bool keepsDamage;
    };
    const auto bytes = [](std::string content) {
        return [content](const fs::path& at) { WriteBytes(at, content); };
    };
    const auto flipped = [&](std::size_t at) {
        std::string damaged = journal;
        damaged[at] ^= 0x10;
        return bytes(damaged);
    };
    std::string random(journal.size(), '\0');
    for (auto& byte : random)
        byte = static_cast<char>(RandomExtension::NextInt(0, 255));
    const Case cases[] = {
        {"cut inside the second day's frame", bytes(journal.substr(0, endOfDay2 - 10)), 1, false},
        {"cut inside the third frame's magic", bytes(journal.substr(0, endOfDay2 + 3)), 2, false},
        {"cut inside the third frame's index", bytes(journal.substr(0, endOfDay2 + 40)), 2, false},
        {"cut inside its last record", bytes(journal.substr(0, endOfDay3 - 10)), 2, false},
        {"whole", bytes(journal), 3, false},
        {"a bit flipped in its head", flipped(2), 1, true},
        {"a bit flipped in the middle", flipped(endOfDay2 - 20), 1, true},
        {"a bit flipped in the tail", flipped(endOfDay3 - 1), 2, true},
        {"zeroed", bytes(std::string(journal.size(), '\0')), 1, true},
        {"random bytes", bytes(random), 1, true},
        {"a record file in its place", bytes(season), 1, true},
        {"frames repeated", bytes(journal + dayThreeFrame + dayThreeFrame), 3, false},
        {"a frame naming a path outside the folder",
         bytes(journal + CraftedFrame("W ../../outside/PREFS_SEASON " + std::to_string(season.size()) + " " +
                                          HexHeaderOf(season) + "\n",
                                      season)),
         3, true},
        {"a frame with a record of another kind under the season's key", bytes(journal + wrongKind), 0, false},
        {"a frame whose record runs past the end",
         bytes(journal + CraftedFrame("W PREFS_SEASON 99999999999 " + HexHeaderOf(season) + "\n", season)), 3,
         false},
        {"300 MiB", [&](const fs::path& at) {
             WriteBytes(at, journal);
             fs::resize_file(at, std::uint64_t{300} << 20);
         },
         3, true},
        {"a folder in its place", [](const fs::path& at) { fs::create_directories(at / "inside"); }, REFUSED,
         false},
        {"a pipe in its place", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, REFUSED,
         false},
        {"a link to a journal outside", [&](const fs::path& at) {
             WriteBytes(outside / "journal", journal);
             fs::create_symlink(outside / "journal", at);
         },
         REFUSED, false},
        {"unreadable", [&](const fs::path& at) {
             WriteBytes(at, journal);
             fs::permissions(at, fs::perms::none);
         },
         rootReadsAnything ? 3 : REFUSED, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PutBack(recordsOfDay1);
        fs::remove_all(Journal());
        for (const auto& name : FilesIn(Journal().parent_path()))
            if (name.find(".journal.") != std::string::npos) fs::remove(Journal().parent_path() / name);
        c.make(Journal());
        const auto standing = fs::symlink_status(Journal()).type();
        LogCapture quiet;
        const auto fresh = StartAgain();
        const SlotHealth health = fresh->CheckSlot(SLOT_A);
        std::vector<std::string> kept;
        for (const auto& name : FilesIn(Journal().parent_path()))
            if (name.starts_with(Journal().filename().string() + ".damaged-")) kept.push_back(name);
        EXPECT_TRUE(FilesIn(outside).empty() || FilesIn(outside) == std::vector<std::string>{"journal"});
        if (c.dayFound == REFUSED) {
            ASSERT_TRUE(health.refusal.has_value());
            EXPECT_EQ(fresh->TryLoad<std::string>("PREFS_SEASON").status, LoadStatus::Unreadable);
            EXPECT_ANY_THROW(fresh->Save("PREFS_INBOX", Make<std::string>("a letter")));
            EXPECT_EQ(fs::symlink_status(Journal()).type(), standing) << "what stood at its name is gone";
            if (fs::exists(outside / "journal")) {
                EXPECT_EQ(ReadBytes(outside / "journal"), journal);
            }
            EXPECT_TRUE(kept.empty());
            fs::permissions(Journal(), fs::perms::owner_all, fs::perm_options::add);
            continue;
        }
        ASSERT_FALSE(health.refusal.has_value()) << health.refusal->detail;
        EXPECT_EQ(health.lostDamagedDays, c.keepsDamage);
        EXPECT_FALSE(fresh->CheckSlot(SLOT_A).lostDamagedDays) << "told twice";
        EXPECT_EQ(kept.size(), c.keepsDamage ? 1u : 0u);
        if (c.dayFound > 0) {
            EXPECT_EQ(DayIn(*fresh), c.dayFound);
        } else {
            EXPECT_EQ(fresh->TryLoad<std::string>("PREFS_SEASON").status, LoadStatus::Unreadable);
        }
        // The next commit follows the last whole frame, and a start finds it.
        CommitDay(4, *fresh);
        EXPECT_EQ(DayOnStart(), 4);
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
    const std::size_t bulk = BulkOf(0).size();
    for (int day = 1; day <= 12; ++day) {
        saver.Save("PREFS_SEASON", Make<std::string>(BulkOf(day)));
        saver.Save("PREFS_INBOX", Make<std::string>("letters of day " + std::to_string(day)));
    }
    // Twelve seasons of 3 MB were written; once the rewrite the saves asked
    // for has run, the journal holds fewer than nine.
    saver.WaitForWrites();
    EXPECT_LT(fs::file_size(Journal()), 9u * bulk);
    const auto fresh = StartAgain();
    EXPECT_EQ(*fresh->Load<std::string>("PREFS_SEASON"), BulkOf(12));
    EXPECT_EQ(*fresh->Load<std::string>("PREFS_INBOX"), "letters of day 12");
}

// The rewrite runs beside the commits: what they stored while it ran is in
// the new journal, and a start finds the last version of every record.
TEST_F(FolderJournalTest, CommitsMadeWhileTheJournalIsRewrittenAreKept) {
    const std::size_t bulk = BulkOf(0).size();
    for (int day = 1; day <= 9; ++day)
        saver.Save("PREFS_SEASON", Make<std::string>(BulkOf(day)));
    saver.WaitForWrites();
    for (int round = 0; round < 3; ++round) {
        for (int day = 1; day <= 8; ++day)
            saver.Save("PREFS_SEASON", Make<std::string>(BulkOf(day)));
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
    EXPECT_LT(fs::file_size(Journal()), 9u * bulk);
    // This process finds them where the rewrite moved them, and so does the next start.
    EXPECT_EQ(*saver.Load<std::string>("PREFS_SEASON"), BulkOf(8));
    EXPECT_EQ(*saver.Load<std::string>("PREFS_GAMEDAY" + GAME_DAY_ID), "games of day 30");
    const auto fresh = StartAgain();
    EXPECT_EQ(*fresh->Load<std::string>("PREFS_SEASON"), BulkOf(8));
    EXPECT_EQ(*fresh->Load<std::string>("PREFS_INBOX"), "letters of day 30");
    EXPECT_EQ(*fresh->Load<std::string>("PREFS_GAMEDAY" + GAME_DAY_ID), "games of day 30");
    for (const auto& name : FilesIn(SlotFolder().parent_path())) EXPECT_FALSE(name.ends_with(".tmp")) << name;
}

// Commits that come faster than the rewrite never carry the journal past what
// a start reads: the one that would puts the records in place first, so the
// last save is what the next start finds.
TEST_F(FolderJournalTest, CommitsThatOutrunTheRewriteStayWithinWhatAStartReads) {
    const std::string folder = SlotFolder().filename().string();
    const int days = static_cast<int>(FolderJournal::MAX_READ_BYTES / BulkOf(0).size()) + 4;
    // Straight to the store, which asks for no rewrite: 3 MB seasons past the limit.
    for (int day = 1; day <= days; ++day) {
        SaveManager::Commit(folder, {{"PREFS_SEASON", std::make_shared<const std::string>(
                                                          RecordCodec::Encode(Make<std::string>(BulkOf(day))))},
                                     {"PREFS_INBOX", std::make_shared<const std::string>(RecordCodec::Encode(
                                                         Make<std::string>("letters of day " + std::to_string(day))))}});
        ASSERT_LE(fs::file_size(Journal()), FolderJournal::MAX_READ_BYTES) << "day " << day;
    }
    const auto fresh = StartAgain();
    EXPECT_EQ(*fresh->Load<std::string>("PREFS_SEASON"), BulkOf(days));
    EXPECT_EQ(*fresh->Load<std::string>("PREFS_INBOX"), "letters of day " + std::to_string(days));
    for (const auto& name : FilesIn(SlotFolder().parent_path())) EXPECT_EQ(name.find(".damaged"), std::string::npos) << name;
    // A save no start could read back is refused, and the last one stays.
    const auto tooLarge = std::make_shared<const std::string>(
        RecordCodec::Encode(Make<std::string>(std::string(FolderJournal::MAX_READ_BYTES, 'x'))));
    EXPECT_THROW(SaveManager::Commit(folder, {{"PREFS_SEASON", tooLarge}}), std::length_error);
    EXPECT_EQ(*StartAgain()->Load<std::string>("PREFS_SEASON"), BulkOf(days));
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
