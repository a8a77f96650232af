/*
 * Enters baseball in the sport registry under its game type, with the shared data container, a new
 * controller, a maker of text engine factories and the function that creates a league.
 */
#include "baseball/BaseballRegistration.h"

#include "baseball/BaseballDataContainer.h"
#include "baseball/BaseballNewCareer.h"
#include "baseball/BaseballSportController.h"
#include "baseball/BaseballTextEngineFactory.h"
#include "state/SportRegistry.h"

namespace xb {

void RegisterBaseball(SportRegistry& registry) {
    registry.Register(
        GameType::Baseball,
        {.dataContainer = BaseballDataContainer::Instance(),
         .controller = std::make_shared<BaseballSportController>(),
         .makeTextEngines = [](std::shared_ptr<IDataSaver> saver) -> std::shared_ptr<ITextEngineFactory> {
             // Each call builds a new factory and hands the saver pointer on to it.
             return std::make_shared<BaseballTextEngineFactory>(std::move(saver));
         },
         .createLeague = CreateBaseballLeague});
}

} // namespace xb
