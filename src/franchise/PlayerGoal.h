#pragma once
// The favourite player's goals as the save keeps them: one goal per player
// and the record of levels and goals under "PREFS_PLAYER_GOALS".

#include <cereal/types/map.hpp>
#include <cereal/types/string.hpp>
#include <map>
#include <string>

namespace xb {

struct PlayerGoal {
    std::string MetadataId;
    int Target = 0;
    int CurrentProgress = 0;

    bool IsFinished() const { return CurrentProgress >= Target; }
    // A count given negative counts as positive; progress stops at the target.
    void IncrementProgress(int count);

    template <class Archive> void serialize(Archive& ar) { ar(MetadataId, Target, CurrentProgress); }

    bool operator==(const PlayerGoal&) const = default;
};

struct PlayerGoalData {
    // Empty when no player is the favourite.
    std::string FavoritePlayerId;
    // Every player who was ever the favourite keeps his level and his goal.
    std::map<std::string, int> MapPlayerIdAndlevel;
    std::map<std::string, PlayerGoal> MapPlayerIdAndGoal;

    template <class Archive> void serialize(Archive& ar) { ar(FavoritePlayerId, MapPlayerIdAndlevel, MapPlayerIdAndGoal); }

    bool operator==(const PlayerGoalData&) const = default;
};

} // namespace xb
