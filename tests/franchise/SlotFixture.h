#pragma once
// A current save slot in a temporary folder, reached through the hub's save
// adapter as the meta-game engines reach it.

#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace xb::test {

inline const std::string META_SLOT = "5d1f3a7c-2b64-4e8a-9c0d-7e6f5a4b3c21";

class SlotTest : public ::testing::Test {
protected:
    SlotTest()
        : pool(std::make_shared<WorkerPool>(2)), saver(std::make_shared<DataSaver>(temp.Path(), pool)) {
        RandomExtension::Seed(2026);
        Resources::SetRoot(AssetsDir());
        saver->Init();
        saver->SetCurrentGameId(META_SLOT);
        DataContainer::Instance().DataSaver = saver;
    }
    ~SlotTest() override {
        saver->WaitForPendingSaves();
        DataContainer::Instance().DataSaver.reset();
    }

    TempDir temp;
    std::shared_ptr<WorkerPool> pool;
    std::shared_ptr<DataSaver> saver;
};

} // namespace xb::test
