#pragma once
// The catalogue of championship rings a champion may receive, handed by the
// end-of-season screen to the season change and shown by the rings album.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

struct CollectableRing {
    std::string Id;
    std::string Name;
    // The picture's path under the packaged assets.
    std::string Sprite;
};

class CollectableRings {
public:
    static constexpr const char* RESOURCE_PATH = "Data/Scriptables/CollectableRings";

    // In catalogue order.
    std::vector<CollectableRing> ListRings;
};

void from_json(const nlohmann::json& json, CollectableRing& ring);
void from_json(const nlohmann::json& json, CollectableRings& rings);

} // namespace xb
