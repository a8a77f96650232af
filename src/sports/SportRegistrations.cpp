// The sports this build ships, each through its own registration.
#include "baseball/BaseballRegistration.h"
#include "sports/football/FootballDataContainer.h"
#include "state/SportRegistry.h"

namespace xb {

void RegisterSports(SportRegistry& registry) {
    RegisterBaseball(registry);
    // Football keeps its season's records but is not playable yet.
    registry.Register(GameType::Football,
                      {.dataContainer = FootballDataContainer::Instance(), .controller = {}, .makeTextEngines = {}});
}

} // namespace xb
