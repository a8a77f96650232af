#pragma once
// What a picked choice of a story event, or a moment of the off-field world,
// gives: its rewards applied in list order to a team and the event's player.
// Rewards that need a player do nothing without one, but morale and energy
// then go to the team. In a franchise-player league a nickname goes to the
// user's own player.

#include <optional>
#include <string>
#include <vector>

namespace xb {

class BaseProceduralTextEngine;
class IFranchisePlayerRewards;
class IPersonaEngine;
class IStadiumEngine;
class PlayerProfile;
class RandomEvent;
class Season;
class SportsPlayer;
class SportsTeam;
class WillEngine;
struct RandomEventChoice;
struct RandomEventReward;

class RandomEventRewards {
public:
    // What the rewards reach; any may be absent, and its rewards are then left out.
    struct Targets {
        SportsTeam& team;
        SportsPlayer* player = nullptr;
        // Finds the franchise player a nickname goes to.
        Season* season = nullptr;
        PlayerProfile* profile = nullptr;
        WillEngine* traits = nullptr;
        IStadiumEngine* stadiums = nullptr;
        IPersonaEngine* feed = nullptr;
        const BaseProceduralTextEngine* text = nullptr;
        // The event shown, whose showing picked the nickname its label names.
        RandomEvent* event = nullptr;
        // The franchise-player career, where the sport's rules give it event rewards.
        IFranchisePlayerRewards* franchisePlayer = nullptr;
    };

    // The follow-up event the choice names, if any.
    static std::optional<std::string> Apply(const RandomEventChoice& choice, const Targets& targets);
    // The follow-up the last OTHER_EVENT reward names, if any.
    static std::optional<std::string> Apply(const std::vector<RandomEventReward>& rewards,
                                            const Targets& targets);
};

} // namespace xb
