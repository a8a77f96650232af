#pragma once
// The last notable event of a hockey game in progress: who scored, blocked or
// saved, and for which team.

#include "model/SportsTeam.h"
#include "sports/hockey/HockeyPlayer.h"

#include <cereal/types/memory.hpp>
#include <cstdint>
#include <memory>

namespace xb {

class HockeyGameAction {
public:
    static constexpr int ACTION_GOAL_LEAD = 0;
    static constexpr int ACTION_GOAL_INCREASE_LEAD = 1;
    static constexpr int ACTION_GOAL_TIE = 2;
    static constexpr int ACTION_BLOCK = 3;
    static constexpr int ACTION_SAVE = 4;

    HockeyGameAction() = default;
    HockeyGameAction(int type, std::shared_ptr<HockeyPlayer> player, std::shared_ptr<SportsTeam> team)
        : Type(type), Player(std::move(player)), Team(std::move(team)) {}

    std::int32_t Type = ACTION_GOAL_LEAD;
    // The scorer, blocker or goalie.
    std::shared_ptr<HockeyPlayer> Player;
    // The scorer's team, or the blocking or saving team.
    std::shared_ptr<SportsTeam> Team;

    template <class Archive> void serialize(Archive& ar) { ar(Type, Player, Team); }
};

} // namespace xb
