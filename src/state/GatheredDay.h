#pragma once
// The game day as the controller gathers it, once, where the day ends or the
// season changes: the user's profile, the state hub's text engines and
// strings, the engines the host attached and a keeper of the user's farm
// team, held here for as long as the day runs, and the context that hands
// them on by name.

#include "state/ControllerEngines.h"
#include "state/GameDayContext.h"
#include "stadium/SouvenirRecorder.h"
#include "state/HubMinorTeamKeeper.h"

#include <memory>
#include <string>

namespace xb {

class DataContainer;
class IAnalyticsSender;
class INeverendingEngine;
class IPersonaEngine;
class IPostmanEngine;
class IQuilloEngine;
class PlayerProfile;
class Season;

// The text engines of the game type, as the state hub makes them.
struct HubTextEngines {
    // The day end's, all four; without an inbox or a feed the hub throws std::logic_error.
    static HubTextEngines ForDayEnd(DataContainer& hub);
    // The season change's: the inbox, the feed and the storyline, none of
    // them while the hub has no text engine factory.
    static HubTextEngines ForSeasonChange(DataContainer& hub);

    std::shared_ptr<IPersonaEngine> feed;
    std::shared_ptr<IQuilloEngine> magazine;
    std::shared_ptr<IPostmanEngine> mail;
    std::shared_ptr<INeverendingEngine> storyline;
};

class GatheredDay {
public:
    // `userTeamId` names the user's club in the season.
    GatheredDay(Season& season, std::shared_ptr<PlayerProfile> profile, const std::string& userTeamId,
                HubTextEngines textEngines, IAnalyticsSender* analytics);
    // The context points into this object, which therefore stays where it is.
    GatheredDay(const GatheredDay&) = delete;
    GatheredDay& operator=(const GatheredDay&) = delete;

    const GameDayContext& Context() const { return context; }
    // The attached engines the controller calls itself.
    const ControllerEngines& Engines() const { return engines; }

private:
    std::shared_ptr<PlayerProfile> profile;
    HubTextEngines textEngines;
    ControllerEngines engines;
    HubMinorTeamKeeper minorTeams;
    SouvenirRecorder souvenirs;
    GameDayContext context;
};

} // namespace xb
