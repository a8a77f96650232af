// A career saved day after day onto a small disk that fills and empties again:
// every day reported saved is found by the next start, a day that could not be
// saved says so and is saved again later, and no start opens an older state,
// however often the journal could not be settled for want of room.

#include "SaveStoreFixture.h"
#include "model/RandomExtension.h"
#include "store/DataSaver.h"
#include "store/SlotChanges.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace xb::test {
namespace {

namespace fs = std::filesystem;

constexpr int FULL_DISK_SKIPPED = 77;
const std::string FULL_DISK_SLOT = "5b6c7d8e-9f00-4112-8334-455667788aa1";

std::string FullDiskDayKey(int day) {
    char id[13];
    std::snprintf(id, sizeof id, "%012d", day);
    return "PREFS_GAMEDAY00000000-0000-4000-8000-" + std::string(id);
}

std::string SeasonOfDay(int day) {
    return std::string(200000, static_cast<char>('a' + day % 26)) + " day " + std::to_string(day);
}

// Fills the disk but for about `room` bytes, or frees it all with zero.
void LeaveRoom(const fs::path& disk, std::uint64_t room) {
    const fs::path ballast = disk / "ballast";
    fs::remove(ballast);
    if (room == 0) return;
    std::ofstream out(ballast, std::ios::binary);
    const std::string block(64 << 10, 'b');
    while (out.write(block.data(), block.size()))
        out.flush();
    out.close();
    std::error_code ignored;
    const auto size = fs::file_size(ballast, ignored);
    fs::resize_file(ballast, size > room ? size - room : 0, ignored);
}

std::unique_ptr<DataSaver> Start(const fs::path& disk) {
    auto saver = std::make_unique<DataSaver>(disk, std::make_shared<WorkerPool>(1));
    saver->Init();
    saver->SetCurrentGameId(FULL_DISK_SLOT);
    return saver;
}

// Empty when the slot holds exactly the days up to `saved`, as one save.
std::string CheckSlot(DataSaver& saver, int saved) {
    const auto season = saver.Load<std::string>("PREFS_SEASON");
    if (!season) return "no season after day " + std::to_string(saved);
    if (*season != SeasonOfDay(saved)) return "the season of another day: " + season->substr(season->rfind(' '));
    const auto profile = saver.Load<std::string>("PREFS_PLAYER");
    if (!profile || *profile != "profile of day " + std::to_string(saved)) return "the profile of another day";
    for (int day = 1; day <= saved + 1; ++day) {
        const auto games = saver.Load<std::string>(FullDiskDayKey(day));
        if (day <= saved && (!games || games->size() != 30000u + static_cast<unsigned>(day)))
            return "day " + std::to_string(day) + " is missing";
        if (day > saved && games) return "day " + std::to_string(day) + " was never reported saved";
    }
    return {};
}

int PlayOntoAFillingDisk(const fs::path& disk) {
    RandomExtension::Seed(8821);
    auto saver = Start(disk);
    int saved = 0;
    int failures = 0;
    for (int step = 0; step < 160 && saved < 60; ++step) {
        // The disk fills and empties as other apps come and go.
        const int weather = RandomExtension::NextInt(0, 9);
        if (weather < 3) LeaveRoom(disk, static_cast<std::uint64_t>(RandomExtension::NextInt(0, 900)) << 10);
        if (weather == 9) LeaveRoom(disk, 0);
        const int day = saved + 1;
        try {
            SlotChanges changes(*saver);
            saver->Save("PREFS_SEASON", std::make_shared<std::string>(SeasonOfDay(day)));
            saver->Save(FullDiskDayKey(day), std::make_shared<std::string>(std::string(30000 + day, 'g')));
            saver->Save("PREFS_PLAYER", std::make_shared<std::string>("profile of day " + std::to_string(day)));
            changes.Commit();
            saved = day;
        } catch (const std::exception&) {
            ++failures;
        }
        // A clean exit settles the journal when there is room for it.
        if (step % 3 == 2) {
            try {
                saver->WaitForPendingSaves();
            } catch (const std::exception&) {
            }
        }
        if (step % 2 == 1) saver = Start(disk);
        if (const std::string problem = CheckSlot(*saver, saved); !problem.empty()) {
            std::fprintf(stderr, "step %d, day %d saved: %s\n", step, saved, problem.c_str());
            return 1;
        }
    }
    LeaveRoom(disk, 0);
    saver->WaitForPendingSaves();
    saver = Start(disk);
    if (const std::string problem = CheckSlot(*saver, saved); !problem.empty()) {
        std::fprintf(stderr, "at the end, day %d saved: %s\n", saved, problem.c_str());
        return 1;
    }
    if (failures == 0 || saved < 20) {
        std::fprintf(stderr, "the disk never filled (%d failures) or the career never went on (%d days)\n",
                     failures, saved);
        return 1;
    }
    return 0;
}

TEST(FullDisk, EveryDayReportedSavedIsFoundAndNoStartOpensAnOlderState) {
    TempDir temp;
    const fs::path disk = temp.Path() / "disk";
    fs::create_directories(disk);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A small disk of the child's own, seen by no other process.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=6m") != 0)
            _exit(FULL_DISK_SKIPPED);
        Logger::SetEnabled(false);
        _exit(PlayOntoAFillingDisk(disk));
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the saving child died with " << status;
    if (WEXITSTATUS(status) == FULL_DISK_SKIPPED) GTEST_SKIP() << "a disk of its own needs a mount namespace";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
} // namespace xb::test
