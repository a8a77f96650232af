#pragma once
// The keeper of one sport's season and current game in the current save slot,
// as the state hub sees it: it asks it to forget them, and where the sport
// keeps its own packaged catalogues, and the pieces of a new career made of
// the sport's own classes.

#include <memory>
#include <stdexcept>
#include <string>

namespace xb {

class CustomRoster;
class Season;
class SeasonConfig;
class SportsTeam;
struct Scenario;

class ISportDataContainer {
public:
    virtual ~ISportDataContainer() = default;

    // Drops every cache of the slot (season, current game, yearly statistics),
    // so the next access reloads from the current slot.
    virtual void RestartGame() = 0;

    // The folder of the sport's own packaged catalogues ("Data/Hockey/");
    // empty when it plays from the shared ones in "Data/".
    virtual std::string PackagedDataFolder() const { return {}; }

    // Whether the current slot holds a season of the sport, readable or not;
    // a new career never makes such a slot over.
    virtual bool SlotHoldsSeason() { return false; }
    // A new career's user team of a city, a name and a colour; none where
    // the sport starts no new careers.
    virtual std::shared_ptr<SportsTeam> NewUserTeam(const std::string& /*city*/, const std::string& /*name*/,
                                                    const std::string& /*color*/) const {
        return nullptr;
    }
    // A new career's league options: a copy of the scenario's, the defaults
    // without one; none where the sport starts no new careers.
    virtual std::shared_ptr<SeasonConfig> NewLeagueConfig(const Scenario* /*scenario*/) const {
        return nullptr;
    }
    // A mod's roster document read for the sport's new league; throws for a
    // document it cannot read.
    virtual std::shared_ptr<const CustomRoster> ReadModRoster(const std::string& /*document*/) const {
        throw std::invalid_argument("The sport reads no mod rosters");
    }
    // Stores a new league's season with its game days in the current slot;
    // throws std::invalid_argument for a season of another sport.
    virtual void SaveNewLeague(const std::shared_ptr<Season>& /*season*/) {
        throw std::invalid_argument("The sport stores no new leagues");
    }
};

} // namespace xb
