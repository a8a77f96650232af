/*
 * Plugs soccer into the shared sports registry, so that code knowing only the base Season can
 * create a soccer league and run its offseason. RegisterSoccer hands over the container, the
 * controller and callbacks; the offseason callbacks narrow the Season to SoccerSeason before
 * calling it. The single step and the offseason's end also pass a save through the soccer
 * container, while the computer-run turns for the user's club do not save here.
 */
#include "sports/soccer/SoccerRegistration.h"

#include "sports/soccer/MyPlayerSoccerEngine.h"
#include "sports/soccer/SoccerDataContainer.h"
#include "sports/soccer/SoccerGenerator.h"
#include "sports/soccer/SoccerMinorTeam.h"
#include "sports/soccer/SoccerSeasonScouting.h"
#include "sports/soccer/SoccerTextEngineFactory.h"
#include "sports/soccer/SoccerTrader.h"
#include "sports/soccer/SoccerVornEngine.h"
#include "state/NewLeagueRequest.h"
#include "state/OffseasonStepRun.h"
#include "state/SportRegistry.h"

#include <stdexcept>

namespace xb {
namespace {

// The country the user's city lies in, else the options' country.
const SoccerCountry& CountryOf(const SoccerTeamData& catalogue, const SoccerSeasonConfig& config,
                               const SoccerTeam& userTeam) {
    // City names are compared exactly and the first match in catalogue order wins, so a name
    // listed under two countries gives the earlier one. CountryId counts only when no country
    // lists the city.
    for (const auto& country : catalogue.ListCountries)
        for (const auto& city : country.ListCities)
            if (city.name == userTeam.City) return country;
    for (const auto& country : catalogue.ListCountries)
        if (country.Id == config.CountryId) return country;
    throw std::runtime_error("The soccer catalogue has no country for the new league");
}

// CountryOf returns a reference into the catalogue, so the local handle has to stay alive until
// CreateNewSeason returns.
std::shared_ptr<Season> CreateSoccerLeague(const NewLeagueRequest& request) {
    auto [team, config] = RequireSportTypes<SoccerTeam, SoccerSeasonConfig>(request);
    const auto catalogue = SoccerDataContainer::Instance()->GetSoccerTeamData();
    return SoccerGenerator::CreateNewSeason(team, CountryOf(*catalogue, *config, *team), config);
}

// The save follows the step, so a step that throws is never saved.
void AdvanceSoccerOffseason(Season& season) {
    const OffseasonStepRun run;
    OffseasonStepRun::SeasonOf<SoccerSeason>(season).AdvanceOffseason(
        run.UserTeamId(), run.MinorTeam<SoccerMinorTeam>().get(), run.Mail());
    OffseasonStepRun::SaveStep([](bool days) { SoccerDataContainer::Instance()->SaveSeason(days); });
}

void TakeSoccerUserOffseasonTurns(Season& season) {
    OffseasonStepRun::SeasonOf<SoccerSeason>(season).TakeComputerOffseasonTurns(OffseasonStepRun().UserTeamId());
}

// The first callback borrows the caller's season pointer by reference and must not run after that
// pointer is gone. The second starts an asynchronous save, hence the future in the result.
std::shared_future<void> EndSoccerOffseason(const std::shared_ptr<Season>& season) {
    return OffseasonStepRun::EndWith(
        [&season](const OffseasonStepRun& run) {
            OffseasonStepRun::SeasonOf<SoccerSeason>(*season).EndOffseason(
                run.UserTeamId(), run.MinorTeam<SoccerMinorTeam>().get(), run.Mail());
        },
        [](bool days) { return SoccerDataContainer::Instance()->SaveSeasonAsync(days); });
}

// A soccer club may pay in transfer money alone.
SportRules SoccerRules() {
    return {.tradeMayBeMoneyAlone = true,
            .makeMyPlayerRules = []() -> std::unique_ptr<IMyPlayerSportsEngine> {
                // Each call builds a new engine that the caller owns; none is made at
                // registration.
                return std::make_unique<MyPlayerSoccerEngine>();
            }};
}

} // namespace

void RegisterSoccer(SportRegistry& registry) {
    // The container and controller are obtained right here, while text engines are built on demand
    // because they need a saver.
    registry.Register(
        GameType::Soccer,
        {.dataContainer = SoccerDataContainer::Instance(),
         .controller = std::make_shared<SoccerVornEngine>(),
         .makeTextEngines = [](std::shared_ptr<IDataSaver> saver) -> std::shared_ptr<ITextEngineFactory> {
             return std::make_shared<SoccerTextEngineFactory>(std::move(saver));
         },
         .createLeague = CreateSoccerLeague,
         .advanceOffseason = AdvanceSoccerOffseason,
         .endOffseason = EndSoccerOffseason,
         .offseasonSteps = SoccerSeason::OFFSEASON_DAYS,
         .takeUserOffseasonTurns = TakeSoccerUserOffseasonTurns,
         .cleanTradeOffers = SoccerTrader::CleanTradeOffers,
         .rules = SoccerRules(),
         .scouting = {.newProspect = SoccerSeasonScouting::GenerateNewProspect}});
}

} // namespace xb
