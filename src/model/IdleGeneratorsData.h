#pragma once
// The whole of the packaged "Data/generators": one definition per kind of the
// farm team's generators.

#include "model/IdleGenerator.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <vector>

namespace xb {

class IdleGeneratorsData {
public:
    static constexpr const char* RESOURCE_PATH = "Data/generators";

    // The first definition of that kind, none when the data has none.
    std::optional<IdleGenerator> getGeneratorByRevenueType(int revenueType) const;

    std::vector<IdleGenerator> listGenerators;
};

void from_json(const nlohmann::json& json, IdleGeneratorsData& data);

} // namespace xb
