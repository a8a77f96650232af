#include "sports/hockey/HockeyRegistration.h"

#include "sports/hockey/HockeyDataContainer.h"
#include "state/SportRegistry.h"

namespace xb {

void RegisterHockey(SportRegistry& registry) {
    registry.Register(GameType::Hockey,
                      {.dataContainer = HockeyDataContainer::Instance(), .controller = {}, .makeTextEngines = {}});
}

} // namespace xb
