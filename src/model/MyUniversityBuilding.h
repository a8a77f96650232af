#pragma once
// A facility of the coach's own university: bought once, then it now and then
// gives a bonus of its kind. Packaged with the university catalogue.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace xb {

class MyUniversityBuilding {
public:
    enum class BonusType : std::int32_t {
        None = 0,
        Marketing = 1,
        Hiring = 2,
        Training = 3,
        Facilities = 4,
        Reputation = 5
    };

    MyUniversityBuilding();

    std::string Id;
    std::string Name;
    std::string Description;
    BonusType Type = BonusType::None;
    std::int32_t Price = 0;
    // The bonus comes on a d100 roll below it.
    std::int32_t ProbabilityToGenerateBonus = 100;
    std::int32_t Bonus = 0;
    bool HasConditions = false;
    // A facility that must be built first; none or empty: no requirement.
    std::optional<std::string> RequiredBuildingId;
    // Above 0: the university's ranking number must not exceed it.
    std::int32_t MaxRanking = -1;
};

void from_json(const nlohmann::json& json, MyUniversityBuilding& building);

} // namespace xb
