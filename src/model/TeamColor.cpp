/*
 * Maps a colour to and from a JSON object; both directions must use the same two keys.
 */
#include "model/TeamColor.h"

#include "model/JsonConverter.h"

namespace xb {

void to_json(nlohmann::json& json, const TeamColor& color) {
    json = {{"name", color.name}, {"code", color.code}};
}

void from_json(const nlohmann::json& json, TeamColor& color) {
    JsonRead(json, "name", color.name);
    JsonRead(json, "code", color.code);
}

} // namespace xb
