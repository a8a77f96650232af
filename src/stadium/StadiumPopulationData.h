#pragma once
// One stadium's state of one visitor population: its own food trends and how
// much it still wants an event.

#include "stadium/StadiumFood.h"

#include <cstdint>

namespace xb {

class StadiumPopulationData {
public:
    static constexpr std::int32_t FRESH_EVENT_NEED = 100;
    static constexpr std::int32_t SEASON_START_EVENT_NEED = 50;
    static constexpr std::int32_t SEASON_START_DAYS_BEFORE_DECAY = 7;

    StadiumPopulationData() = default;
    explicit StadiumPopulationData(std::int32_t populationMetaId) : PopulationMetaId(populationMetaId) {}

    // Each looks the population up in the engine's catalogue; without it the
    // event need stays as it is.
    void OnGamePlayed();
    void OnEventEnded();
    void OnSeasonEnded();

    std::int32_t PopulationMetaId = 0;
    StadiumFood::FoodCategory TrendyFood = StadiumFood::FoodCategory::Fancy;
    StadiumFood::FoodCategory UntrendyFood = StadiumFood::FoodCategory::Burger;
    std::int32_t EventNeed = SEASON_START_EVENT_NEED;
    std::int32_t DaysBeforeEventNeedDecay = 0;

    template <class Archive> void serialize(Archive& ar) {
        ar(PopulationMetaId, TrendyFood, UntrendyFood, EventNeed, DaysBeforeEventNeedDecay);
    }
};

} // namespace xb
