#include "TestRecords.h"
#include "model/RandomExtension.h"
#include "store/DataSaver.h"
#include "store/RecordCodec.h"
#include "store/RecordFile.h"
#include "support/TestEnvironment.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace xb::test {
namespace {

const std::string CRASHED_SLOT = "5b6c7d8e-9f00-4112-8334-455667788990";

// A record whose every part follows from its version, so a mix of two versions shows.
std::shared_ptr<Prospect> Version(int version) {
    auto record = std::make_shared<Prospect>();
    record->name = "version " + std::to_string(version);
    record->level = version;
    record->ratings.resize(2000 + static_cast<std::size_t>(version * 7919 % 30000));
    for (std::size_t i = 0; i < record->ratings.size(); ++i)
        record->ratings[i] = version ^ static_cast<int>(i);
    return record;
}

// The version the record holds, or -1 when it is not exactly one of them.
int VersionOf(const Prospect& record) {
    const auto expected = Version(record.level);
    return record == *expected ? record.level : -1;
}

// The season and the profile are written side by side into one folder, so
// their renames share folder syncs; the farm team is saved unchanged each time.
[[noreturn]] void SaveForever(const std::filesystem::path& dataFolder, int firstVersion) {
    DataSaver saver(dataFolder, std::make_shared<WorkerPool>(2));
    saver.Init();
    saver.SetCurrentGameId(CRASHED_SLOT);
    for (int version = firstVersion; version < firstVersion + 5000; ++version) {
        const auto season = saver.SaveAsync("PREFS_SEASON", Version(version));
        saver.Save("PREFS_PLAYER", Version(version));
        saver.Save("PREFS_MINOR_TEAM", Version(0));
        season.get();
    }
    _exit(0);
}

// A writer killed at any moment leaves, under the real name, either the record it
// had or the one it was writing; the season's kept version is whole as well, and
// a record saved again unchanged is never lost.
TEST(SaveCrash, KilledWriterLeavesTheOldOrTheNewRecord) {
    TempDir temp;
    RandomExtension::Seed(2031);
    {
        DataSaver saver(temp.Path(), std::make_shared<WorkerPool>(1));
        saver.Init();
        saver.SetCurrentGameId(CRASHED_SLOT);
        saver.Save("PREFS_SEASON", Version(0));
        saver.Save("PREFS_PLAYER", Version(0));
        saver.Save("PREFS_MINOR_TEAM", Version(0));
    }
    const auto backup = temp.Path() / "XB21" / ("Save_" + CRASHED_SLOT) / "PREFS_SEASON.binary.tmp.vknbk";
    int lastSeason = 0;
    int kills = 0;
    for (int round = 0; round < 16; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveForever(temp.Path(), lastSeason + 1);
        usleep(static_cast<useconds_t>(RandomExtension::NextInt(2000, 30000)));
        kills += kill(child, SIGKILL) == 0 ? 1 : 0;
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        DataSaver reader(temp.Path(), std::make_shared<WorkerPool>(1));
        reader.Init();
        reader.SetCurrentGameId(CRASHED_SLOT);
        const auto season = reader.TryLoad<Prospect>("PREFS_SEASON");
        ASSERT_EQ(season.status, LoadStatus::Ok) << season.error;
        const int seasonVersion = VersionOf(*season.record);
        ASSERT_GE(seasonVersion, lastSeason);
        const auto player = reader.TryLoad<Prospect>("PREFS_PLAYER");
        ASSERT_EQ(player.status, LoadStatus::Ok) << player.error;
        ASSERT_GE(VersionOf(*player.record), 0);
        const auto farm = reader.TryLoad<Prospect>("PREFS_MINOR_TEAM");
        ASSERT_EQ(farm.status, LoadStatus::Ok) << farm.error;
        ASSERT_EQ(VersionOf(*farm.record), 0);

        // Between dropping the older copy and keeping the current one there may be none.
        if (std::filesystem::exists(backup)) {
            std::ifstream in(backup, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            const auto unwrapped = RecordFile::Unwrap(bytes);
            ASSERT_TRUE(unwrapped.valid) << unwrapped.error;
            const auto previous = RecordCodec::Decode<Prospect>(unwrapped.payload);
            ASSERT_TRUE(previous.IsOk()) << previous.error;
            ASSERT_LE(VersionOf(*previous.record), seasonVersion);
            ASSERT_GE(VersionOf(*previous.record), 0);
        }
        lastSeason = seasonVersion;
    }
    EXPECT_GT(kills, 0);
    EXPECT_GT(lastSeason, 0);
}

} // namespace
} // namespace xb::test
