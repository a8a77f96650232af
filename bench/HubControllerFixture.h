#pragma once
// What the hub benchmarks share: the controller initialised as the game scene
// starts it, over a save store on disk with the game's own text engines, and a
// new league saved as a career the hub can open. The main thread that runs
// what the day posts back is the caller's: a plain queue or Qt's.

#include "BenchLeagueFixture.h"
#include "model/IStringProvider.h"
#include "model/PlayerProfile.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/GameTextEngineFactory.h"
#include "state/VornEngine.h"
#include "store/IMainThreadDispatcher.h"
#include "text/ChroniclerEngine.h"

#include <memory>
#include <string>

namespace xb::bench {

class HubControllerFixture : public BenchLeagueFixture {
public:
    // A new league on its opening day, saved with the user's profile.
    void StartCareer() {
        const auto team = CreateLeague();
        const auto& store = BaseballDataContainer::Instance();
        store->LoadGameSave(season);
        store->SaveSeason(season, true);
        DataContainer::Instance().SavePlayer(std::make_shared<PlayerProfile>(team->Id));
        WaitForPendingSaves();
    }

protected:
    HubControllerFixture(const std::string& folderName, std::shared_ptr<IStringProvider> strings,
                         std::shared_ptr<IMainThreadDispatcher> mainThread)
        : BenchLeagueFixture(folderName, Store::Durable) {
        auto& hub = DataContainer::Instance();
        hub.StringProvider = std::move(strings);
        engine.DataSaver = saver_;
        engine.TextEngineFactory = std::make_shared<GameTextEngineFactory>(saver_);
        engine.WorkerPool = pool;
        engine.MainThread = std::move(mainThread);
        engine.LoadDataAssets();
        ControllerEngines::Attach({});
        engine.Init(GameType::Baseball);
        // Listed, as a stored career's slot is, so that each saved day refreshes its summary.
        hub.ListSave(hub.AddNewSave());
        sources_ = BaseballGenerator::PackagedSources();
    }
    ~HubControllerFixture() {
        WaitForPendingSaves();
        auto& hub = DataContainer::Instance();
        VornEngine::SetTaskThreads(nullptr, nullptr);
        hub.RestartGame();
        BaseballDataContainer::Instance()->RestartGame();
        BaseballDataContainer::Instance()->DataSaver.reset();
        ChroniclerEngine::GetInstance().RestartGame();
        hub.TextEngineFactory.reset();
        hub.StringProvider.reset();
        hub.DataSaver.reset();
    }

    std::shared_ptr<WorkerPool> pool = std::make_shared<WorkerPool>(2);
    VornEngine engine;
};

} // namespace xb::bench
