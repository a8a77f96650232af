// The start-up's login of a new device against both local services on
// loopback: login, display name, player data, title data and the online
// account on the maker server, timed from Login() until the device holds its
// online account and the title data. The main thread only runs the answers.

#include "online/GameBackendHttp.h"
#include "online/MakerServer.h"
#include "online/PellumService.h"
#include "online/PlayfabService.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "store/DataSaver.h"
#include "store/MainThreadQueue.h"
#include "store/WorkerPool.h"
#include "testing/LocalServices.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Measures how long a device with an empty folder of its own needs to log in. BenchServices runs
// the two services as child processes and points the game's HTTP classes at their ports, so it
// must exist before a login starts. The benchmark's thread plays the main thread: it calls Login
// and then runs queued answers until the account and the title data are both there.
class BenchServices {
public:
    BenchServices()
        : folder_(std::filesystem::temp_directory_path() /
                  ("xb21-login-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder_ / "backend");
        std::filesystem::create_directories(folder_ / "maker");
        // The backend starts first because the maker server is given its port.
        backend_ = xb::server::testing::StartTestBackend(folder_ / "backend");
        maker_ = xb::server::testing::StartTestMaker(folder_ / "maker", backend_->Port());
        xb::GameBackendHttp::SetBaseUrl("http://127.0.0.1:" + std::to_string(backend_->Port()));
        xb::GameBackendHttp::SetTitleId("XB21");
        xb::MakerServer::SetBaseUrl("http://127.0.0.1:" + std::to_string(maker_->Port()));
    }
    ~BenchServices() {
        // The services stop in reverse order of their start, and both before their folders are
        // deleted.
        maker_.reset();
        backend_.reset();
        // With an error code remove_all reports a failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::filesystem::path DeviceFolder(int device) const {
        return folder_ / ("device-" + std::to_string(device));
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<xb::server::testing::ChildService> backend_;
    std::unique_ptr<xb::server::testing::ChildService> maker_;
};

void BM_NewDeviceLogin(benchmark::State& state) {
    // Declared first and so destroyed last: the services outlive the queue and this function's
    // hold on the pool.
    BenchServices services;
    auto pool = std::make_shared<xb::WorkerPool>(1);
    auto mainThread = std::make_shared<xb::MainThreadQueue>();
    xb::VornEngine::SetTaskThreads(pool, mainThread);
    auto& hub = xb::DataContainer::Instance();
    std::vector<double> milliseconds;
    int device = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The counter moves on with every iteration, giving device-0, device-1 and so on, so no
        // login finds what an earlier one saved.
        auto saver = std::make_shared<xb::DataSaver>(services.DeviceFolder(device++), pool);
        saver->Init();
        hub.DataSaver = saver;
        xb::PlayfabService::ResetInstance();
        auto& service = xb::PlayfabService::GetInstance();
        // Repeated for every device, since the reset above calls for installing the backend on the
        // instance just fetched.
        xb::GameBackendHttp::Install(service);
        state.ResumeTiming();

        const auto start = Clock::now();
        service.Login();
        // The two results may arrive in either order; the clock stops only once both are present.
        while (!xb::PellumService::HasAccount() || !service.GetTitleDataValue("mp_ranks")) {
            if (Clock::now() - start > 5s) throw std::runtime_error("The login did not complete in 5 s");
            // The short wait lets the loop check the result and the 5 s limit again even when no
            // answer is queued.
            if (mainThread->WaitForPending(1ms)) mainThread->RunPending();
        }
        // Single times are kept because the median and the maximum cannot be drawn from the
        // library's average.
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());

        state.PauseTiming();
        // Finishes this device's saves off the clock, so they don't occupy the single worker
        // during the next login.
        saver->WaitForPendingSaves();
        state.ResumeTiming();
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    // With 40 sorted times this takes index 20, the upper of the two middle values.
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["max_ms"] = milliseconds.back();
    // Only shown beside the results; a slower median does not fail the run.
    state.counters["target_ms"] = 100;
    xb::PlayfabService::ResetInstance();
    hub.DataSaver.reset();
    xb::VornEngine::SetTaskThreads(nullptr, nullptr);
}
BENCHMARK(BM_NewDeviceLogin)->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace
