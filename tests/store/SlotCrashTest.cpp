// A child process plays a slot's saves as the game makes them (day ends, the end
// of spring training, season changes with their backup, hard restores, or day
// ends large enough to have the journal rewritten) and is killed at random
// moments; after each kill a new store opens the slot as the
// next start would and must find it whole: season, game days, profile and
// history all from one save, no day missing and none left over, and a record
// saved alone either old or new.

#include "TestRecords.h"
#include "model/RandomExtension.h"
#include "store/DataSaver.h"
#include "store/FolderJournal.h"
#include "store/SaveManager.h"
#include "store/SlotChanges.h"
#include "support/TestEnvironment.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace xb::test {
namespace {

namespace fs = std::filesystem;

const std::string SLOT = "6c7d8e9f-0011-4223-8445-566778899001";
const std::string SEASON = "PREFS_SEASON";
const std::string PROFILE = "PREFS_PLAYER";
const std::string HISTORY = "PREFS_SEASON_HISTORY";
const std::string INBOX = "PREFS_INBOX";

// Kills in the quick suite; the soak run sets XB_CRASH_KILLS higher.
int KillCount() {
    const char* configured = std::getenv("XB_CRASH_KILLS");
    return configured ? std::max(1, std::atoi(configured)) : 200;
}

std::string DayKey(long long version, int index) {
    char id[13];
    std::snprintf(id, sizeof id, "%012lld", version * 10 + index);
    return "PREFS_GAMEDAY00000000-0000-4000-8000-" + std::string(id);
}

// Tells the parent that a day's commit begins, so that it can kill inside it.
void AnnounceCommit(int progress) {
    if (progress >= 0 && ::write(progress, "c", 1) != 1) _exit(3);
}

// The slot as the game keeps it in memory: every record carries the number of
// the save that wrote it, and the season lists its days with theirs.
struct Slot {
    Prospect season;
    int seasonsPlayed = 0;
    // Where the commits are announced; none in the parent.
    int progress = -1;
    // When set, the season holds this many ratings of noise, new each save,
    // so that no save of it is journaled as a patch.
    std::size_t noise = 0;

    static Prospect Record(long long version, std::size_t size) {
        Prospect record;
        record.level = static_cast<int>(version);
        record.ratings.assign(size, static_cast<int>(version));
        return record;
    }

    static Slot Load(DataSaver& saver) {
        Slot slot;
        if (const auto season = saver.Load<Prospect>(SEASON)) slot.season = *season;
        if (const auto history = saver.Load<Prospect>(HISTORY)) slot.seasonsPlayed = static_cast<int>(history->ratings.size());
        return slot;
    }

    void AddDay(DataSaver& saver, long long version, int index) {
        const std::string key = DayKey(version, index);
        season.titles[key] = static_cast<int>(version);
        saver.Save(key, std::make_shared<Prospect>(Record(version, 300)));
    }

    // The records every save writes, as the day end and the season change do.
    void SaveRecords(DataSaver& saver, long long version, bool async) {
        season.level = static_cast<int>(version);
        season.ratings.assign(4000, static_cast<int>(version));
        if (noise > 0) {
            // A plain congruential sequence: quick to make, so that the next
            // commits come while the journal is still being rewritten.
            auto value = static_cast<std::uint32_t>(version);
            season.ratings.resize(noise);
            for (auto& rating : season.ratings) {
                value = value * 1664525u + 1013904223u;
                rating = static_cast<int>(value);
            }
        }
        auto history = Record(version, 0);
        history.ratings.assign(static_cast<std::size_t>(seasonsPlayed), static_cast<int>(version));
        if (async) {
            saver.SaveAsync(SEASON, std::make_shared<Prospect>(season));
            saver.SaveAsync(PROFILE, std::make_shared<Prospect>(Record(version, 50)));
        } else {
            saver.Save(SEASON, std::make_shared<Prospect>(season));
            saver.Save(PROFILE, std::make_shared<Prospect>(Record(version, 50)));
        }
        saver.Save(HISTORY, std::make_shared<Prospect>(history));
    }

    void DayEnd(DataSaver& saver, long long version) {
        SlotChanges changes(saver);
        AddDay(saver, version, 0);
        // Yesterday's day changed too, as a played day does.
        if (season.titles.size() > 1) {
            const std::string yesterday = std::prev(season.titles.end(), 2)->first;
            season.titles[yesterday] = static_cast<int>(version);
            saver.Save(yesterday, std::make_shared<Prospect>(Record(version, 300)));
        }
        const bool async = version % 3 == 0;
        SaveRecords(saver, version, async);
        AnnounceCommit(progress);
        if (async)
            changes.CommitAsync().get();
        else
            changes.Commit();
    }

    // A save that changes one record only, as a read letter does.
    static void ReadLetter(DataSaver& saver, long long version) {
        SlotChanges changes(saver);
        saver.Save(INBOX, std::make_shared<Prospect>(Record(version, 2000)));
        changes.Commit();
    }

    // The spring days go and the season's calendar comes, in one save.
    void EndSpringTraining(DataSaver& saver, long long version) {
        SlotChanges changes(saver);
        for (const auto& [key, written] : season.titles)
            saver.Delete(key);
        season.titles.clear();
        for (int index = 0; index < 6; ++index)
            AddDay(saver, version, index);
        SaveRecords(saver, version, false);
        changes.Commit();
    }

    void ChangeSeason(DataSaver& saver, long long version) {
        saver.CopySaveFolder();
        SlotChanges changes(saver);
        saver.DeleteAllGameDays();
        season.titles.clear();
        ++seasonsPlayed;
        for (int index = 0; index < 3; ++index)
            AddDay(saver, version, index);
        SaveRecords(saver, version, false);
        changes.Commit();
    }
};

// What a saving child saves: the game's mix of saves, or day ends only, each
// with a season of 3 MB of noise, so that the journal passes its rewrite size
// every few days and is rewritten beside the commits that follow.
enum class Saves { Mixed, NoisyDays };

// Writes a byte to `progress` after each save, so that the parent can let a few
// saves pass before it kills whatever runs then.
[[noreturn]] void SaveForever(const fs::path& dataFolder, long long firstVersion, int progress, Saves saves) {
    try {
        DataSaver saver(dataFolder, std::make_shared<WorkerPool>(2));
        saver.Init();
        saver.SetCurrentGameId(SLOT);
        Slot slot = Slot::Load(saver);
        slot.progress = progress;
        if (saves == Saves::NoisyDays) slot.noise = 750'000;
        for (long long version = firstVersion; version < firstVersion + 100000; ++version) {
            switch (saves == Saves::Mixed ? version % 17 : 0) {
            case 5: slot.EndSpringTraining(saver, version); break;
            case 8: Slot::ReadLetter(saver, version); break;
            case 11: slot.ChangeSeason(saver, version); break;
            case 14:
                saver.RestoreSaveFolder();
                slot = Slot::Load(saver);
                slot.progress = progress;
                break;
            default: slot.DayEnd(saver, version);
            }
            if (::write(progress, "s", 1) != 1) _exit(3);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "The saving child failed: %s\n", e.what());
        _exit(2);
    }
    _exit(0);
}

// A child saving from `firstVersion` on; `progress` is the end its saves are told on.
pid_t StartSavingChild(const fs::path& dataFolder, long long firstVersion, Saves saves, int& progress) {
    int ends[2];
    if (pipe(ends) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        SaveForever(dataFolder, firstVersion, ends[1], saves);
    }
    close(ends[1]);
    progress = ends[0];
    return child;
}

// The slot with its first day saved, before any child saves on.
void SaveFirstDay(const fs::path& dataFolder) {
    DataSaver saver(dataFolder, std::make_shared<WorkerPool>(1));
    saver.Init();
    saver.SetCurrentGameId(SLOT);
    Slot slot;
    slot.DayEnd(saver, 1);
}

void KillSavingChild(pid_t child) {
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the saving child ended by itself with " << status;
}

// Empty when the folder holds one whole save; otherwise what is wrong with it.
std::string CheckWhole(const fs::path& dataFolder, const std::string& slotId, const fs::path& folder) {
    DataSaver reader(dataFolder, std::make_shared<WorkerPool>(1));
    reader.SetCurrentGameId(slotId);
    const auto season = reader.TryLoad<Prospect>(SEASON);
    if (!season.IsOk()) return "no season: " + season.error;
    const int version = season.record->level;
    for (const auto& key : {PROFILE, HISTORY}) {
        const auto record = reader.TryLoad<Prospect>(key);
        if (!record.IsOk()) return key + " cannot be read: " + record.error;
        if (record.record->level != version)
            return key + " is of save " + std::to_string(record.record->level) + ", the season of " +
                   std::to_string(version);
    }
    const auto inbox = reader.TryLoad<Prospect>(INBOX);
    if (inbox.status == LoadStatus::Unreadable) return "the inbox cannot be read: " + inbox.error;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename();
        if (name.starts_with(".")) return "left over: " + name;
    }
    // The days as a start finds them: in place, or waiting in the journal.
    const auto days = SaveManager::ListRecords("Save_" + slotId, "PREFS_GAMEDAY");
    std::set<std::string> stored(days.begin(), days.end());
    for (const auto& [key, written] : season.record->titles) {
        const auto day = reader.TryLoad<Prospect>(key);
        if (!day.IsOk()) return "the season lists a missing day " + key;
        if (day.record->level != written) return "day " + key + " is of another save";
        stored.erase(key);
    }
    if (!stored.empty()) return "a day no season lists: " + *stored.begin();
    return {};
}

TEST(SlotCrash, EveryKillLeavesTheSlotAsOneWholeSave) {
    TempDir temp;
    RandomExtension::Seed(4409);
    const fs::path slotFolder = temp.Path() / "XB21" / ("Save_" + SLOT);
    const fs::path backupFolder = temp.Path() / "XB21" / ("Save_" + SLOT + "_bck");
    SaveFirstDay(temp.Path());
    const int kills = KillCount();
    int lastVersion = 0;
    int versionsSeen = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        int progress = -1;
        const pid_t child = StartSavingChild(temp.Path(), (round + 1) * 1000000LL, Saves::Mixed, progress);
        ASSERT_GE(child, 0);
        // A few whole saves, then a kill at a random moment of the next ones;
        // every other round right inside a day's commit, as it is appended to
        // the journal or its records are put in place.
        const int savesBefore = RandomExtension::NextInt(0, 2);
        char byte = 0;
        for (int save = 0; save < savesBefore && read(progress, &byte, 1) == 1;)
            if (byte == 's') ++save;
        if (round % 2 == 1) {
            while (read(progress, &byte, 1) == 1 && byte != 'c') {
            }
            usleep(static_cast<useconds_t>(RandomExtension::NextInt(0, 1500)));
        } else {
            usleep(static_cast<useconds_t>(RandomExtension::NextInt(0, 6000)));
        }
        ASSERT_NO_FATAL_FAILURE(KillSavingChild(child));
        close(progress);

        // What the next start does first: finish or drop an interrupted commit.
        DataSaver(temp.Path(), std::make_shared<WorkerPool>(1)).Init();
        const std::string problem = CheckWhole(temp.Path(), SLOT, slotFolder);
        ASSERT_EQ(problem, "");
        if (fs::exists(backupFolder)) {
            // The backup is read as a slot of its own through a link beside it,
            // with a copy of its journal, which the store never follows through a link.
            const std::string backupSlot = "6c7d8e9f-0011-4223-8445-5667788990ff";
            const fs::path view = temp.Path() / "XB21" / ("Save_" + backupSlot);
            const fs::path viewJournal = FolderJournal::PathOf(view);
            fs::remove_all(view);
            fs::remove(viewJournal);
            fs::create_directory_symlink(backupFolder, view);
            // Opening the backup moves out a journal a copy cut short left inside it.
            EXPECT_FALSE(SaveManager::RefusalOf(backupFolder.filename().string()));
            if (fs::exists(FolderJournal::PathOf(backupFolder)))
                fs::copy_file(FolderJournal::PathOf(backupFolder), viewJournal);
            const std::string backupProblem = CheckWhole(temp.Path(), backupSlot, view);
            fs::remove(view);
            fs::remove(viewJournal);
            ASSERT_EQ(backupProblem, "") << "in the backup";
        }
        DataSaver reader(temp.Path(), std::make_shared<WorkerPool>(1));
        reader.SetCurrentGameId(SLOT);
        const int version = reader.Load<Prospect>(SEASON)->level;
        if (version != lastVersion) ++versionsSeen;
        lastVersion = version;
    }
    // The kills fell at many different saves, not always before the first.
    EXPECT_GT(versionsSeen, kills / 2);
}

// Kills while the long journal is being rewritten, or right beside it: the
// slot is whole after each and keeps every save that returned, and some kills
// fall inside a rewrite, which leaves its new journal half written beside the
// old one.
TEST(SlotCrash, KillsAroundTheLongJournalRewriteLeaveTheSlotWhole) {
    TempDir temp;
    RandomExtension::Seed(5521);
    const fs::path slotFolder = temp.Path() / "XB21" / ("Save_" + SLOT);
    const fs::path rewrite = FolderJournal::PathOf(slotFolder).string() + ".tmp";
    SaveFirstDay(temp.Path());
    const int kills = std::max(10, KillCount() / 10);
    int insideRewrite = 0;
    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        int progress = -1;
        const pid_t child = StartSavingChild(temp.Path(), (round + 1) * 1000000LL, Saves::NoisyDays, progress);
        ASSERT_GE(child, 0);
        // The journal carries on from the last round, so it passes its size
        // again within the first few days.
        const int savesBefore = RandomExtension::NextInt(1, 8);
        char byte = 0;
        int saved = 0;
        while (saved < savesBefore && read(progress, &byte, 1) == 1)
            if (byte == 's') ++saved;
        // Every other round once the rewrite has begun, at a random point of it.
        if (round % 2 == 1) {
            for (int wait = 0; wait < 20000 && !fs::exists(rewrite); ++wait)
                usleep(100);
        }
        usleep(static_cast<useconds_t>(RandomExtension::NextInt(0, 20000)));
        ASSERT_NO_FATAL_FAILURE(KillSavingChild(child));
        if (fs::exists(rewrite)) ++insideRewrite;
        // Every save the child saw return, told before the kill.
        while (read(progress, &byte, 1) == 1)
            if (byte == 's') ++saved;
        close(progress);

        DataSaver(temp.Path(), std::make_shared<WorkerPool>(1)).Init();
        EXPECT_FALSE(fs::exists(rewrite)) << "a start leaves no half-written rewrite";
        ASSERT_EQ(CheckWhole(temp.Path(), SLOT, slotFolder), "");
        DataSaver reader(temp.Path(), std::make_shared<WorkerPool>(1));
        reader.SetCurrentGameId(SLOT);
        const long long lastReturned = (round + 1) * 1000000LL + saved - 1;
        ASSERT_GE(reader.Load<Prospect>(SEASON)->level, lastReturned) << "a save that returned was lost";
    }
    EXPECT_GT(insideRewrite, 0) << "no kill fell inside a rewrite";
}

} // namespace
} // namespace xb::test
