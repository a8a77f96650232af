/*
 * Builds the league of a new baseball career and gives the data container its steps around that:
 * telling whether the slot is taken, making the user's team and options, reading a mod roster and
 * saving the result. Teams, options and seasons travel as the sport-neutral base types, so the
 * code casts them back to the baseball types before using them and throws when the cast fails.
 */
#include "sports/baseball/BaseballNewCareer.h"

#include "franchise/Scenario.h"
#include "model/JsonConverter.h"
#include "sports/baseball/BaseballCustomRoster.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballGenerator.h"
#include "sports/baseball/BaseballSeasonConfig.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/NewLeagueEngines.h"
#include "state/NewLeagueRequest.h"
#include "store/IDataSaver.h"

#include <stdexcept>

namespace xb {

std::shared_ptr<Season> CreateBaseballLeague(const NewLeagueRequest& request) {
    auto [team, config] = RequireSportTypes<BaseballTeam, BaseballSeasonConfig>(request);
    // The cast gives null both for no mod roster and for one of another sport. Testing the
    // request's own pointer beside it tells the two apart, so only the wrong sport throws.
    const auto* modRoster = dynamic_cast<const BaseballCustomRoster*>(request.modRoster.get());
    if (request.modRoster && !modRoster)
        throw std::invalid_argument("The new league's mod roster is not a baseball roster");
    auto sources = BaseballGenerator::PackagedSources();
    sources.engines = std::make_shared<NewLeagueEngines>();
    if (request.scenario)
        sources.scenario =
            BaseballGenerator::ScenarioRosters{request.scenario->rosterToUse, request.scenario->isModded};
    return BaseballGenerator::CreateNewSeason(team, {}, config, modRoster, sources);
}

bool BaseballDataContainer::SlotHoldsSeason() {
    // Any status but Missing counts as held, so a save that is there but fails to load is not
    // taken for a free slot.
    return Saver().TryLoad<BaseballSeason>(PREFS_SEASON).status != LoadStatus::Missing;
}

std::shared_ptr<SportsTeam> BaseballDataContainer::NewUserTeam(const std::string& city,
                                                               const std::string& name,
                                                               const std::string& color) const {
    return std::make_shared<BaseballTeam>(city, name, color);
}

std::shared_ptr<SeasonConfig> BaseballDataContainer::NewLeagueConfig(const Scenario* scenario) const {
    auto config = std::make_shared<BaseballSeasonConfig>();
    if (!scenario) return config;
    // Only the sport-neutral part is assigned through the base reference; the baseball options of
    // the new config keep their defaults.
    if (scenario->SeasonConfig) static_cast<SeasonConfig&>(*config) = *scenario->SeasonConfig;
    // Set after the copy, so the scenario's own flag has the last word.
    config->IsRetroMode = scenario->IsRetroMode;
    return config;
}

std::shared_ptr<const CustomRoster> BaseballDataContainer::ReadModRoster(const std::string& document) const {
    return std::make_shared<const BaseballCustomRoster>(
        JsonConverter::FromJson<BaseballCustomRoster>(document));
}

void BaseballDataContainer::SaveNewLeague(const std::shared_ptr<Season>& season) {
    auto baseballSeason = std::dynamic_pointer_cast<BaseballSeason>(season);
    if (!baseballSeason) throw std::invalid_argument("The new league's season is not a baseball season");
    SaveSeason(baseballSeason, true);
}

} // namespace xb
