#pragma once
// The opponent of a session-map node, made playable when the node is opened:
// a roster strong enough for the template, and the modifiers drawn for the
// node on top of it.

#include "online/SessionMap.h"
#include "sports/baseball/BaseballTeam.h"

#include <string>

namespace xb {

class IPlayerCatalogue;
class PlayerNames;
class SessionMapMetadata;

class SessionMapOpponents {
public:
    static constexpr double MAX_TARGET_OPS = 0.9;
    static constexpr int MAX_ROUNDS = 10;
    static constexpr int GENERATED_BATTERS = 9;

    // A node whose team already has a roster keeps it and its modifiers. At
    // least one round runs whatever the template's target, so no opponent
    // ever takes the field without players.
    static void GenerateFullTeamForLevel(SessionMap<BaseballTeam>& map, const std::string& nodeId,
                                         const SessionMapMetadata& metadata, const PlayerNames& names,
                                         IPlayerCatalogue& catalogue);
    // Draws the node's modifiers from the template's lists for its kind and
    // the map's difficulty, leaving the template's lists as they are.
    static void ApplyBiomesToLevel(const SessionMapMetadata& metadata, const SessionMap<BaseballTeam>& map,
                                   SessionMapLevel<BaseballTeam>& level, BaseballTeam& team);
    // The average career OPS of the first nine batters.
    static double LineupOps(const BaseballTeam& team);
};

} // namespace xb
