#pragma once
// A modifier that may make one game of a session map harder or easier; the
// map templates list which of them may land on a node.

#include "model/RandomExtension.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace xb {

class SessionBiome {
public:
    enum class SessionBiomeType : std::int32_t {
        HardDifficulty = 0,
        ExtremeDifficulty = 1,
        GeneratedContact = 2,
        GeneratedPower = 3,
        GeneratedPitching = 4,
        ContactBonus = 5,
        PowerBonus = 6,
        StealBonus = 7,
        PitchingBonus = 8,
        PositionBonus = 9,
    };
    static constexpr int TYPES = 10;

    // Nodes remember the modifiers applied to them by this id.
    std::string Id = RandomExtension::GenerateShortId();
    std::string Name;
    SessionBiomeType Type = SessionBiomeType::HardDifficulty;
    // Shown as it stands in a node's list of modifiers.
    std::string DescriptionFormatter;
    std::string DebugDescription;
    // Applies to a node on a d100 roll of at most this.
    int Probability = 0;
    int BonusValue = 0;
    std::string PositionBonus = "C";
};

// A type outside the known ones or a probability outside 0..100 throws
// std::invalid_argument.
void from_json(const nlohmann::json& json, SessionBiome& biome);

} // namespace xb
