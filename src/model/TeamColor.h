#pragma once
// A named colour of the team catalogue; the code is an HTML colour text ("#1B2A4A").

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace xb {

struct TeamColor {
    std::string name;
    std::string code;

    std::string ToString() const { return "TeamColor [name=" + name + ", code=" + code + "]"; }
};

void to_json(nlohmann::json& json, const TeamColor& color);
void from_json(const nlohmann::json& json, TeamColor& color);

} // namespace xb
