/*
 * Reads a session modifier from JSON and rejects values the rest of the game could not use. Fields
 * are filled in order, so a throw leaves the biome partly read.
 */
#include "online/SessionBiome.h"

#include "model/JsonConverter.h"

#include <stdexcept>

namespace xb {

void from_json(const nlohmann::json& json, SessionBiome& biome) {
    JsonRead(json, "Id", biome.Id);
    JsonRead(json, "Name", biome.Name);
    int type = 0;
    JsonRead(json, "Type", type);
    // Checked before the cast, which would accept any number: 9 is the last known type, 10 throws.
    if (type < 0 || type >= SessionBiome::TYPES)
        throw std::invalid_argument("Unknown session modifier type " + std::to_string(type));
    biome.Type = static_cast<SessionBiome::SessionBiomeType>(type);
    JsonRead(json, "DescriptionFormatter", biome.DescriptionFormatter);
    JsonRead(json, "DebugDescription", biome.DebugDescription);
    JsonRead(json, "Probability", biome.Probability);
    if (biome.Probability < 0 || biome.Probability > 100)
        throw std::invalid_argument("Session modifier " + biome.Id + " has a chance outside 0..100");
    JsonRead(json, "BonusValue", biome.BonusValue);
    JsonRead(json, "PositionBonus", biome.PositionBonus);
}

} // namespace xb
