/*
 * Reads the ring catalogue from JSON by key, so the names here must match those in the data.
 */
#include "franchise/CollectableRings.h"

#include "model/JsonConverter.h"

namespace xb {

void from_json(const nlohmann::json& json, CollectableRing& ring) {
    JsonRead(json, "Id", ring.Id);
    JsonRead(json, "Name", ring.Name);
    JsonRead(json, "Sprite", ring.Sprite);
}

void from_json(const nlohmann::json& json, CollectableRings& rings) {
    JsonRead(json, "ListRings", rings.ListRings);
}

} // namespace xb
