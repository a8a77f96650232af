#include "online/SideBySideLoads.h"

#include "state/VornEngine.h"
#include "store/WorkerPool.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <mutex>
#include <optional>
#include <vector>

namespace xb {
namespace {

thread_local int openScopes = 0;
// Ends once the ordered work asked for before the outermost open scope has run.
thread_local std::optional<std::shared_future<void>> orderedBefore;

std::shared_ptr<WorkerPool> SidePool() {
    // Made on first use and kept: its threads hold the open connections.
    static const auto pool = std::make_shared<WorkerPool>(SideBySideLoads::THREADS);
    return pool;
}

// The loads not yet answered.
struct LoadsInFlight {
    std::mutex mutex;
    std::vector<std::shared_future<void>> loads;

    void DropEnded() {
        std::erase_if(loads, [](const std::shared_future<void>& load) {
            return load.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
    }
};

LoadsInFlight& InFlight() {
    static LoadsInFlight inFlight;
    return inFlight;
}

} // namespace

SideBySideLoads::SideBySideLoads() {
    ++openScopes;
}

SideBySideLoads::~SideBySideLoads() {
    if (--openScopes == 0) orderedBefore.reset();
}

void SideBySideLoads::Submit(std::function<void()> work) {
    const auto ordered = VornEngine::TaskPool();
    auto& inFlight = InFlight();
    if (openScopes > 0) {
        // One empty task marks the scope's place in the ordered line.
        if (!orderedBefore) orderedBefore = ordered->Submit([] {}).share();
        auto load = SidePool()
                        ->Submit([before = *orderedBefore, work = std::move(work)] {
                            before.wait();
                            work();
                        })
                        .share();
        std::lock_guard lock(inFlight.mutex);
        inFlight.DropEnded();
        inFlight.loads.push_back(std::move(load));
        return;
    }
    std::vector<std::shared_future<void>> loadsBefore;
    {
        std::lock_guard lock(inFlight.mutex);
        inFlight.DropEnded();
        loadsBefore = inFlight.loads;
    }
    ordered->Submit([loadsBefore = std::move(loadsBefore), work = std::move(work)] {
        for (const auto& load : loadsBefore)
            load.wait();
        work();
    });
}

} // namespace xb
