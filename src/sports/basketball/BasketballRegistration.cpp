#include "sports/basketball/BasketballRegistration.h"

#include "sports/basketball/BasketballDataContainer.h"
#include "sports/basketball/BasketballGenerator.h"
#include "sports/basketball/BasketballSportController.h"
#include "sports/basketball/BasketballTextEngineFactory.h"
#include "state/NewLeagueRequest.h"
#include "state/SportRegistry.h"

namespace xb {
namespace {

std::shared_ptr<Season> CreateBasketballLeague(const NewLeagueRequest& request) {
    auto [team, config] = RequireSportTypes<BasketballTeam, BasketballSeasonConfig>(request);
    return BasketballGenerator::CreateNewSeason(team, {}, config);
}

} // namespace

void RegisterBasketball(SportRegistry& registry) {
    registry.Register(GameType::Basketball, {.dataContainer = BasketballDataContainer::Instance(),
                                             .controller = std::make_shared<BasketballSportController>(),
                                             .makeTextEngines =
                                                 [](std::shared_ptr<IDataSaver> saver)
                                                 -> std::shared_ptr<ITextEngineFactory> {
                                                 return std::make_shared<BasketballTextEngineFactory>(std::move(saver));
                                             },
                                             .createLeague = CreateBasketballLeague});
}

} // namespace xb
