#pragma once
// A generated session map: every node in creation order, row by row, from the
// single start to the boss.

#include "online/SessionMapLevel.h"

#include <cereal/types/memory.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace xb {

enum class SessionMapDifficulty : std::int32_t { Regular = 0, Hard = 1, Extreme = 2 };

template <class T> class SessionMap {
public:
    std::string Id = RandomExtension::GenerateShortId();
    std::string MetadataId;
    int InitialLives = 0;
    SessionMapDifficulty Difficulty = SessionMapDifficulty::Regular;
    std::vector<std::shared_ptr<SessionMapLevel<T>>> ListLevels;

    // The first node with that id; null when none has it.
    SessionMapLevel<T>* GetLevelByNodeId(const std::string& nodeId) const {
        for (const auto& level : ListLevels)
            if (level && level->NodeId == nodeId) return level.get();
        return nullptr;
    }

    template <class Archive> void serialize(Archive& ar) {
        ar(Id, MetadataId, InitialLives, Difficulty, ListLevels);
    }
};

} // namespace xb
