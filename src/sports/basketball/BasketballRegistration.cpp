/*
 * Hands the sport registry the objects and callbacks through which shared code runs basketball.
 * The callbacks receive a general Season or league request, turn it into the basketball type and
 * pass the work on to the season or the generator. The off-season callbacks draw the user's team
 * id, farm team and engines from an OffseasonStepRun, and the basketball data container does the
 * saving.
 */
#include "sports/basketball/BasketballRegistration.h"

#include "sports/basketball/BasketballDataContainer.h"
#include "sports/basketball/BasketballGenerator.h"
#include "sports/basketball/BasketballMinorTeam.h"
#include "sports/basketball/BasketballSportController.h"
#include "sports/basketball/BasketballTextEngineFactory.h"
#include "sports/basketball/BasketballTrader.h"
#include "sports/basketball/MyPlayerBasketEngine.h"
#include "state/NewLeagueRequest.h"
#include "state/OffseasonStepRun.h"
#include "state/SportRegistry.h"

namespace xb {
namespace {

std::shared_ptr<Season> CreateBasketballLeague(const NewLeagueRequest& request) {
    auto [team, config] = RequireSportTypes<BasketballTeam, BasketballSeasonConfig>(request);
    return BasketballGenerator::CreateNewSeason(team, {}, config);
}

void AdvanceBasketballOffseason(Season& season) {
    const OffseasonStepRun run;
    OffseasonStepRun::SeasonOf<BasketballSeason>(season).AdvanceOffseason(
        run.UserTeamId(), run.MinorTeam<BasketballMinorTeam>().get(), run.Mail(), run.Analytics());
    // The save comes after the day has been advanced, so a step that throws is not saved from
    // here.
    OffseasonStepRun::SaveStep([](bool days) { BasketballDataContainer::Instance()->SaveSeason(days); });
}

// Runs the computer clubs' off-season turn for the user's own team id, and saves nothing itself.
void TakeBasketballUserOffseasonTurns(Season& season) {
    OffseasonStepRun::SeasonOf<BasketballSeason>(season).TakeComputerOffseasonTurns(OffseasonStepRun().UserTeamId());
}

std::shared_future<void> EndBasketballOffseason(const std::shared_ptr<Season>& season) {
    // The first callback refers to the caller's pointer instead of copying it, so it may run only
    // while that pointer lives. The returned future belongs to the whole ending, whose save is
    // asynchronous, unlike the daily step's.
    return OffseasonStepRun::EndWith(
        [&season](const OffseasonStepRun& run) {
            OffseasonStepRun::SeasonOf<BasketballSeason>(*season).EndOffseason(
                run.UserTeamId(), run.MinorTeam<BasketballMinorTeam>().get(), run.Feed(), run.Mail(),
                run.Analytics());
        },
        [](bool days) { return BasketballDataContainer::Instance()->SaveSeasonAsync(days); });
}

// A basketball club refuses to give its star for lesser players.
SportRules BasketballRules() {
    // A factory instead of an engine: each call makes a new one, owned by the caller.
    return {.tradeKeepsStars = true, .makeMyPlayerRules = []() -> std::unique_ptr<IMyPlayerSportsEngine> {
                return std::make_unique<MyPlayerBasketEngine>();
            }};
}

} // namespace

void RegisterBasketball(SportRegistry& registry) {
    registry.Register(
        GameType::Basketball,
        {.dataContainer = BasketballDataContainer::Instance(),
         .controller = std::make_shared<BasketballSportController>(),
         .makeTextEngines = [](std::shared_ptr<IDataSaver> saver) -> std::shared_ptr<ITextEngineFactory> {
             return std::make_shared<BasketballTextEngineFactory>(std::move(saver));
         },
         .createLeague = CreateBasketballLeague,
         .advanceOffseason = AdvanceBasketballOffseason,
         .endOffseason = EndBasketballOffseason,
         .offseasonSteps = BasketballSeason::OFFSEASON_DAYS,
         .takeUserOffseasonTurns = TakeBasketballUserOffseasonTurns,
         .cleanTradeOffers = BasketballTrader::CleanTradeOffers,
         .rules = BasketballRules()});
}

} // namespace xb
