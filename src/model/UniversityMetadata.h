#pragma once
// The fixed identity of one draft university in the packaged catalogue.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace xb {

struct UniversityMetadata {
    std::int32_t Id = 0;
    std::string Name;
    std::string City;
    std::string Description;
    std::string Motto;
    // An HTML colour text ("#1B2A4A").
    std::string Color;
    // The draft title a top prospect of this university may receive; negative: none.
    std::int32_t PlayerTitleId = -1;
};

void from_json(const nlohmann::json& json, UniversityMetadata& metadata);

} // namespace xb
