#pragma once
// A kind of visitor of the stadium catalogue: what it wants of a ballpark at
// each size step (food, memorabilia shops, decorations, events), how it follows
// food trends, and the remarks the tourists screen makes of unmet needs.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class Stadium;

class StadiumPopulationMetadata {
public:
    static constexpr std::int32_t POPULATION_TOURIST_ID = 0;
    // The level of a need that is fully met.
    static constexpr int NEED_MET = 100;

    // Each maps what the stadium offers from [0, wanted for its size] onto
    // [0, 100], not clamped. A population that wants nothing of a kind has that
    // need met.
    int GetFoodNeedLevel(Stadium& stadium) const;
    int GetShopNeedLevel(const Stadium& stadium) const;
    int GetMonumentsNeedLevel(const Stadium& stadium) const;

    std::int32_t Id = 0;
    std::string Name;
    std::string Description;
    // Memorabilia shops, decorations and food points wanted per size step.
    std::int32_t ShopNeedsPerLevel = 0;
    std::int32_t MonumentsNeedsPerLevel = 0;
    // Home games after an event before the event need starts to fall, and its fall per game.
    std::int32_t DaysBeforeEventNeedLapses = 0;
    std::int32_t EventNeedDecreasePerDay = 0;
    std::int32_t FoodNeedPerLevel = 5;
    bool CanHaveTheirOwnFoodTrend = false;
    float DefaultFoodFactor = 1;
    float FoodTrendTrendyFactor = 1.5f;
    float FoodTrendUntrendyFactor = 0.5f;
    // Lost by a food that was on last season's menu.
    float FoodLassitudeFactor = 0.2f;
    bool RequireAChef = false;
    std::vector<std::string> ListMessagesMissingChef;
    std::vector<std::string> ListMessagesFoodMissing;
    std::vector<std::string> ListMessagesMemorabiliaMissing;
    std::vector<std::string> ListMessagesMonumentsMissing;
    std::vector<std::string> ListMessagesEventsMissing;
    std::vector<std::string> ListMessagesAllNeedsFilled;
};

void from_json(const nlohmann::json& json, StadiumPopulationMetadata& metadata);

} // namespace xb
