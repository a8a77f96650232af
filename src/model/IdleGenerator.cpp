/*
 * Turns a generator's cost, growth factor and owned levels into the next price, and fills its
 * definition from JSON. The static formula gives the raw double, which the member version
 * truncates and clamps to int.
 */
#include "model/IdleGenerator.h"

#include "model/JsonConverter.h"

#include <cmath>
#include <limits>

namespace xb {

int IdleGenerator::getNextLevelPrice() const {
    // A cost of 100 growing by 1.5 gives 337.5 at three levels, so 337.
    const double price = std::trunc(GetNextLevelPrice(*this, Count));
    constexpr double largest = static_cast<double>(std::numeric_limits<int>::max());
    // NaN fails every comparison, so it needs its own test before the cast.
    if (std::isnan(price) || price >= largest) return std::numeric_limits<int>::max();
    if (price <= -largest) return std::numeric_limits<int>::min();
    return static_cast<int>(price);
}

double IdleGenerator::GetNextLevelPrice(const IdleGenerator& generator, int count) {
    return generator.initialCost * std::pow(generator.coefficient, count);
}

void from_json(const nlohmann::json& json, IdleGenerator& generator) {
    JsonRead(json, "Id", generator.Id);
    JsonRead(json, "revenueType", generator.revenueType);
    JsonRead(json, "initialCost", generator.initialCost);
    JsonRead(json, "initialRevenue", generator.initialRevenue);
    JsonRead(json, "coefficient", generator.coefficient);
    JsonRead(json, "maxLevel", generator.maxLevel);
}

} // namespace xb
