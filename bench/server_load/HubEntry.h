#pragma once
// The online hub's fresh entry on idle services: new devices, each logged in
// through the game's own backend client with its online account, a franchise,
// a lineup and a tournament entry, then the hub's entry loads sent through the
// game's online clients side by side, exactly as the hub sends them, and each
// answer stored as the hub stores it. A load's latency runs
// from the entry until its answer has been handled on the main thread.

#include "LoadRun.h"

#include <filesystem>

namespace xb::server::load {

struct HubEntryFigures {
    int entries = 0;
    int loads = 0;
    // Loads that failed, came back empty or wrong, or never came.
    int wrong = 0;
    double p50Ms = 0;
    double p99Ms = 0;
    double maxMs = 0;
};

HubEntryFigures RunHubEntries(const Target& backend, const Target& maker, int entries,
                              const std::filesystem::path& folder);

} // namespace xb::server::load
