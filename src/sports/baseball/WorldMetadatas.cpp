/*
 * Reads the loop's daily player count and its places from JSON, and finds a place by linear
 * search, returning a pointer that holds only while ListPlaces is unchanged.
 */
#include "sports/baseball/WorldMetadatas.h"

#include "model/JsonConverter.h"

namespace xb {

const WorldPlace* WorldMetadatas::GetPlaceById(const std::string& id) const {
    for (const auto& place : ListPlaces)
        if (place.Id == id) return &place;
    return nullptr;
}

void from_json(const nlohmann::json& json, WorldMetadatas& metadatas) {
    JsonRead(json, "WorldLoopPlayersCount", metadatas.WorldLoopPlayersCount);
    JsonRead(json, "ListPlaces", metadatas.ListPlaces);
}

} // namespace xb
