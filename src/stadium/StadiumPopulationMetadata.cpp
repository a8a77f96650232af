/*
 * Grades how well a ballpark serves one kind of visitor, and fills that visitor kind from JSON.
 * Each grade sets an offered amount against a wanted amount that grows with the stadium's size,
 * and one shared helper turns the pair into a level. The offered side is fetched from the
 * StadiumEngine singleton on each call, so nothing is cached here and a newly built shop counts as
 * soon as the engine lists it.
 */
#include "stadium/StadiumPopulationMetadata.h"

#include "model/JsonConverter.h"
#include "model/NumberExtensions.h"
#include "stadium/Stadium.h"
#include "stadium/StadiumEngine.h"

#include <algorithm>

namespace xb {
namespace {

// Food shops are counted in neither case: false selects memorabilia shops alone, not everything
// that isn't a decoration.
int CountShops(const Stadium& stadium, bool decorations) {
    const auto shops = StadiumEngine::GetInstance().GetListStadiumShops(stadium);
    return static_cast<int>(std::count_if(shops.begin(), shops.end(), [&](const StadiumShop& shop) {
        return decorations ? shop.IsDecoration() : shop.Type == StadiumShop::ShopType::TYPE_MEMORABILIA;
    }));
}

// An empty range would divide by zero: wanting nothing is having all one wants.
int NeedLevel(int offered, int wanted) {
    if (wanted == 0) return StadiumPopulationMetadata::NEED_MET;
    // With 3 offered and 4 wanted the level is 75. With 6 offered it is 150, so callers must
    // expect values above NEED_MET. The cast drops the fraction: 1 of 3 gives 33.
    return static_cast<int>(NumberExtensions::Remap(
        static_cast<float>(offered), 0, static_cast<float>(wanted), 0, StadiumPopulationMetadata::NEED_MET));
}

} // namespace

int StadiumPopulationMetadata::GetFoodNeedLevel(Stadium& stadium) const {
    // The + 1 makes a stadium of size 0 want one full step. At 5 points per level, size 0 wants 5
    // points and size 2 wants 15.
    return NeedLevel(StadiumEngine::GetInstance().GetTouristFoodPoints(stadium),
                     FoodNeedPerLevel * (stadium.Size + 1));
}

int StadiumPopulationMetadata::GetShopNeedLevel(const Stadium& stadium) const {
    return NeedLevel(CountShops(stadium, false), (stadium.Size + 1) * ShopNeedsPerLevel);
}

int StadiumPopulationMetadata::GetMonumentsNeedLevel(const Stadium& stadium) const {
    return NeedLevel(CountShops(stadium, true), (stadium.Size + 1) * MonumentsNeedsPerLevel);
}

// nlohmann::json finds this function through argument-dependent lookup, so it has to stay in the
// same namespace as the class.
void from_json(const nlohmann::json& json, StadiumPopulationMetadata& metadata) {
    JsonRead(json, "Id", metadata.Id);
    JsonRead(json, "Name", metadata.Name);
    JsonRead(json, "Description", metadata.Description);
    JsonRead(json, "ShopNeedsPerLevel", metadata.ShopNeedsPerLevel);
    JsonRead(json, "MonumentsNeedsPerLevel", metadata.MonumentsNeedsPerLevel);
    JsonRead(json, "DaysBeforeEventNeedLapses", metadata.DaysBeforeEventNeedLapses);
    JsonRead(json, "EventNeedDecreasePerDay", metadata.EventNeedDecreasePerDay);
    JsonRead(json, "FoodNeedPerLevel", metadata.FoodNeedPerLevel);
    JsonRead(json, "CanHaveTheirOwnFoodTrend", metadata.CanHaveTheirOwnFoodTrend);
    JsonRead(json, "DefaultFoodFactor", metadata.DefaultFoodFactor);
    JsonRead(json, "FoodTrendTrendyFactor", metadata.FoodTrendTrendyFactor);
    JsonRead(json, "FoodTrendUntrendyFactor", metadata.FoodTrendUntrendyFactor);
    JsonRead(json, "FoodLassitudeFactor", metadata.FoodLassitudeFactor);
    JsonRead(json, "RequireAChef", metadata.RequireAChef);
    JsonRead(json, "ListMessagesMissingChef", metadata.ListMessagesMissingChef);
    JsonRead(json, "ListMessagesFoodMissing", metadata.ListMessagesFoodMissing);
    JsonRead(json, "ListMessagesMemorabiliaMissing", metadata.ListMessagesMemorabiliaMissing);
    JsonRead(json, "ListMessagesMonumentsMissing", metadata.ListMessagesMonumentsMissing);
    JsonRead(json, "ListMessagesEventsMissing", metadata.ListMessagesEventsMissing);
    JsonRead(json, "ListMessagesAllNeedsFilled", metadata.ListMessagesAllNeedsFilled);
}

} // namespace xb
