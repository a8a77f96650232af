#pragma once
// A league city with its default logo, colour and conference.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>

namespace xb {

struct City {
    // The name of a city the user made on the new-game screen.
    static constexpr const char* CUSTOM = "Custom";

    std::string name;
    std::string logo;
    std::string color;
    std::int32_t conference = 0;

    City() = default;
    City(std::string name, std::string logo, std::string color, std::int32_t conference)
        : name(std::move(name)), logo(std::move(logo)), color(std::move(color)), conference(conference) {}

    bool IsCustom() const { return name == CUSTOM; }

    // Orders cities by name as a reader expects (see StringExtensions::CompareCulture);
    // 0 when either is missing.
    static int Compare(const City& x, const City& y);
    static int Compare(const City* x, const City* y);
};

void to_json(nlohmann::json& json, const City& city);
void from_json(const nlohmann::json& json, City& city);

} // namespace xb
