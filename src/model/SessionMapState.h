#pragma once
// One session-map run in progress: the nodes played, where the user stands and
// the lives left.

#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace xb {

struct SessionMapState {
    SessionMapState() = default;
    explicit SessionMapState(std::int32_t lives) : Lives(lives) {}

    std::vector<std::string> ListPlayedNodesId;
    std::string CurrentNodeId;
    std::int32_t Lives = 0;
    bool HasWon = false;

    template <class Archive> void serialize(Archive& ar) {
        ar(ListPlayedNodesId, CurrentNodeId, Lives, HasWon);
    }

    bool operator==(const SessionMapState&) const = default;
};

} // namespace xb
