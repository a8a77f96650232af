// What a new football career asks of the keeper: whether the slot is free, the
// user's team, the league options and the store of the new league.

#include "franchise/Scenario.h"
#include "sports/football/FootballDataContainer.h"
#include "sports/football/FootballSeasonConfig.h"

#include <stdexcept>

namespace xb {

bool FootballDataContainer::SlotHoldsSeason() {
    return Saver().TryLoad<FootballSeason>(PREFS_SEASON).status != LoadStatus::Missing;
}

std::shared_ptr<SportsTeam> FootballDataContainer::NewUserTeam(const std::string& city,
                                                               const std::string& name,
                                                               const std::string& color) const {
    return std::make_shared<FootballTeam>(city, name, color);
}

std::shared_ptr<SeasonConfig> FootballDataContainer::NewLeagueConfig(const Scenario* scenario) const {
    auto config = std::make_shared<FootballSeasonConfig>();
    if (scenario && scenario->SeasonConfig) static_cast<SeasonConfig&>(*config) = *scenario->SeasonConfig;
    return config;
}

void FootballDataContainer::SaveNewLeague(const std::shared_ptr<Season>& season) {
    auto footballSeason = std::dynamic_pointer_cast<FootballSeason>(season);
    if (!footballSeason) throw std::invalid_argument("The new league's season is not a football season");
    SaveSeason(footballSeason, true);
}

} // namespace xb
