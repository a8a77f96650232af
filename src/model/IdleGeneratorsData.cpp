/*
 * Looks up a generator definition by revenue type with a linear scan, and fills the list from
 * JSON.
 */
#include "model/IdleGeneratorsData.h"

#include "model/JsonConverter.h"

#include <algorithm>

namespace xb {

std::optional<IdleGenerator> IdleGeneratorsData::getGeneratorByRevenueType(int revenueType) const {
    const auto found =
        std::find_if(listGenerators.begin(), listGenerators.end(),
                     [revenueType](const IdleGenerator& g) { return g.revenueType == revenueType; });
    if (found == listGenerators.end()) return std::nullopt;
    // A copy, so a caller setting Count on it leaves the list unchanged.
    return *found;
}

void from_json(const nlohmann::json& json, IdleGeneratorsData& data) {
    JsonRead(json, "listGenerators", data.listGenerators);
}

} // namespace xb
