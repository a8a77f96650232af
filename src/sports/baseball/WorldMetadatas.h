#pragma once
// The off-field world's packaged tuning: how many players live a moment away
// from the field each day, and the places they may visit.

#include "sports/baseball/WorldPlace.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class WorldMetadatas {
public:
    static constexpr const char* RESOURCE_PATH = "Data/Scriptables/WorldMetadatas";

    int WorldLoopPlayersCount = 0;
    std::vector<WorldPlace> ListPlaces;

    // The first place with that id; none otherwise.
    const WorldPlace* GetPlaceById(const std::string& id) const;
};

void from_json(const nlohmann::json& json, WorldMetadatas& metadatas);

} // namespace xb
