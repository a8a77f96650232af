/*
 * Plugs hockey into the sport registry as one record of objects and callbacks. The free functions
 * are those callbacks: each takes the general request or season, narrows it to the hockey type and
 * passes the work to the generator or the season. The two that move the off-season on also save
 * through HockeyDataContainer. The user-turn callbacks leave saving to their caller.
 */
#include "sports/hockey/HockeyRegistration.h"

#include "model/PlayerProfile.h"
#include "sports/hockey/HockeyDataContainer.h"
#include "sports/hockey/HockeyGenerator.h"
#include "sports/hockey/HockeyMinorTeam.h"
#include "sports/hockey/HockeySportController.h"
#include "sports/hockey/HockeyTextEngineFactory.h"
#include "sports/hockey/HockeyTrader.h"
#include "state/NewLeagueRequest.h"
#include "state/OffseasonStepRun.h"
#include "state/SportRegistry.h"
#include "state/VornEngine.h"

namespace xb {
namespace {

std::shared_ptr<Season> CreateHockeyLeague(const NewLeagueRequest& request) {
    // Both the club and the options are narrowed to their hockey types before the generator sees
    // them.
    auto [team, config] = RequireSportTypes<HockeyTeam, HockeySeasonConfig>(request);
    return HockeyGenerator::CreateNewSeason(team, {}, config);
}

void AdvanceHockeyOffseason(Season& season) {
    // One run object supplies the user's club id, the minor team and the mail, so all three
    // arguments come from the same source.
    const OffseasonStepRun run;
    OffseasonStepRun::SeasonOf<HockeySeason>(season).AdvanceOffseason(
        run.UserTeamId(), run.MinorTeam<HockeyMinorTeam>().get(), run.Mail());
    // The save has to follow AdvanceOffseason, or the day's decisions would be missing from what
    // is stored.
    OffseasonStepRun::SaveStep([](bool days) { HockeyDataContainer::Instance()->SaveSeason(days); });
}

// Without screens nobody sets the user's lines: the computer's own order, as
// its clubs take after each game.
void TakeHockeyUserTurns(const std::shared_ptr<Season>& season) {
    // If the profile's club is not in this league, nothing is touched or reordered.
    auto& hockey = OffseasonStepRun::SeasonOf<HockeySeason>(*season);
    if (const auto team = hockey.getTeamById(VornEngine::RequireProfile()->TeamId)) {
        hockey.Touch();
        team->OrganizePositions(true, false);
    }
}

void TakeHockeyUserOffseasonTurns(Season& season) {
    // The user's club is put through the same decisions a computer club takes, simply by passing
    // its id.
    OffseasonStepRun::SeasonOf<HockeySeason>(season).TakeComputerOffseasonTurns(OffseasonStepRun().UserTeamId());
}

// The first callback changes the season and the second starts the save, whose completion the
// caller can follow through a future. The season is captured by reference, so the first callback
// must run while the caller still holds that pointer.
std::shared_future<void> EndHockeyOffseason(const std::shared_ptr<Season>& season) {
    return OffseasonStepRun::EndWith(
        [&season](const OffseasonStepRun& run) {
            OffseasonStepRun::SeasonOf<HockeySeason>(*season).EndOffseason(
                run.UserTeamId(), run.MinorTeam<HockeyMinorTeam>().get(), run.Mail());
        },
        [](bool days) { return HockeyDataContainer::Instance()->SaveSeasonAsync(days); });
}

} // namespace

void RegisterHockey(SportRegistry& registry) {
    // Designated initializers have to stay in the order in which the record declares its fields.
    // The text engine callback builds a new factory at each call and moves the saver into it, and
    // its spelled-out return type converts the result to the interface.
    registry.Register(GameType::Hockey, {.dataContainer = HockeyDataContainer::Instance(),
                                         .controller = std::make_shared<HockeySportController>(),
                                         .makeTextEngines =
                                             [](std::shared_ptr<IDataSaver> saver) -> std::shared_ptr<ITextEngineFactory> {
                                             return std::make_shared<HockeyTextEngineFactory>(std::move(saver));
                                         },
                                         .createLeague = CreateHockeyLeague,
                                         .advanceOffseason = AdvanceHockeyOffseason,
                                         .endOffseason = EndHockeyOffseason,
                                         .offseasonSteps = HockeySeason::OFFSEASON_DAYS,
                                         .takeUserTurns = TakeHockeyUserTurns,
                                         .takeUserOffseasonTurns = TakeHockeyUserOffseasonTurns,
                                         .cleanTradeOffers = HockeyTrader::CleanTradeOffers});
}

} // namespace xb
