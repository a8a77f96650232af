#pragma once
// What a sport's generator is given to make the league of a new career.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace xb {

class CustomRoster;
class SeasonConfig;
class SportsTeam;

struct NewLeagueRequest {
    // The user's team, of the sport's own class; the first team of the league.
    std::shared_ptr<SportsTeam> userTeam;
    // The league options, of the sport's own class.
    std::shared_ptr<SeasonConfig> config;

    // What the career's scenario asks of the rosters.
    struct ScenarioRosters {
        // The year of the packaged historical rosters; empty for the generated ones.
        std::string rosterToUse;
        // The scenario takes its rosters from a mod's roster document.
        bool isModded = false;
    };
    // None without a scenario.
    std::optional<ScenarioRosters> scenario = std::nullopt;
    // The chosen mod's roster document, of the sport's own class; none for the packaged rosters.
    std::shared_ptr<const CustomRoster> modRoster = nullptr;
};

// The request's team and options as the sport's classes; std::invalid_argument
// when either is missing or of another sport.
template <class Team, class Config>
std::pair<std::shared_ptr<Team>, std::shared_ptr<Config>> RequireSportTypes(const NewLeagueRequest& request) {
    auto team = std::dynamic_pointer_cast<Team>(request.userTeam);
    auto config = std::dynamic_pointer_cast<Config>(request.config);
    if (!team || !config)
        throw std::invalid_argument("The new league's team or options are not of its sport");
    return {std::move(team), std::move(config)};
}

} // namespace xb
