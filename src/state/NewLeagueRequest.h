#pragma once
// What a sport's generator is given to make the league of a new career.

#include <memory>
#include <stdexcept>
#include <utility>

namespace xb {

class SeasonConfig;
class SportsTeam;

struct NewLeagueRequest {
    // The user's team, of the sport's own class; the first team of the league.
    std::shared_ptr<SportsTeam> userTeam;
    // The league options, of the sport's own class.
    std::shared_ptr<SeasonConfig> config;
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
