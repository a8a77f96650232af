/*
 * Plugs football into the sport registry, so that shared code can run it through one set of
 * callbacks. The entry carries the data container, the controller, the text engines, league
 * creation, the offseason steps, the user's automatic turns and the rules. The offseason callbacks
 * share one pattern: an OffseasonStepRun supplies the context, OffseasonDay turns it into
 * football's own form, and FootballOffseason does the work. Advancing and ending the offseason
 * also save the season afterwards.
 */
#include "sports/football/FootballRegistration.h"

#include "model/PlayerProfile.h"
#include "sports/football/FootballDataContainer.h"
#include "sports/football/FootballDay.h"
#include "sports/football/FootballGenerator.h"
#include "sports/football/FootballMinorTeam.h"
#include "sports/football/FootballNewLeagueEngines.h"
#include "sports/football/FootballOffseason.h"
#include "sports/football/FootballPlayerGenerator.h"
#include "sports/football/FootballSportController.h"
#include "sports/football/FootballTextEngineFactory.h"
#include "sports/football/MyPlayerFootballEngine.h"
#include "state/NewLeagueRequest.h"
#include "state/OffseasonStepRun.h"
#include "state/SportRegistry.h"
#include "state/VornEngine.h"

namespace xb {
namespace {

std::shared_ptr<Season> CreateFootballLeague(const NewLeagueRequest& request) {
    // The request is shared by the sports, so its team and config are first brought to football's
    // types; the generator accepts no others.
    auto [team, config] = RequireSportTypes<FootballTeam, FootballSeasonConfig>(request);
    auto sources = FootballGenerator::PackagedSources();
    // The packaged sources are taken as they come except for the engines, which are set here
    // before the generator runs.
    sources.engines = std::make_shared<FootballNewLeagueEngines>();
    return FootballGenerator::CreateNewSeason(team, config, sources);
}

// The result holds the address of the run's profile and a bare pointer to the string provider. It
// owns neither, so use it within the step and do not store it.
FootballDay OffseasonDay(Season& season, const OffseasonStepRun& run) {
    return {.season = OffseasonStepRun::SeasonOf<FootballSeason>(season),
            .profile = &run.Profile(),
            .userTeamId = run.UserTeamId(),
            .analytics = run.Analytics(),
            .strings = DataContainer::Instance().StringProvider.get(),
            .mail = run.Mail(),
            .feed = run.Feed()};
}

void AdvanceFootballOffseason(Season& season) {
    // One run serves both the day and the minor team, so the two are drawn from the same context.
    const OffseasonStepRun run;
    FootballOffseason::AdvanceOffseason(OffseasonDay(season, run), run.MinorTeam<FootballMinorTeam>().get());
    // Saving comes after the step, so the changed season is what gets written; if the step throws,
    // nothing is saved here.
    OffseasonStepRun::SaveStep([](bool days) { FootballDataContainer::Instance()->SaveSeason(days); });
}

// Without screens nobody sets the user's depth chart: the computer's own order,
// as its clubs take after each game, so injured, retired and newly signed
// players do not keep a stale lineup on the field.
void TakeFootballUserTurns(const std::shared_ptr<Season>& season) {
    auto& football = OffseasonStepRun::SeasonOf<FootballSeason>(*season);
    // When the profile's team id matches no club of the league, the season is neither touched nor
    // reordered.
    if (const auto team = football.getTeamById(VornEngine::RequireProfile()->TeamId)) {
        football.Touch();
        team->OrganizePositions();
    }
}

void TakeFootballUserOffseasonTurns(Season& season) {
    // The temporary run lives until the end of this full statement, so the day built from it stays
    // usable for the whole call.
    FootballOffseason::TakeComputerOffseasonTurns(OffseasonDay(season, OffseasonStepRun()));
}

// Unlike a single step, which uses SaveSeason, the end saves through SaveSeasonAsync; the caller
// gets a shared future to wait on.
std::shared_future<void> EndFootballOffseason(const std::shared_ptr<Season>& season) {
    return OffseasonStepRun::EndWith(
        [&season](const OffseasonStepRun& run) {
            FootballOffseason::endOffseason(OffseasonDay(*season, run), run.MinorTeam<FootballMinorTeam>().get());
        },
        [](bool days) { return FootballDataContainer::Instance()->SaveSeasonAsync(days); });
}

// A football club counts the picks it receives on its own scale, which stops
// at a rating of 50, and the skills' prices follow a remote factor.
SportRules FootballRules() {
    return {.stadiumTourists = true,
            .stadiumAwardRewards = true,
            .coachPickScale = {.baseRating = 90, .roundStep = 10, .minRating = 50, .basePotential = 3},
            .skillsPriceFactorSetting = "firebase_xf23_skills_factor",
            .makeMyPlayerRules = []() -> std::unique_ptr<IMyPlayerSportsEngine> {
                return std::make_unique<MyPlayerFootballEngine>();
            }};
}

} // namespace

void RegisterFootball(SportRegistry& registry) {
    // Set before the entry is built, so the hook is in place even for
    // FootballDataContainer::Instance() below and for anything that later finds football in the
    // registry.
    FootballPlayerGenerator::NewPlayer = [] { return std::make_shared<FootballPlayer>(); };
    registry.Register(
        GameType::Football,
        {.dataContainer = FootballDataContainer::Instance(),
         .controller = std::make_shared<FootballSportController>(),
         .makeTextEngines = [](std::shared_ptr<IDataSaver> saver) -> std::shared_ptr<ITextEngineFactory> {
             return std::make_shared<FootballTextEngineFactory>(std::move(saver));
         },
         .createLeague = CreateFootballLeague,
         .advanceOffseason = AdvanceFootballOffseason,
         .endOffseason = EndFootballOffseason,
         .offseasonSteps = FootballOffseason::OFFSEASON_DAYS,
         .takeUserTurns = TakeFootballUserTurns,
         .takeUserOffseasonTurns = TakeFootballUserOffseasonTurns,
         .rules = FootballRules()});
}

} // namespace xb
