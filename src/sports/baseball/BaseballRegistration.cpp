/*
 * Builds baseball's one record for the sport registry: shared objects, factories and callbacks
 * through which sport-neutral code reaches baseball. The offseason callbacks are handed a plain
 * Season and narrow it to BaseballSeason before passing it to OffseasonSteps, so a season of
 * another sport ends in std::logic_error. The factories build their objects only when called,
 * while the container, the controller and the engine addresses are fetched once, during
 * registration.
 */
#include "sports/baseball/BaseballRegistration.h"

#include "sports/baseball/BaseballComputerTurns.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballNewCareer.h"
#include "sports/baseball/BaseballScouting.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballSportController.h"
#include "sports/baseball/BaseballTextEngineFactory.h"
#include "sports/baseball/BaseballTrader.h"
#include "sports/baseball/FrontOfficeEngine.h"
#include "sports/baseball/HighSchoolEngine.h"
#include "sports/baseball/MyPlayerBaseballEngine.h"
#include "sports/baseball/OffseasonSteps.h"
#include "state/SportRegistry.h"

#include <stdexcept>

namespace xb {
namespace {

// A null season fails the cast just as another sport's season does, so both throw. The result
// shares ownership with the argument.
std::shared_ptr<BaseballSeason> BaseballSeasonOf(const std::shared_ptr<Season>& season) {
    auto baseball = std::dynamic_pointer_cast<BaseballSeason>(season);
    if (!baseball) throw std::logic_error("The season is not a baseball season");
    return baseball;
}

// Baseball plays every part of the stadiums, the franchise player and the universities.
SportRules BaseballRules() {
    // Designated initializers have to follow the order in which SportRules declares its members; a
    // new flag goes in at its declared place.
    return {.stadiumTourists = true,
            .stadiumExpeditions = true,
            .stadiumAwardRewards = true,
            .stadiumMuseum = true,
            .stadiumChefs = true,
            .franchisePlayerEventRewards = true,
            .myUniversity = true,
            .makeMyPlayerRules = []() -> std::unique_ptr<IMyPlayerSportsEngine> {
                return std::make_unique<MyPlayerBaseballEngine>();
            }};
}

} // namespace

void RegisterBaseball(SportRegistry& registry) {
    registry.Register(
        GameType::Baseball,
        {.dataContainer = BaseballDataContainer::Instance(),
         .controller = std::make_shared<BaseballSportController>(),
         .makeTextEngines = [](std::shared_ptr<IDataSaver> saver) -> std::shared_ptr<ITextEngineFactory> {
             return std::make_shared<BaseballTextEngineFactory>(std::move(saver));
         },
         .createLeague = CreateBaseballLeague,
         .advanceOffseason =
             [](Season& season) {
                 // Casting a pointer rather than the reference gives null on a mismatch, so the
                 // error is this std::logic_error and not std::bad_cast.
                 auto* baseball = dynamic_cast<BaseballSeason*>(&season);
                 if (!baseball) throw std::logic_error("The season is not a baseball season");
                 OffseasonSteps::AdvanceOffseason(*baseball);
             },
         .endOffseason =
             [](const std::shared_ptr<Season>& season) {
                 return OffseasonSteps::StartSpringTraining(BaseballSeasonOf(season));
             },
         .offseasonSteps = OffseasonSteps::OFFSEASON_WEEKS,
         .takeUserTurns = BaseballComputerTurns::TakeUserTurns,
         .cleanTradeOffers = BaseballTrader::CleanTradeOffers,
         .rules = BaseballRules(),
         .frontOffice = &FrontOfficeEngine::GetInstance(),
         .highSchool = &HighSchoolEngine::GetInstance(),
         .scouting = BaseballScouting::Scouting()});
}

} // namespace xb
