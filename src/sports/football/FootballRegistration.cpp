#include "sports/football/FootballRegistration.h"

#include "sports/football/FootballDataContainer.h"
#include "sports/football/FootballGenerator.h"
#include "sports/football/FootballNewLeagueEngines.h"
#include "sports/football/FootballPlayerGenerator.h"
#include "sports/football/FootballSportController.h"
#include "sports/football/FootballTextEngineFactory.h"
#include "state/NewLeagueRequest.h"
#include "state/SportRegistry.h"

namespace xb {
namespace {

std::shared_ptr<Season> CreateFootballLeague(const NewLeagueRequest& request) {
    auto [team, config] = RequireSportTypes<FootballTeam, FootballSeasonConfig>(request);
    auto sources = FootballGenerator::PackagedSources();
    sources.engines = std::make_shared<FootballNewLeagueEngines>();
    return FootballGenerator::CreateNewSeason(team, config, sources);
}

} // namespace

void RegisterFootball(SportRegistry& registry) {
    FootballPlayerGenerator::NewPlayer = [] { return std::make_shared<FootballPlayer>(); };
    registry.Register(GameType::Football, {.dataContainer = FootballDataContainer::Instance(),
                                           .controller = std::make_shared<FootballSportController>(),
                                           .makeTextEngines =
                                               [](std::shared_ptr<IDataSaver> saver) -> std::shared_ptr<ITextEngineFactory> {
                                               return std::make_shared<FootballTextEngineFactory>(std::move(saver));
                                           },
                                           .createLeague = CreateFootballLeague});
}

} // namespace xb
