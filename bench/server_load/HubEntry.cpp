#include "HubEntry.h"

#include "MakerScenarios.h"
#include "online/GameBackendHttp.h"
#include "online/HttpTransport.h"
#include "online/MakerServer.h"
#include "online/PellumService.h"
#include "online/PlayfabService.h"
#include "online/SideBySideLoads.h"
#include "online/VelkornApiHelper.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "store/DataSaver.h"
#include "store/MainThreadQueue.h"
#include "store/WorkerPool.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <httplib.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace xb::server::load {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kLoadsPerEntry = 9;
constexpr auto kGiveUp = 5s;

std::string Origin(const Target& target) {
    return (target.trustFile.empty() ? "http://127.0.0.1:" : "https://127.0.0.1:") +
           std::to_string(target.port);
}

// Runs the main thread's answers until `done` holds; false when it did not in time.
bool PumpUntil(MainThreadQueue& mainThread, const std::function<bool()>& done) {
    const auto start = Clock::now();
    while (!done()) {
        if (Clock::now() - start > kGiveUp) return false;
        if (mainThread.WaitForPending(1ms)) mainThread.RunPending();
    }
    return true;
}

// Until the worker and the main thread have nothing left of the login: the
// entry starts on an idle client.
void Quiesce(WorkerPool& pool, MainThreadQueue& mainThread) {
    do {
        pool.Submit([] {}).wait();
    } while (mainThread.RunPending() > 0);
}

double Percentile(const std::vector<double>& sorted, double fraction) {
    if (sorted.empty()) return 0;
    return sorted[static_cast<std::size_t>(fraction * static_cast<double>(sorted.size() - 1))];
}

// One entry's loads, in the order the hub starts them; each `Answered` call
// records the latency of one load and whether its answer was right.
class Entry {
public:
    explicit Entry(std::string ticket) : ticket_(std::move(ticket)) {}

    void Start() {
        started_ = Clock::now();
        const SideBySideLoads sideBySide;
        using Api = VelkornApiHelper;
        Api::GetInboxMessages(ticket_, [this](const Api::Task<std::vector<MpInboxMessage>>& task) {
            Answered([&] {
                auto list = task.get();
                if (list)
                    PellumService::ListInboxMessages = std::make_shared<std::vector<MpInboxMessage>>(*list);
                return list.has_value();
            });
        });
        PellumService::LoadNews([this](bool loaded) { Answered([loaded] { return loaded; }); });
        Api::GetUserAccount(ticket_, [this](const Api::Task<PellumUser>& task) {
            Answered([&] {
                const auto account = task.get();
                if (!account || account->gamerTag != PlayfabService::GetInstance().GetGamerTag())
                    return false;
                PellumService::SaveUserAccount(std::make_shared<PellumUser>(*account));
                return true;
            });
        });
        Api::GetTournamentInfo(ticket_, [this](const Api::Task<MpTournament>& task) {
            Answered([&] {
                auto tournament = task.get();
                if (tournament)
                    PellumService::SaveTournamentInfo(std::make_shared<MpTournament>(*tournament));
                return tournament.has_value();
            });
        });
        Api::GetRoadTripInfo(ticket_, [this](const Api::Task<MpRoadTrip>& task) {
            Answered([&] {
                auto roadTrip = task.get();
                if (roadTrip) PellumService::SaveRoadTripInfo(std::make_shared<MpRoadTrip>(*roadTrip));
                return roadTrip.has_value();
            });
        });
        Api::GetTowerData(ticket_, [this](const Api::Task<MpTower>& task) {
            Answered([&] {
                auto tower = task.get();
                if (tower) PellumService::SaveTower(std::make_shared<MpTower>(*tower));
                return tower.has_value();
            });
        });
        PellumService::GetUltimateTeam(ticket_, false, [this](const Api::Task<MpUltimateTeam>& task) {
            Answered([&] { return task.get().has_value(); });
        });
        auto& backend = PlayfabService::GetInstance();
        backend.LoadItemDefinitions([this](const std::vector<PlayfabService::CatalogItem>& catalogue) {
            if (catalogue.empty()) ++wrong_;
            PlayfabService::GetInstance().LoadPlayerItems(
                [this](const PlayfabService::InventoryResult&) { Answered([] { return true; }); });
        });
        Api::GetWeeklyLiveEvent(ticket_, [this](const Api::Task<MpWeeklyLiveEventResponse>& task) {
            Answered([&] {
                const auto reply = task.get();
                if (!reply || !reply->success || !reply->WeeklyLiveEvent) return false;
                PellumService::SaveWeeklyLiveEvent(reply->WeeklyLiveEvent);
                return true;
            });
        });
    }

    bool Done() const { return static_cast<int>(latenciesMs_.size()) == kLoadsPerEntry; }
    int Wrong() const { return wrong_ + kLoadsPerEntry - static_cast<int>(latenciesMs_.size()); }
    const std::vector<double>& LatenciesMs() const { return latenciesMs_; }

private:
    void Answered(const std::function<bool()>& handle) {
        bool right = false;
        try {
            right = handle();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "hub entry: %s\n", error.what());
        }
        if (!right) ++wrong_;
        latenciesMs_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - started_).count());
    }

    std::string ticket_;
    Clock::time_point started_;
    std::vector<double> latenciesMs_;
    int wrong_ = 0;
};

// A new device as start-up makes it: logged in on the backend with its online
// account, then in a franchise with a lineup and a tournament entry.
std::string NewDevice(MainThreadQueue& mainThread, httplib::Client& maker) {
    PellumService::ClearOnlineState();
    PlayfabService::ResetInstance();
    auto& service = PlayfabService::GetInstance();
    GameBackendHttp::Install(service);
    service.Login();
    if (!PumpUntil(mainThread, [&] { return service.IsLoggedIn() && PellumService::HasAccount(); }))
        throw std::runtime_error("A device's login did not complete");
    const std::string ticket = service.GetSessionId().value_or("");
    JoinMaker(maker, {{ticket, service.GetGamerTag()}});
    return ticket;
}

} // namespace

HubEntryFigures RunHubEntries(const Target& backend, const Target& maker, int entries,
                              const std::filesystem::path& folder) {
    // One worker, as the game runs its actions and saves; the entry's loads
    // travel side by side on their own pool.
    auto pool = std::make_shared<WorkerPool>(1);
    auto mainThread = std::make_shared<MainThreadQueue>();
    VornEngine::SetTaskThreads(pool, mainThread);
    GameBackendHttp::SetBaseUrl(Origin(backend));
    GameBackendHttp::SetTitleId("XB21");
    MakerServer::SetBaseUrl(Origin(maker));
    HttpTransport::SetTrustFile(backend.trustFile);
    auto setup = Connect(maker);
    auto& hub = DataContainer::Instance();

    HubEntryFigures figures;
    std::vector<double> latencies;
    std::vector<std::unique_ptr<Entry>> done;
    for (int device = 0; device < entries; ++device) {
        auto saver = std::make_shared<DataSaver>(folder / ("device-" + std::to_string(device)), pool);
        saver->Init();
        hub.DataSaver = saver;
        // Kept to the end: an answer that came too late still finds its entry.
        auto& entry = *done.emplace_back(std::make_unique<Entry>(NewDevice(*mainThread, *setup)));
        Quiesce(*pool, *mainThread);
        saver->WaitForPendingSaves();
        entry.Start();
        PumpUntil(*mainThread, [&] { return entry.Done(); });
        saver->WaitForPendingSaves();
        ++figures.entries;
        figures.loads += kLoadsPerEntry;
        figures.wrong += entry.Wrong();
        latencies.insert(latencies.end(), entry.LatenciesMs().begin(), entry.LatenciesMs().end());
    }
    PlayfabService::ResetInstance();
    PellumService::ClearOnlineState();
    hub.DataSaver.reset();
    VornEngine::SetTaskThreads(nullptr, nullptr);
    HttpTransport::SetTrustFile("");

    std::sort(latencies.begin(), latencies.end());
    figures.p50Ms = Percentile(latencies, 0.50);
    figures.p99Ms = Percentile(latencies, 0.99);
    figures.maxMs = latencies.empty() ? 0 : latencies.back();
    return figures;
}

} // namespace xb::server::load
