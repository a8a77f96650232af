#pragma once
// A franchise-player career over a temporary save slot: the engine starts
// with no record and a small catalogue of the test's own, and forgets both
// afterwards.

#include "careers/MyPlayerEngine.h"
#include "careers/MyPlayerMetadata.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <memory>

namespace xb::test {

class CareerTest : public ::testing::Test {
protected:
    static constexpr const char* SLOT = "5d1c7a20-3f4b-4e8a-9c61-2b7e0f9d4a13";

    CareerTest() {
        RandomExtension::Seed(64);
        // Career events draw their names from the packaged surnames.
        Resources::SetRoot(AssetsDir());
        saver->Init();
        saver->SetCurrentGameId(SLOT);
        DataContainer::Instance().DataSaver = saver;
        engine.RestartGame();
        engine.MyPlayerMetadata = metadata;
    }
    ~CareerTest() override {
        saver->WaitForPendingSaves();
        engine.RestartGame();
        engine.MyPlayerMetadata.reset();
        DataContainer::Instance().DataSaver.reset();
    }

    // A new career in the slot with no points, as the engine's cached record.
    MyFranchisePlayer& StartCareer(const std::string& playerId) {
        engine.ImportGameSave(std::make_shared<MyFranchisePlayer>(playerId));
        return *engine.GetPlayer();
    }

    TempDir temp;
    std::shared_ptr<WorkerPool> pool = std::make_shared<WorkerPool>(1);
    std::shared_ptr<DataSaver> saver = std::make_shared<DataSaver>(temp.Path(), pool);
    std::shared_ptr<MyPlayerMetadata> metadata = std::make_shared<MyPlayerMetadata>();
    MyPlayerEngine& engine = MyPlayerEngine::GetInstance();
};

} // namespace xb::test
