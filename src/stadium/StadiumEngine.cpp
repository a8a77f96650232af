#include "stadium/StadiumEngine.h"

#include "stadium/StadiumContainer.h"
#include "state/DataContainer.h"

#include <algorithm>

namespace xb {
namespace {

constexpr float TRENDY_FACTOR = 1.25f;
constexpr float UNTRENDY_FACTOR = 0.75f;
constexpr float NEUTRAL_FACTOR = 1.0f;
constexpr float LASSITUDE_WITHOUT_POPULATION = 0.1f;
constexpr float SPECIALTY_BONUS = 0.1f;
constexpr float CHEF_SPECIALTY_BONUS = 0.05f;
constexpr float CHEF_SKILL_SCALE = 1000.0f;

bool Holds(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

float TrendFactor(StadiumFood::FoodCategory category, StadiumFood::FoodCategory trendy,
                  StadiumFood::FoodCategory untrendy, float trendyFactor, float untrendyFactor,
                  float otherFactor) {
    if (category == trendy) return trendyFactor;
    if (category == untrendy) return untrendyFactor;
    return otherFactor;
}

} // namespace

StadiumEngine& StadiumEngine::GetInstance() {
    static StadiumEngine instance;
    return instance;
}

StadiumEngine::StadiumEngine() : StadiumContainer(std::make_shared<::xb::StadiumContainer>()) {}

bool StadiumEngine::AreTouristsEnabled() const {
    const GameType type = DataContainer::Instance().Type;
    return type == GameType::Baseball || type == GameType::Football;
}

bool StadiumEngine::AreExpeditionsEnabled() const {
    return DataContainer::Instance().Type == GameType::Baseball;
}

void StadiumEngine::ImportGameSave(std::shared_ptr<IStadiumContainer::StadiumList> listStadiums) {
    StadiumContainer->SaveListStadiums(std::move(listStadiums));
}

std::vector<StadiumShop> StadiumEngine::GetListStadiumShops(const Stadium& stadium) const {
    std::vector<StadiumShop> shops;
    if (!StadiumData) return shops;
    for (const auto& shop : StadiumData->ListShops)
        if (Holds(stadium.ListShops, shop.Id)) shops.push_back(shop);
    return shops;
}

std::vector<const StadiumFood*> StadiumEngine::GetMenu(const Stadium& stadium) const {
    std::vector<const StadiumFood*> menu;
    if (!StadiumData || stadium.ListFoodItems.size() > StadiumFood::MAX_FOOD_ON_MENU) return menu;
    for (const auto& food : StadiumData->ListStadiumFood)
        if (Holds(stadium.ListFoodItems, food.Id)) menu.push_back(&food);
    return menu;
}

int StadiumEngine::SumMenu(Stadium& stadium, int populationMetadataId,
                           std::int32_t StadiumFood::*value) const {
    int points = 0;
    for (const StadiumFood* food : GetMenu(stadium))
        points += static_cast<int>(GetFoodFactor(stadium, *food, populationMetadataId) * (food->*value));
    return points;
}

int StadiumEngine::GetFanPoints(Stadium& stadium) const {
    return SumMenu(stadium, NO_POPULATION, &StadiumFood::FansValue);
}

int StadiumEngine::GetFamilyPoints(Stadium& stadium) const {
    return SumMenu(stadium, NO_POPULATION, &StadiumFood::FamilyValue);
}

int StadiumEngine::GetTouristFoodPoints(Stadium& stadium) const {
    return SumMenu(stadium, StadiumPopulationMetadata::POPULATION_TOURIST_ID, &StadiumFood::TouristValue);
}

float StadiumEngine::GetFoodFactor(Stadium& stadium, const StadiumFood& food,
                                   int populationMetadataId) const {
    const StadiumPopulationMetadata* meta =
        StadiumData ? StadiumData->GetPopulationMetaById(populationMetadataId) : nullptr;
    float factor = 0;
    if (meta) {
        if (meta->RequireAChef && !stadium.Chef) return 0;
        if (meta->CanHaveTheirOwnFoodTrend) {
            const auto& population = stadium.GetPopulationDataById(populationMetadataId);
            factor = TrendFactor(food.Category, population.TrendyFood, population.UntrendyFood,
                                 meta->FoodTrendTrendyFactor, meta->FoodTrendUntrendyFactor,
                                 meta->DefaultFoodFactor);
        } else {
            factor = TrendFactor(food.Category, stadium.TrendyFood, stadium.UntrendyFood, TRENDY_FACTOR,
                                 UNTRENDY_FACTOR, meta->DefaultFoodFactor);
        }
    } else {
        factor = TrendFactor(food.Category, stadium.TrendyFood, stadium.UntrendyFood, TRENDY_FACTOR,
                             UNTRENDY_FACTOR, NEUTRAL_FACTOR);
    }
    if (Holds(stadium.ListLassitudeFoodItems, food.Id))
        factor -= meta ? meta->FoodLassitudeFactor : LASSITUDE_WITHOUT_POPULATION;
    else if (food.Id == stadium.SpecialtyFoodItem)
        factor += SPECIALTY_BONUS;
    if (stadium.Chef) {
        if (stadium.Chef->HasSpecialty(food.Category)) factor += CHEF_SPECIALTY_BONUS;
        factor += stadium.Chef->GetFoodBonus(food) / CHEF_SKILL_SCALE;
    }
    const float guestBonus = StadiumData ? stadium.GetGuestFoodBonus(*StadiumData, populationMetadataId) : 0;
    return std::max(factor + guestBonus, 0.0f);
}

} // namespace xb
