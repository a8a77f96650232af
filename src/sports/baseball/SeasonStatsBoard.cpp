/*
 * Looks up team places and league leaders through BaseballStatsEngine and shapes them for display.
 * CoachTeamRanks asks for one sorted team list per statistic and finds the coach team's index in
 * each, while FindLeader asks for one best player and then adds the value text and the club.
 * Neither consults HasFigures, so a caller that wants to hide an empty board has to ask it first.
 */
#include "sports/baseball/SeasonStatsBoard.h"

#include "model/DotNetFormat.h"
#include "model/FigureFormat.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballStatsEngine.h"

#include <algorithm>

namespace xb {
namespace {

// The index in the sorted list is the place, so the third team gives 2. A null entry never matches
// but still takes up a place.
int PlaceOf(const BaseballStatsEngine::Teams& teams, const std::string& teamId) {
    const auto found = std::find_if(teams.begin(), teams.end(),
                                    [&](const auto& team) { return team && team->Id == teamId; });
    return found == teams.end() ? -1 : static_cast<int>(found - teams.begin());
}

} // namespace

bool SeasonStatsBoard::HasFigures(const BaseballSeason& season) {
    return season.CurrentDay > 0 && !season.IsOffseason;
}

SeasonStatsBoard::TeamRanks SeasonStatsBoard::CoachTeamRanks(const BaseballSeason& season,
                                                             const std::string& coachTeamId) {
    // The values fill TeamRanks by position, so their order must follow its fields: Average, Runs,
    // Steals, Era, Defense.
    return {PlaceOf(BaseballStatsEngine::GetSortedTeamsByBattingAverage(season), coachTeamId),
            PlaceOf(BaseballStatsEngine::GetSortedTeamsByRuns(season), coachTeamId),
            PlaceOf(BaseballStatsEngine::GetSortedTeamsBySteals(season), coachTeamId),
            PlaceOf(BaseballStatsEngine::GetSortedTeamsByEra(season), coachTeamId),
            PlaceOf(BaseballStatsEngine::GetSortedTeamsByDefense(season), coachTeamId)};
}

SeasonStatsBoard::LeaderLine SeasonStatsBoard::FindLeader(BaseballSeason& season, Leader leader) {
    LeaderLine line;
    // Each case assigns at most one of these two pointers, and the other stays null; the code
    // after the switch relies on that to tell which kind of player leads.
    std::shared_ptr<BaseballBatter> batter;
    std::shared_ptr<BaseballPitcher> pitcher;
    switch (leader) {
    case Leader::Average:
        // The assignment inside the condition is intended: it stores the leader and tests it at
        // once. With no leader the value text stays empty, and the same pattern holds in the cases
        // below.
        if ((batter = BaseballStatsEngine::GetBestBattingAveragePlayerSync(season)))
            line.ValueText = FigureFormat::Average(batter->SeasonAverage());
        break;
    case Leader::Runs:
        if ((batter = BaseballStatsEngine::GetBestRunsPlayerSync(season)))
            line.ValueText = std::to_string(batter->seasonRuns);
        break;
    case Leader::Rbi:
        if ((batter = BaseballStatsEngine::GetBestRbiPlayerSync(season)))
            line.ValueText = std::to_string(batter->seasonRbi);
        break;
    case Leader::HomeRuns:
        if ((batter = BaseballStatsEngine::GetBestHrPlayerSync(season)))
            line.ValueText = std::to_string(batter->seasonHomeruns);
        break;
    case Leader::Steals:
        if ((batter = BaseballStatsEngine::GetBestStealsPlayerSync(season)))
            line.ValueText = std::to_string(batter->seasonSteals);
        break;
    case Leader::Strikeouts:
        if ((pitcher = BaseballStatsEngine::GetBestStrikeoutsPlayerSync(season)))
            line.ValueText = std::to_string(pitcher->seasonStrikeouts);
        break;
    case Leader::Era:
        if ((pitcher = BaseballStatsEngine::GetBestEraPlayerSync(season)))
            line.ValueText = FigureFormat::Era(pitcher->SeasonEra());
        break;
    case Leader::Whip:
        if ((pitcher = BaseballStatsEngine::GetBestWhipPlayerSync(season)))
            line.ValueText = FigureFormat::Average(pitcher->SeasonWhip());
        break;
    case Leader::Wins:
        if ((pitcher = BaseballStatsEngine::GetBestWinsPlayerSync(season)))
            line.ValueText = std::to_string(pitcher->SeasonWins);
        break;
    case Leader::Saves:
        if ((pitcher = BaseballStatsEngine::GetBestSavesPlayerSync(season)))
            line.ValueText = std::to_string(pitcher->SeasonSaves);
        break;
    }
    // Both sides are cast to the base type because the conditional needs one common type. When
    // neither pointer is set, casting the null pitcher gives a null Player.
    line.Player = batter ? std::static_pointer_cast<BaseballPlayer>(batter)
                         : std::static_pointer_cast<BaseballPlayer>(pitcher);
    if (line.Player)
        line.Team = std::dynamic_pointer_cast<BaseballTeam>(season.GetPlayerTeamById(line.Player->Id));
    return line;
}

} // namespace xb
