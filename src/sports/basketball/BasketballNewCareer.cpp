// What a new basketball career asks of the keeper: the user's team and the league options.

#include "franchise/Scenario.h"
#include "sports/basketball/BasketballDataContainer.h"

namespace xb {

std::shared_ptr<SportsTeam> BasketballDataContainer::NewUserTeam(const std::string& city, const std::string& name,
                                                             const std::string& color) const {
    return std::make_shared<BasketballTeam>(city, name, color);
}

std::shared_ptr<SeasonConfig> BasketballDataContainer::NewLeagueConfig(const Scenario* scenario) const {
    return NewConfigOf<BasketballSeasonConfig>(scenario);
}

} // namespace xb
