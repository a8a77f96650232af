#pragma once
// Online reads that may travel side by side. The game's single worker runs
// every request in the order it was asked for, which the actions need (a
// game played, then the account read again); a screen's entry loads only
// read, so nine of them waiting in one line cost nine round trips. A request
// started on the main thread while a SideBySideLoads scope is open runs on a
// small pool of its own instead; each of its threads keeps its own keep-alive
// connection (see HttpTransport). Answers still come back on the main thread,
// in whatever order they arrive.
//
// Reads and actions stay in order with each other: a load waits for the
// ordered work asked for before its scope (a practice game's return reads
// the account the game left), and a request outside a scope waits for the
// loads started before it (an action's answer never comes before an older
// load's, which would draw over it).

#include <cstddef>
#include <functional>
#include <memory>

namespace xb {

class WorkerPool;

class SideBySideLoads {
public:
    // Enough for a screen's loads to go out in two or three waves without
    // crowding the servers' request threads.
    static constexpr std::size_t THREADS = 4;

    // Scopes nest; each covers only the requests started on its own thread.
    SideBySideLoads();
    ~SideBySideLoads();
    SideBySideLoads(const SideBySideLoads&) = delete;
    SideBySideLoads& operator=(const SideBySideLoads&) = delete;

    // Runs a request's `work` on a worker: on the side-by-side pool inside a
    // scope, on the controller's ordered task pool otherwise, in the order
    // above. Throws std::logic_error while no task pool is set.
    static void Submit(std::function<void()> work);
};

} // namespace xb
