// What a new hockey career asks of the keeper: the user's team and the league options.

#include "franchise/Scenario.h"
#include "sports/hockey/HockeyDataContainer.h"

namespace xb {

std::shared_ptr<SportsTeam> HockeyDataContainer::NewUserTeam(const std::string& city, const std::string& name,
                                                             const std::string& color) const {
    return std::make_shared<HockeyTeam>(city, name, color);
}

std::shared_ptr<SeasonConfig> HockeyDataContainer::NewLeagueConfig(const Scenario* scenario) const {
    return NewConfigOf<HockeySeasonConfig>(scenario);
}

} // namespace xb
