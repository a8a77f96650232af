#pragma once
// One purchasable generator of the farm team's idle economy, from the packaged
// "Data/generators": a kind, the price of its first level, its yield per level
// and farm win, the growth of its price per level and a level cap. The stadium
// economy prices and yields its own generators with the same two formulas.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace xb {

class IdleGenerator {
public:
    static constexpr int DEFAULT_MAX_LEVEL = 10;

    // The yield of `Count` levels.
    double getRevenuePerClick() const { return initialRevenue * Count; }
    static double GetRevenuePerClick(const IdleGenerator& generator, int count) {
        return generator.initialRevenue * count;
    }
    // The price of the next level, truncated to a whole number; a price too
    // large for a whole number is the largest one, never bought.
    int getNextLevelPrice() const;
    static double GetNextLevelPrice(const IdleGenerator& generator, int count);
    void increaseCount() { ++Count; }

    std::int32_t Id = 0;
    // One of MinorTeam's REVENUE_TYPE_* values.
    std::int32_t revenueType = 0;
    std::int32_t initialCost = 0;
    double initialRevenue = 0;
    double coefficient = 1;
    std::int32_t maxLevel = DEFAULT_MAX_LEVEL;
    // Not packaged: callers set the levels owned before using the formulas.
    std::int32_t Count = 0;
};

void from_json(const nlohmann::json& json, IdleGenerator& generator);

} // namespace xb
