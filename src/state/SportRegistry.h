#pragma once
// The sports of the build, one registration per game type, made once at
// start-up: the controller, the hub, the saves, the new league and the text
// engines reach a sport only through it, so a sport plugs in with its folder
// and one registration.

#include "franchise/ProspectScouting.h"
#include "model/GameType.h"
#include "model/SportRules.h"

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace xb {

class IDataSaver;
class IFrontOfficeEvents;
class IHighSchool;
class ISportController;
class ISportDataContainer;
class ITextEngineFactory;
class Season;
class TradeOffer;
struct NewLeagueRequest;

struct SportRegistration {
    // The keeper of the sport's season and current game in the current slot.
    std::shared_ptr<ISportDataContainer> dataContainer;
    // The sport's part of the controller; a sport without one is not playable.
    std::shared_ptr<ISportController> controller;
    // The sport's inbox, feed, articles and storyline, saving through the adapter.
    std::function<std::shared_ptr<ITextEngineFactory>(std::shared_ptr<IDataSaver>)> makeTextEngines;
    // The league of a new career; throws std::invalid_argument for a team or
    // options of another sport, std::runtime_error, building nothing, when
    // the sport's catalogue falls short.
    std::function<std::shared_ptr<Season>(const NewLeagueRequest&)> createLeague;

    // One step of the off-season (a day; a week in baseball) on the slot's
    // season, with the engines the day end gathers; the season, without its
    // game days, and the farm team are saved.
    std::function<void(Season&)> advanceOffseason{};
    // The off-season's remaining steps and the start of the preseason; the
    // farm team is saved, and the returned save of the season with its game
    // days carries a failure.
    std::function<std::shared_future<void>(const std::shared_ptr<Season>&)> endOffseason{};
    // The steps the hub plays before it ends the off-season by itself.
    int offseasonSteps = 0;
    // What the sport's screens would ask of the user on the season's current
    // day (a draft pick, a prospect to sign), taken for him by the computer's
    // own choice, for a career played without screens; none where the day
    // end asks the user nothing.
    std::function<void(const std::shared_ptr<Season>&)> takeUserTurns{};
    // What the sport's off-season screens would have the user's club do before
    // the off-season's next step (extend its players, court free agents),
    // done for it as the computer does for its own clubs, for a career played
    // without screens.
    std::function<void(Season&)> takeUserOffseasonTurns{};
    // Drops the offers whose players have left either club; true when one
    // went. None where the sport keeps no trade offers.
    std::function<bool(Season&, std::vector<std::shared_ptr<TradeOffer>>*)> cleanTradeOffers{};
    // What the shared engines play differently in the sport.
    SportRules rules{};
    // The sport's front-office staff, told of the user's games and seasons; none where the sport has none.
    IFrontOfficeEvents* frontOffice = nullptr;
    // The sport's school championship, which sends its graduates to the draft; none where it has none.
    IHighSchool* highSchool = nullptr;
    // What the sport's scouts abroad find and where its prospects are kept.
    ProspectScouting scouting{};
};

class SportRegistry {
public:
    // Holds every sport of the build (see RegisterSports) from first use.
    static SportRegistry& Instance();

    // Replaces whatever the game type had.
    void Register(GameType type, SportRegistration sport);
    void Unregister(GameType type);
    // A copy, safe to keep while another thread registers; none for a type no sport claims.
    std::optional<SportRegistration> Find(GameType type) const;
    // The playable sport of the type; std::invalid_argument when none is.
    SportRegistration RequirePlayable(GameType type) const;
    std::map<GameType, SportRegistration> All() const;
    // The rules of the type's sport; the shared engines' plainest for a type no sport claims.
    SportRules RulesOf(GameType type) const;

private:
    SportRegistry() = default;

    mutable std::mutex mutex_;
    std::map<GameType, SportRegistration> sports_;
};

// The rules of the sport the hub plays.
SportRules CurrentSportRules();
// The registration of the sport the hub plays; none for a type no sport claims.
std::optional<SportRegistration> CurrentSport();

// Registers every sport this build ships; the registry calls it once.
void RegisterSports(SportRegistry& registry);

} // namespace xb
