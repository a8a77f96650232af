/*
 * Fills a souvenir card from JSON, pairing each key with the member of the same name, so the key
 * texts must match the catalogue data.
 */
#include "stadium/SouvenirMetadata.h"

#include "model/JsonConverter.h"

namespace xb {

void from_json(const nlohmann::json& json, SouvenirMetadata& metadata) {
    JsonRead(json, "Type", metadata.Type);
    JsonRead(json, "Label", metadata.Label);
    JsonRead(json, "Color", metadata.Color);
    JsonRead(json, "Image", metadata.Image);
    JsonRead(json, "Price", metadata.Price);
    JsonRead(json, "ListCompatibleTypes", metadata.ListCompatibleTypes);
}

} // namespace xb
