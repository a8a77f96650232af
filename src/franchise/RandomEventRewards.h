#pragma once
// What a picked choice of a story event gives: its rewards applied in list
// order to the user's team and the event's player. Rewards that need a
// player do nothing without one, but morale and energy then go to the team.

#include <optional>
#include <string>

namespace xb {

class BaseProceduralTextEngine;
class IPersonaEngine;
class IStadiumEngine;
class PlayerProfile;
class SportsPlayer;
class SportsTeam;
class WillEngine;
struct RandomEventChoice;

class RandomEventRewards {
public:
    // What the rewards reach; any may be absent, and its rewards are then left out.
    struct Targets {
        SportsTeam& team;
        SportsPlayer* player = nullptr;
        PlayerProfile* profile = nullptr;
        WillEngine* traits = nullptr;
        IStadiumEngine* stadiums = nullptr;
        IPersonaEngine* feed = nullptr;
        const BaseProceduralTextEngine* text = nullptr;
    };

    // The follow-up event the choice names, if any.
    static std::optional<std::string> Apply(const RandomEventChoice& choice, const Targets& targets);
};

} // namespace xb
