#pragma once
// The sports of the build, one registration per game type, made once at
// start-up: the controller, the hub, the saves, the new league and the text
// engines reach a sport only through it, so a sport plugs in with its folder
// and one registration.

#include "state/GameType.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace xb {

class IDataSaver;
class ISportController;
class ISportDataContainer;
class ITextEngineFactory;
class Season;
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

private:
    SportRegistry() = default;

    mutable std::mutex mutex_;
    std::map<GameType, SportRegistration> sports_;
};

// Registers every sport this build ships; the registry calls it once.
void RegisterSports(SportRegistry& registry);

} // namespace xb
