// What a new hockey career asks of the keeper: whether the slot is free, the
// user's team, the league options and the store of the new league.

#include "franchise/Scenario.h"
#include "sports/hockey/HockeyDataContainer.h"

#include <stdexcept>

namespace xb {

bool HockeyDataContainer::SlotHoldsSeason() {
    return Saver().TryLoad<HockeySeason>(PREFS_SEASON).status != LoadStatus::Missing;
}

std::shared_ptr<SportsTeam> HockeyDataContainer::NewUserTeam(const std::string& city, const std::string& name,
                                                             const std::string& color) const {
    return std::make_shared<HockeyTeam>(city, name, color);
}

std::shared_ptr<SeasonConfig> HockeyDataContainer::NewLeagueConfig(const Scenario* scenario) const {
    auto config = std::make_shared<HockeySeasonConfig>();
    if (scenario && scenario->SeasonConfig) static_cast<SeasonConfig&>(*config) = *scenario->SeasonConfig;
    return config;
}

void HockeyDataContainer::SaveNewLeague(const std::shared_ptr<Season>& season) {
    auto hockeySeason = std::dynamic_pointer_cast<HockeySeason>(season);
    if (!hockeySeason) throw std::invalid_argument("The new league's season is not a hockey season");
    SaveSeason(hockeySeason, true);
}

} // namespace xb
