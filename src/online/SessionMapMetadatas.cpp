/*
 * Finds a session-map template by id with a linear scan, and reads the catalogue's entry price and
 * templates from JSON.
 */
#include "online/SessionMapMetadatas.h"

#include "model/JsonConverter.h"

#include <algorithm>

namespace xb {

const SessionMapMetadata* SessionMapMetadatas::GetMetadataById(const std::string& id) const {
    const auto found = std::find_if(ListMetadatas.begin(), ListMetadatas.end(),
                                    [&](const SessionMapMetadata& metadata) { return metadata.Id == id; });
    // The pointer aims into ListMetadatas itself, so changing that list can invalidate it.
    return found == ListMetadatas.end() ? nullptr : &*found;
}

void from_json(const nlohmann::json& json, SessionMapMetadatas& metadatas) {
    JsonRead(json, "EntryPrice", metadatas.EntryPrice);
    JsonRead(json, "ListMetadatas", metadatas.ListMetadatas);
}

} // namespace xb
