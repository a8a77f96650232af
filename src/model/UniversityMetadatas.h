#pragma once
// The packaged university catalogue "Data/Scriptables/UniversityMetadatas": the
// draft universities and the policies and facilities of the coach's own
// university.

#include "model/MyUniversityBuilding.h"
#include "model/MyUniversityPolicy.h"
#include "model/UniversityMetadata.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

namespace xb {

class UniversityMetadatas {
public:
    static constexpr const char* RESOURCE_PATH = "Data/Scriptables/UniversityMetadatas";

    std::vector<UniversityMetadata> ListMetadatas;
    // Percent chance that a coach of low reputation is fired.
    std::int32_t ProbabilityToBeFired = 0;
    // How many policies and facilities are offered a year.
    std::int32_t AvailablePolicies = 0;
    std::vector<MyUniversityPolicy> ListPolicies;
    std::int32_t AvailableBuildings = 0;
    std::vector<MyUniversityBuilding> ListBuildings;

    // The first entry with that id, or null.
    const UniversityMetadata* GetMetadataById(int id) const;
    const MyUniversityPolicy* GetPolicyById(std::string_view id) const;
    const MyUniversityBuilding* GetBuildingById(std::string_view id) const;
};

void from_json(const nlohmann::json& json, UniversityMetadatas& metadatas);

} // namespace xb
