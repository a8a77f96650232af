#include "sports/hockey/HockeyRegistration.h"

#include "sports/hockey/HockeyDataContainer.h"
#include "sports/hockey/HockeyGenerator.h"
#include "sports/hockey/HockeySportController.h"
#include "sports/hockey/HockeyTextEngineFactory.h"
#include "state/NewLeagueRequest.h"
#include "state/SportRegistry.h"

namespace xb {
namespace {

std::shared_ptr<Season> CreateHockeyLeague(const NewLeagueRequest& request) {
    auto [team, config] = RequireSportTypes<HockeyTeam, HockeySeasonConfig>(request);
    return HockeyGenerator::CreateNewSeason(team, {}, config);
}

} // namespace

void RegisterHockey(SportRegistry& registry) {
    registry.Register(GameType::Hockey, {.dataContainer = HockeyDataContainer::Instance(),
                                         .controller = std::make_shared<HockeySportController>(),
                                         .makeTextEngines =
                                             [](std::shared_ptr<IDataSaver> saver) -> std::shared_ptr<ITextEngineFactory> {
                                             return std::make_shared<HockeyTextEngineFactory>(std::move(saver));
                                         },
                                         .createLeague = CreateHockeyLeague});
}

} // namespace xb
