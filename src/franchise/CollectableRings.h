#pragma once
// The catalogue of championship rings a champion may receive, handed by the
// end-of-season screen to the season change.

#include <string>
#include <vector>

namespace xb {

struct CollectableRing {
    std::string Id;
};

class CollectableRings {
public:
    // In catalogue order.
    std::vector<CollectableRing> ListRings;
};

} // namespace xb
