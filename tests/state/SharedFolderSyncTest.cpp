// Writers of one folder share its syncs, yet none returns before a sync of its
// own folder that began after its rename, and none is told a failed sync held.

#include "state/SharedFolderSync.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <vector>

namespace xb::test {
namespace {

struct SyncRun {
    std::string folder;
    int began = 0;
    int ended = 0;
    bool ok = true;
};

struct Call {
    std::string folder;
    int renamed = 0;
    int returned = 0;
    bool ok = false;
};

TEST(SharedFolderSync, EveryWriterWaitsForASyncBegunAfterItsRename) {
    std::atomic<int> clock{0};
    std::mutex mutex;
    std::vector<SyncRun> runs;
    SharedFolderSync syncs([&](const std::filesystem::path& folder) {
        SyncRun run{folder.string(), ++clock};
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        // Every third sync of the store fails.
        std::lock_guard lock(mutex);
        run.ok = runs.size() % 3 != 2;
        run.ended = ++clock;
        runs.push_back(run);
        return run.ok;
    });

    std::vector<Call> calls;
    {
        std::vector<std::jthread> writers;
        for (int writer = 0; writer < 8; ++writer)
            writers.emplace_back([&, writer] {
                const std::string folder = writer % 4 == 0 ? "/slot-b" : "/slot-a";
                for (int i = 0; i < 40; ++i) {
                    Call call{folder, ++clock};
                    call.ok = syncs.SyncAfterRename(folder);
                    call.returned = ++clock;
                    std::lock_guard lock(mutex);
                    calls.push_back(call);
                }
            });
    }

    for (const auto& call : calls) {
        // A sync of the folder ran whole between the rename and the return, and
        // a successful one when the writer was told so.
        bool covered = false;
        bool coveredWell = false;
        for (const auto& run : runs)
            if (run.folder == call.folder && run.began > call.renamed && run.ended < call.returned) {
                covered = true;
                coveredWell = coveredWell || run.ok;
            }
        EXPECT_TRUE(covered);
        EXPECT_TRUE(!call.ok || coveredWell);
    }
    EXPECT_LT(runs.size(), calls.size());
}

} // namespace
} // namespace xb::test
