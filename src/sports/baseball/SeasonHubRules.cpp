/*
 * Answers the season hub's questions from the state of the season, mostly as text keys rather than
 * finished text. GetNextStep handles the phases outside the regular calendar itself and leaves the
 * rest to LeagueStep, whose result it completes with the day line. The other methods stand alone,
 * except that ConferencePlaces takes its conference size from TeamsPerConference. Several of them
 * are ordered chains of tests in which the first match wins, so moving a test changes the result.
 */
#include "sports/baseball/SeasonHubRules.h"

#include "model/ListExtensions.h"
#include "model/RegexUtilities.h"
#include "model/StandingsCalculator.h"
#include "model/Strings.h"
#include "sports/baseball/BaseballGameDay.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/DataContainer.h"

#include <algorithm>
#include <map>

namespace xb {
namespace {

// Finds the next milestone by testing rising day limits: outside college mode, day 22 fails the
// test against 20, passes the one against 40 and gives the all-star step with 40 in its hint. The
// day line is left empty for GetNextStep to fill.
HubNextStep LeagueStep(const BaseballSeason& season) {
    const int day = season.CurrentDay;
    if (season.IsCollegeMode()) {
        if (day < 15) return {{"next_step_all_star_college"}, {"next_step_all_star_hint_college", {15}}, {}};
        if (day < 25) return {{"next_step_college_pre_draft"}, {"next_step_college_pre_draft_hint", {25}}, {}};
        if (day < 28) return {{"next_step_college_awards"}, {"next_step_college_awards_hint", {28}}, {}};
    } else {
        if (day < 20) return {{"next_step_draft_opening"}, {"next_step_draft_opening_hint", {20}}, {}};
        if (day < 40) return {{"next_step_all_star"}, {"next_step_all_star_hint", {40}}, {}};
        if (day < 45) return {{"next_step_trade_deadline"}, {"next_step_trade_deadline_hint", {45}}, {}};
        // DraftDay is a day index from 0, so the hint adds 1 to show it as a day number.
        if (day < season.DraftDay())
            return {{"next_step_draft"}, {"next_step_draft_hint", {season.DraftDay() + 1}}, {}};
    }
    // Reached in both modes once the day is past the last limit, so the calendar steps take
    // precedence over the playoff texts.
    if (season.IsInPlayoffs())
        return {{"next_step_playoffs_in_progress"}, {"next_step_playoffs_in_progress_hint"}, {}};
    return {{"next_step_playoffs"}, {"next_step_playoffs_hint", {season.DaysInSeason()}}, {}};
}

} // namespace

std::optional<HubNextStep> SeasonHubRules::GetNextStep(const BaseballSeason& season) {
    // The off-season test comes first and wins even if the preseason flag is also set.
    if (season.IsOffseason) return std::nullopt;
    if (season.IsPreseason)
        return HubNextStep{{"next_step_opening_day"},
                           {"next_step_opening_day_hint", {PRESEASON_DAYS}},
                           {"next_step_day_progression", {season.CurrentDay + 1, PRESEASON_DAYS}}};
    HubNextStep step = LeagueStep(season);
    // Playoffs replace the day count with a plain title, which takes no numbers.
    step.dayLine = season.IsInPlayoffs()
                       ? HubText{"playoffs_title"}
                       : HubText{"next_step_day_progression", {season.CurrentDay + 1, season.DaysInSeason()}};
    return step;
}

std::string SeasonHubRules::PlayButtonKey(const BaseballSeason& season, bool isFranchisePlayerMode,
                                          bool hasProspectToSign) {
    // The draft is tested before the mode, so it takes over the button in franchise player mode
    // too; the pick day and the two cups are skipped there.
    if (season.IsDraftOpen()) return "draft_start_button";
    if (!isFranchisePlayerMode) {
        if (season.IsInternationalPickDay() && hasProspectToSign) return "international_pick_next_game_button";
        if (season.IsWorldCupAvailable()) return "world_cup_title";
        if (season.IsAlumniCupAvailable()) return "alumni_cup_title";
    }
    return "play_the_game";
}

std::string SeasonHubRules::NextGameTitleKey(const BaseballSeason& season, bool hasGameInProgress) {
    if (hasGameInProgress) return "game_in_progress";
    return season.IsPreseason ? "preseason_title" : "next_game";
}

// Day 0 needs its own test because 0 % 10 is also 0 and would otherwise trigger a backup.
bool SeasonHubRules::ShouldBackUp(int dayAfterAdvance) {
    return dayAfterAdvance > 0 && dayAfterAdvance % BACKUP_EVERY_DAYS == 0;
}

std::shared_ptr<BaseballGameScore> SeasonHubRules::TodaysGame(BaseballSeason& season, const std::string& teamId) {
    const auto today = season.CurrentGameDay();
    return today ? today->getGameScoreByTeamId(teamId) : nullptr;
}

bool SeasonHubRules::IsEliminated(const BaseballSeason& season, const std::string& teamId) {
    if (!season.IsInPlayoffs()) return false;
    const auto& secondRound = season.ListPlayoffsSecondRoundTeamIds;
    // An empty list for the second round or the finale means that round has no teams yet, so it
    // rules nobody out. Without the empty checks, every team would count as eliminated during the
    // first round.
    const auto& finale = season.ListPlayoffsFinaleTeamIds;
    return !ListExtensions::Contains(season.ListPlayoffsTeamIds, teamId) ||
           (!secondRound.empty() && !ListExtensions::Contains(secondRound, teamId)) ||
           (!finale.empty() && !ListExtensions::Contains(finale, teamId));
}

int SeasonHubRules::TeamsPerConference(const BaseballSeason& season) {
    std::map<int, int> sizes;
    int largest = 0;
    // The map starts each conference at 0 and the increment yields the running count, so
    // conferences 0, 0, 1 count 1, 2, 1 and the largest is 2.
    for (const auto& team : season.ListTeams)
        if (team) largest = std::max(largest, ++sizes[team->Conference]);
    return largest;
}

std::vector<int> SeasonHubRules::ConferencePlaces(const BaseballSeason& season,
                                                  const std::vector<std::string>& teamIds) {
    // The largest conference size goes in together with the league's full team and record lists,
    // since a place depends on the other teams and not just on the ids asked for.
    return StandingsCalculator<BaseballTeam>::GetRankingOfTeams(season.ListTeams, season.ListTeamsStats, teamIds,
                                                                TeamsPerConference(season));
}

std::string SeasonHubRules::RecordLine(int place, int wins, int losses) {
    return Strings::getOrdinalFor(place) + " - " + std::to_string(wins) + "-" + std::to_string(losses);
}

std::optional<std::string> SeasonHubRules::CustomLogoRefreshAddress(const SportsTeam& team) {
    // The stored avatar of a team is the address of its picture.
    if (team.CustomLogoUrl != CUSTOM_LOGO_AVATAR_TAG) return std::nullopt;
    auto address = DataContainer::Instance().GetPlayerAvatar(team.Id);
    // A missing address and one that fails the picture check end the same way, so a caller gets
    // either a usable picture address or none.
    if (!address || !RegexUtilities::ValidateImageUrl(*address)) return std::nullopt;
    return address;
}

} // namespace xb
