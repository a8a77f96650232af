// What a new soccer career asks of the keeper: the user's team and the league options.

#include "franchise/Scenario.h"
#include "sports/soccer/SoccerDataContainer.h"

namespace xb {

std::shared_ptr<SportsTeam> SoccerDataContainer::NewUserTeam(const std::string& city, const std::string& name,
                                                             const std::string& color) const {
    return std::make_shared<SoccerTeam>(city, name, color);
}

std::shared_ptr<SeasonConfig> SoccerDataContainer::NewLeagueConfig(const Scenario* scenario) const {
    return NewConfigOf<SoccerSeasonConfig>(scenario);
}

} // namespace xb
