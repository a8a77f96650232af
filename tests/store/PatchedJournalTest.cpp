// A record saved again is journaled as a patch against its last version: a
// reload, in this process or the next, finds exactly the bytes last committed,
// through compactions and rewrites, and a patch that cannot be made whole again
// ends the journal as any damaged frame does.

#include "SaveStoreFixture.h"
#include "store/FolderJournal.h"
#include "store/RecordPatch.h"
#include "store/SaveManager.h"
#include "store/SlotChanges.h"

#include <gtest/gtest.h>
#include <random>
#include <thread>

namespace xb::test {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t CHANGING_SEASON_SIZE = 200'000;

// Text that does not compress on its own, so only a patch makes it small.
std::string UnpatchableText(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string text(size, '\0');
    for (auto& c : text)
        c = static_cast<char>('a' + random() % 26);
    return text;
}

// The season of `day`: the same long record with a few bytes of each day
// changed, as a day's games change a few players.
std::string ChangingSeason(int day) {
    std::string season = UnpatchableText(CHANGING_SEASON_SIZE, 7);
    std::mt19937 random(static_cast<unsigned>(day));
    for (int d = 1; d <= day; ++d)
        for (int i = 0; i < 40; ++i)
            season[random() % season.size()] = static_cast<char>('A' + d % 26);
    return season + " day " + std::to_string(day);
}

class PatchedJournalTest : public SaveStoreTest {
protected:
    fs::path Journal() const { return FolderJournal::PathOf(SlotFolder()); }

    void CommitDay(int day, DataSaver& to) {
        SlotChanges changes(to);
        to.Save("PREFS_SEASON", Make(ChangingSeason(day)));
        to.Save("PREFS_INBOX", Make("letters up to day " + std::to_string(day) + UnpatchableText(3000, 1)));
        to.Save("PREFS_GAMEDAY" + GAME_DAY_ID, Make("games of day " + std::to_string(day)));
        changes.Commit();
    }

    // A start that finds the journal of the fixture `name` beside the slot, as an earlier version left it.
    std::unique_ptr<DataSaver> StartFromFixture(const std::string& name) const {
        const fs::path fixture = fs::path(XB_TEST_SOURCE_DIR) / "store" / "fixtures" / name;
        EXPECT_TRUE(fs::exists(fixture)) << name;
        fs::create_directories(SlotFolder());
        fs::copy_file(fixture, Journal());
        auto fresh = StartAgain();
        EXPECT_FALSE(fresh->CheckSlot(SLOT_A).lostDamagedDays) << name;
        return fresh;
    }

    static void ExpectDay(DataSaver& from, int day) {
        EXPECT_EQ(*from.Load<std::string>("PREFS_SEASON"), ChangingSeason(day));
        EXPECT_EQ(*from.Load<std::string>("PREFS_INBOX"), "letters up to day " + std::to_string(day) + UnpatchableText(3000, 1));
        EXPECT_EQ(*from.Load<std::string>("PREFS_GAMEDAY" + GAME_DAY_ID), "games of day " + std::to_string(day));
    }
};

TEST(RecordPatch, YieldsTheTargetFromItsBaseAndNothingFromOtherBytes) {
    const std::string base = UnpatchableText(50'000, 3);
    std::string target = base;
    target[100] = '#';
    target += "more";
    const auto patch = RecordPatch::Make(base, target);
    ASSERT_TRUE(patch.has_value());
    EXPECT_LT(patch->size(), 1000u);
    EXPECT_EQ(RecordPatch::Apply(base, *patch, target.size()), target);
    EXPECT_FALSE(RecordPatch::Apply(base, *patch, target.size() - 1)) << "past the size allowed";
    // Another base of the same length, or damage inside, yields other bytes or
    // none; the record's digest tells them apart.
    EXPECT_NE(RecordPatch::Apply(UnpatchableText(50'000, 4), *patch, target.size()), target) << "another base";
    EXPECT_FALSE(RecordPatch::Apply(base, patch->substr(0, patch->size() - 1), target.size())) << "cut";
    EXPECT_FALSE(RecordPatch::Apply(base, *patch + "x", target.size())) << "bytes after it";
    std::string flipped = *patch;
    flipped[flipped.size() / 2] ^= 0x01;
    EXPECT_NE(RecordPatch::Apply(base, flipped, target.size()), target);
    // A record unlike its base gains nothing from a patch.
    EXPECT_FALSE(RecordPatch::Make(base, UnpatchableText(50'000, 5)).has_value());
}

// Many saved days of a changing season, with compactions and a rewrite of the
// long journal between them: every reload gives the bytes last committed, and
// the journal holds each day's change rather than each day's season.
TEST_F(PatchedJournalTest, SavedDaysReloadExactlyAsLastCommitted) {
    for (int day = 1; day <= 40; ++day) {
        CommitDay(day, saver);
        ExpectDay(saver, day);
        if (day % 15 == 0) saver.WaitForPendingSaves();
        if (day % 7 == 0) ExpectDay(*StartAgain(), day);
    }
    // Days 31 to 40 since the last compaction: the first whole, the rest patched.
    saver.WaitForWrites();
    EXPECT_LT(fs::file_size(Journal()), 2 * CHANGING_SEASON_SIZE + 10 * 20'000);

    // Large new records push the journal past its size; its rewrite keeps the
    // season's patched versions whole, and later patches follow them.
    for (int i = 0; i < 9; ++i)
        saver.Save("PREFS_GAMEDAY" + GAME_DAY_ID, Make(UnpatchableText(3 << 20, 100 + i)));
    for (int day = 41; day <= 45; ++day) {
        std::thread tidying([] { SaveManager::TidyJournal("Save_" + SLOT_A); });
        CommitDay(day, saver);
        tidying.join();
    }
    saver.WaitForWrites();
    EXPECT_LT(fs::file_size(Journal()), 9u << 20) << "the journal was not rewritten";
    ExpectDay(saver, 45);
    const auto fresh = StartAgain();
    ExpectDay(*fresh, 45);
    CommitDay(46, *fresh);
    fresh->WaitForPendingSaves();
    ExpectDay(*StartAgain(), 46);
}

// Journals a start may meet where a patch cannot be made whole: damaged, or
// without the record it was made against. The start opens the slot at the
// last frame before it, keeping the damaged end beside it, and never loses a
// day of an earlier good commit.
TEST_F(PatchedJournalTest, APatchThatDoesNotCheckEndsTheJournal) {
    CommitDay(0, saver);
    saver.WaitForPendingSaves();
    const auto inPlace = FilesIn(SlotFolder());
    std::vector<std::string> frames;
    for (int day = 1; day <= 3; ++day) {
        const auto before = fs::exists(Journal()) ? fs::file_size(Journal()) : 0;
        CommitDay(day, saver);
        saver.WaitForWrites();
        frames.push_back(ReadBytes(Journal()).substr(before));
    }
    // The first day after the compaction is whole; the next two are patches.
    ASSERT_GT(frames[0].size(), CHANGING_SEASON_SIZE);
    ASSERT_LT(frames[1].size(), CHANGING_SEASON_SIZE / 4);
    ASSERT_LT(frames[2].size(), CHANGING_SEASON_SIZE / 4);
    const auto flippedLast = [](std::string frame) {
        frame.back() ^= 0x01;
        return frame;
    };
    const std::map<std::string, std::string> records = [&] {
        std::map<std::string, std::string> bytes;
        for (const auto& name : inPlace)
            bytes[name] = ReadBytes(SlotFolder() / name);
        return bytes;
    }();
    struct Case {
        const char* what;
        std::string journal;
        int dayFound;
        bool keepsDamage;
    };
    const Case cases[] = {
        {"whole", frames[0] + frames[1] + frames[2], 3, false},
        {"the last patch damaged", frames[0] + frames[1] + flippedLast(frames[2]), 2, true},
        {"an earlier patch damaged", frames[0] + flippedLast(frames[1]) + frames[2], 1, true},
        {"a patch whose base is missing", frames[2], 0, true},
        {"a patch over another version", frames[0] + frames[2], 1, true},
        {"a patch cut short", frames[0] + frames[1] + frames[2].substr(0, frames[2].size() - 5), 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(SlotFolder());
        for (const auto& [name, bytes] : records)
            WriteBytes(SlotFolder() / name, bytes);
        for (const auto& name : FilesIn(Journal().parent_path()))
            if (name.starts_with(Journal().filename().string())) fs::remove(Journal().parent_path() / name);
        WriteBytes(Journal(), c.journal);
        LogCapture quiet;
        const auto fresh = StartAgain();
        EXPECT_EQ(fresh->CheckSlot(SLOT_A).lostDamagedDays, c.keepsDamage);
        ExpectDay(*fresh, c.dayFound);
        // The next commit follows the last whole frame, and a start finds it.
        CommitDay(4, *fresh);
        ExpectDay(*StartAgain(), 4);
    }
}

// The season of the checked patches' fixture: a few bytes of each day changed.
std::string SmallSeason(int day) {
    std::string season = UnpatchableText(4000, 11);
    for (int d = 1; d <= day; ++d)
        season[static_cast<std::size_t>(d) * 97] = static_cast<char>('A' + d);
    return season + " day " + std::to_string(day);
}

// A journal written before records were patched, whole records only, opens
// as it did.
TEST_F(PatchedJournalTest, AJournalOfWholeRecordsOpens) {
    const auto fresh = StartFromFixture("whole-records.journal");
    EXPECT_EQ(*fresh->Load<std::string>("PREFS_SEASON"), "season of day 2");
    EXPECT_EQ(*fresh->Load<std::string>("PREFS_INBOX"), "letters of day 2");
    EXPECT_EQ(*fresh->Load<std::string>("PREFS_PLAYER"), "profile of day 1");
    fresh->WaitForPendingSaves();
    EXPECT_EQ(*StartAgain()->Load<std::string>("PREFS_SEASON"), "season of day 2");
}

// A journal whose patches carry zstd's own checksum, as they were first
// written, opens with the records they were made from.
TEST_F(PatchedJournalTest, AJournalOfCheckedPatchesOpens) {
    const auto fresh = StartFromFixture("checked-patches.journal");
    EXPECT_EQ(*fresh->Load<std::string>("PREFS_SEASON"), SmallSeason(3));
    EXPECT_EQ(*fresh->Load<std::string>("PREFS_INBOX"), "letters of day 3");
    fresh->WaitForPendingSaves();
    EXPECT_EQ(*StartAgain()->Load<std::string>("PREFS_SEASON"), SmallSeason(3));
}

} // namespace
} // namespace xb::test
