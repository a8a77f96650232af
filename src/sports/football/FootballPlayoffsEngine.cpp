/*
 * Runs the knockout from seeding to champion, with all of its state kept in the season.
 * StartPlayoffs resets that state and seeds the teams, which also schedules the first games. Once
 * a day's results are in the team stats, CheckIfPlayoffsDayIsNeeded has to be called: it schedules
 * what is still open or moves the winners on. A round is judged by PlayoffsWins alone, so those
 * records are reset between rounds.
 */
#include "sports/football/FootballPlayoffsEngine.h"

#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/PlayerProfile.h"
#include "model/StandingsCalculator.h"
#include "sports/football/FootballSeason.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

using Step = FootballSeason::PlayoffsStep;

// A team without stats counts as having no wins.
int PlayoffsWins(const FootballSeason& season, const std::string& teamId) {
    const auto stats = season.getTeamStatsById(teamId);
    return stats ? stats->PlayoffsWins : 0;
}

// The enum and the integer counter must move together. The cast relies on the steps having
// consecutive values in playing order, with one more after the final.
void NextStep(FootballSeason& season) {
    season.CurrentPlayoffsStep = static_cast<Step>(static_cast<int>(season.CurrentPlayoffsStep) + 1);
    ++season.currentPlayoffsStep;
}

// The round's games, or none when every pair has its winner.
std::shared_ptr<FootballGameDay> ScheduleRound(FootballSeason& season, const std::vector<std::string>& teamIds) {
    std::shared_ptr<FootballGameDay> gameDay;
    // Neighbours in the list form a pair, so eight ids give four games. Writing the bound as i + 1
    // copes with an empty list and leaves an odd last team without a game. The day is passed along
    // so that all games share it.
    for (std::size_t i = 0; i + 1 < teamIds.size(); i += 2)
        gameDay = FootballPlayoffsEngine::CreatePlayoffsSeriesGameIfNeeded(
            season, teamIds[i], teamIds[i + 1], FootballPlayoffsEngine::WINS_REQUIRED, gameDay);
    if (gameDay) season.AddGameDay(gameDay);
    return gameDay;
}

} // namespace

// Seeding comes last because it schedules games at once, and that depends on the step set here.
void FootballPlayoffsEngine::StartPlayoffs(FootballSeason& season) {
    season.SetDraftOrder();
    Logger::Log("Starting the Playoffs");
    season.arePlayoffsFinished = false;
    season.seasonType = Season::SEASON_TYPE_PLAYOFFS;
    season.CurrentPlayoffsStep = Step::FirstRound;
    season.PlayoffsChampionTeamId.clear();
    season.PlayoffsDay = 1;
    season.currentPlayoffsStep = 1;
    SeedPlayoffs(season);
}

// Fills places 0 to 3 from conference 0 and 4 to 7 from conference 1. The place order 0, 3, 1, 2
// makes first meet fourth and second meet third, with the better team of each pair at home.
void FootballPlayoffsEngine::SeedPlayoffs(FootballSeason& season) {
    const StandingsCalculator<FootballTeam> standings(season.ListTeams, season.ListTeamsStats);
    season.ListPlayoffsTeamIds.clear();
    for (int conference = 0; conference < 2; ++conference) {
        const auto best = GetBestTeamsInConference(standings.listTeams, conference);
        for (const std::size_t place : {0, 3, 1, 2})
            season.ListPlayoffsTeamIds.push_back(best[place]->Id);
    }
    CheckIfPlayoffsDayIsNeeded(season, nullptr);
}

std::vector<std::shared_ptr<FootballTeam>>
FootballPlayoffsEngine::GetBestTeamsInConference(const std::vector<std::shared_ptr<FootballTeam>>& sortedTeams,
                                                 int conference) {
    std::vector<std::shared_ptr<FootballTeam>> best;
    for (const auto& team : sortedTeams)
        if (team && team->Conference == conference && best.size() < TEAMS_PER_CONFERENCE) best.push_back(team);
    // SeedPlayoffs reads four places without checking, so a short list must stop here.
    if (best.size() < TEAMS_PER_CONFERENCE)
        throw std::runtime_error("Conference " + std::to_string(conference) +
                                 " has fewer than four teams for the playoffs");
    return best;
}

// The steps are separate ifs, not alternatives, so one call can pass through several. When the
// last first-round game is decided, ScheduleRound returns null, the winners move on, and the
// second round is scheduled in the same call. Past the final nothing happens.
void FootballPlayoffsEngine::CheckIfPlayoffsDayIsNeeded(FootballSeason& season, PlayerProfile* profile) {
    if (season.CurrentPlayoffsStep == Step::FirstRound) {
        if (ScheduleRound(season, season.ListPlayoffsTeamIds)) return;
        // Must come before NextStep, since it chooses its lists by the current step.
        AddTeamForNextPlayoffsRound(season);
        NextStep(season);
    }
    if (season.CurrentPlayoffsStep == Step::SecondRound) {
        if (ScheduleRound(season, season.ListPlayoffsSecondRoundTeamIds)) return;
        AddTeamForNextPlayoffsRound(season);
        NextStep(season);
    }
    if (season.CurrentPlayoffsStep == Step::Finale) {
        if (ScheduleRound(season, season.ListPlayoffsFinaleTeamIds)) return;
        // Leaving the final step first keeps a later call from finishing the playoffs, and
        // changing the reputation, a second time.
        NextStep(season);
        FinishPlayoffs(season, profile);
    }
}

std::shared_ptr<FootballGameDay> FootballPlayoffsEngine::CreatePlayoffsSeriesGameIfNeeded(
    FootballSeason& season, const std::string& firstTeamId, const std::string& secondTeamId, int winsRequired,
    std::shared_ptr<FootballGameDay> gameDay) {
    if (PlayoffsWins(season, firstTeamId) >= winsRequired || PlayoffsWins(season, secondTeamId) >= winsRequired)
        return gameDay;
    // The day is made only when a game needs it, so a null result tells that the round is decided.
    if (!gameDay) gameDay = std::make_shared<FootballGameDay>();
    auto score = std::make_shared<FootballGameScore>();
    score->homeTeamId = firstTeamId;
    score->visitorTeamId = secondTeamId;
    gameDay->addGameScore(std::move(score));
    return gameDay;
}

void FootballPlayoffsEngine::AddTeamForNextPlayoffsRound(FootballSeason& season) {
    const bool isFirstRound = season.CurrentPlayoffsStep == Step::FirstRound;
    // A copy, so that the sorting leaves the stored pairings as they were.
    auto source = isFirstRound ? season.ListPlayoffsTeamIds : season.ListPlayoffsSecondRoundTeamIds;
    auto& target = isFirstRound ? season.ListPlayoffsSecondRoundTeamIds : season.ListPlayoffsFinaleTeamIds;
    const std::size_t goingOn = isFirstRound ? 4 : 2;
    // After a first round four teams have one win and four have none, so the winners fill the
    // front four places that are carried over.
    std::stable_sort(source.begin(), source.end(), [&](const std::string& a, const std::string& b) {
        return PlayoffsWins(season, a) > PlayoffsWins(season, b);
    });
    target.assign(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(std::min(goingOn, source.size())));
    // Redraws the pairs and the home sides; teams of both conferences can meet from here on.
    ListExtensions::Shuffle(target);
    // Only after the sort, which reads these wins. Left in place, they would make the next round
    // look decided before it was played.
    for (const auto& teamId : source)
        if (const auto stats = season.getTeamStatsById(teamId)) stats->ReinitPlayoffsStats();
}

void FootballPlayoffsEngine::FinishPlayoffs(FootballSeason& season, PlayerProfile* profile) {
    Logger::Log("Finishing playoffs");
    const auto& finalists = season.ListPlayoffsFinaleTeamIds;
    if (finalists.size() < 2) throw std::logic_error("The football playoffs have no final to finish");
    const bool secondWins = PlayoffsWins(season, finalists[1]) >= PlayoffsWins(season, finalists[0]);
    season.PlayoffsChampionTeamId = secondWins ? finalists[1] : finalists[0];
    season.arePlayoffsFinished = true;
    // Without a profile the champion is still recorded; only the reputation is left alone.
    if (!profile) return;
    const auto& qualifiers = season.ListPlayoffsTeamIds;
    // Looks in the first-round list, so a team knocked out early still counts as qualified.
    const bool hasQualified = std::find(qualifiers.begin(), qualifiers.end(), profile->TeamId) != qualifiers.end();
    const auto stats = season.getTeamStatsById(profile->TeamId);
    profile->UpdateCareerModeReputation(season.PlayoffsChampionTeamId == profile->TeamId, hasQualified,
                                        stats ? stats->Percentage() : 0.0);
}

} // namespace xb
