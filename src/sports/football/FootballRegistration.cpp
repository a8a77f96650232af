#include "sports/football/FootballRegistration.h"

#include "sports/football/FootballDataContainer.h"
#include "sports/football/FootballPlayerGenerator.h"
#include "state/SportRegistry.h"

namespace xb {

void RegisterFootball(SportRegistry& registry) {
    FootballPlayerGenerator::NewPlayer = [] { return std::make_shared<FootballPlayer>(); };
    registry.Register(
        GameType::Football,
        {.dataContainer = FootballDataContainer::Instance(), .controller = {}, .makeTextEngines = {}});
}

} // namespace xb
