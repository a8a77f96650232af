#pragma once
// A fresh save slot in a temporary folder for the hockey tests: the state
// hub writes through it, reads the packaged assets and is put back after.

#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <memory>

namespace xb::test {

class HockeySlot : public ::testing::Test {
protected:
    explicit HockeySlot(std::uint64_t seed)
        : saver(std::make_shared<DataSaver>(folder.Path(), std::make_shared<WorkerPool>(2))), previous(hub.DataSaver) {
        saver->Init();
        saver->SetCurrentGameId(RandomExtension::GenerateId());
        hub.DataSaver = saver;
        Resources::SetRoot(AssetsDir());
        RandomExtension::Seed(seed);
    }
    ~HockeySlot() override {
        saver->WaitForPendingSaves();
        hub.Type = GameType::Baseball;
        hub.RestartGame();
        hub.DataSaver = previous;
    }

    DataContainer& hub = DataContainer::Instance();
    TempDir folder;
    std::shared_ptr<DataSaver> saver;
    std::shared_ptr<IDataSaver> previous;
};

} // namespace xb::test
