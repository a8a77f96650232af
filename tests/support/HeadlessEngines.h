#pragma once
// The game's engines started headless over a save folder, as the app starts
// them: the packaged assets, the seeded stream, the folder's saver, the
// strings by key and the controller's engines for one sport. Returns the
// saver; the caller keeps the pool and the main-thread queue alive.

#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "store/DataSaver.h"
#include "store/MainThreadQueue.h"
#include "store/WorkerPool.h"
#include "support/KeyStrings.h"

#include <filesystem>
#include <memory>

namespace xb::test {

template <class MakeTextEngines>
std::shared_ptr<DataSaver> StartHeadlessEngines(VornEngine& engine, GameType type, const std::filesystem::path& assets,
                                                const std::filesystem::path& folder, unsigned seed,
                                                const std::shared_ptr<WorkerPool>& pool,
                                                const std::shared_ptr<MainThreadQueue>& mainThread,
                                                MakeTextEngines makeTextEngines) {
    Resources::SetRoot(assets);
    RandomExtension::Seed(seed);
    auto saver = std::make_shared<DataSaver>(folder, pool);
    saver->Init();
    DataContainer::Instance().StringProvider = std::make_shared<KeyStrings>();
    engine.DataSaver = saver;
    engine.TextEngineFactory = makeTextEngines(saver);
    engine.WorkerPool = pool;
    engine.MainThread = mainThread;
    engine.LoadDataAssets();
    ControllerEngines::Attach({});
    engine.Init(type);
    return saver;
}

} // namespace xb::test
