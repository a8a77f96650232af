#pragma once
// A small stadium catalogue handed to the engine, and the hub pointed at a
// temporary save store with one slot; both put back afterwards.

#include "model/IdleGenerator.h"
#include "stadium/SouvenirEngine.h"
#include "stadium/StadiumData.h"
#include "stadium/StadiumEngine.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace xb::test {

inline const std::string SLOT_A = "6a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";
inline const std::string SLOT_B = "7b2c3d4e-5f60-4b7c-9d8e-0f1a2b3c4d5e";

// Shops 1 and 2 are food and memorabilia of level 0, 3 a memorabilia shop of
// level 1, 4 and 5 decorations, 6 to 9 more memorabilia of level 0; foods 1 (burger) and 2 (sandwich); the
// tourists want 2 memorabilia shops and 1 decoration per size step.
inline std::shared_ptr<StadiumData> SmallCatalogue() {
    auto data = std::make_shared<StadiumData>();
    const auto shop = [](int id, StadiumShop::ShopType type, int level) {
        StadiumShop shop;
        shop.Id = id;
        shop.Type = type;
        shop.Level = level;
        return shop;
    };
    data->ListShops = {shop(1, StadiumShop::ShopType::TYPE_FOOD, 0),
                       shop(2, StadiumShop::ShopType::TYPE_MEMORABILIA, 0),
                       shop(3, StadiumShop::ShopType::TYPE_MEMORABILIA, 1),
                       shop(4, StadiumShop::ShopType::TYPE_DECORATIONS, 0),
                       shop(5, StadiumShop::ShopType::TYPE_DECORATIONS, 0)};
    for (int id = 6; id <= 9; ++id)
        data->ListShops.push_back(shop(id, StadiumShop::ShopType::TYPE_MEMORABILIA, 0));
    StadiumFood burger;
    burger.Id = 1;
    burger.Category = StadiumFood::FoodCategory::Burger;
    burger.TouristValue = 4;
    StadiumFood sandwich;
    sandwich.Id = 2;
    sandwich.Category = StadiumFood::FoodCategory::Sandwiches;
    sandwich.TouristValue = 4;
    data->ListStadiumFood = {burger, sandwich};
    StadiumPopulationMetadata tourists;
    tourists.Id = StadiumPopulationMetadata::POPULATION_TOURIST_ID;
    tourists.ShopNeedsPerLevel = 2;
    tourists.MonumentsNeedsPerLevel = 1;
    tourists.DaysBeforeEventNeedLapses = 2;
    tourists.EventNeedDecreasePerDay = 30;
    data->ListStadiumPopulationMetadatas = {tourists};
    return data;
}

class StadiumCatalogueTest : public ::testing::Test {
protected:
    StadiumCatalogueTest() : engine(StadiumEngine::GetInstance()), previous(engine.StadiumData) {
        // The game's hub hands the stadium engines their host when it is made.
        DataContainer::Instance();
        engine.InitStadiumData(catalogue);
    }
    ~StadiumCatalogueTest() override { engine.InitStadiumData(previous); }

    std::shared_ptr<StadiumData> catalogue = SmallCatalogue();
    StadiumEngine& engine;
    std::shared_ptr<const StadiumData> previous;
};

// The hub's save adapter over a temporary folder, slot A current.
class StadiumSlotTest : public StadiumCatalogueTest {
protected:
    StadiumSlotTest() : saver(std::make_shared<DataSaver>(temp.Path(), std::make_shared<WorkerPool>(1))) {
        saver->Init();
        saver->SetCurrentGameId(SLOT_A);
        DataContainer::Instance().DataSaver = saver;
        DataContainer::Instance().RestartGame();
    }
    ~StadiumSlotTest() override {
        DataContainer::Instance().RestartGame();
        DataContainer::Instance().DataSaver.reset();
    }

    // A slot change as the hub makes it: the next reads see the other slot.
    void SwitchTo(const std::string& slot) {
        saver->SetCurrentGameId(slot);
        DataContainer::Instance().RestartGame();
    }

    TempDir temp;
    std::shared_ptr<DataSaver> saver;
};

} // namespace xb::test
