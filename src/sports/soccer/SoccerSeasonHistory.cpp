#include "sports/soccer/SoccerSeasonHistory.h"

#include "sports/soccer/SoccerSeason.h"
#include "sports/soccer/SoccerStatsEngine.h"
#include "store/RecordRegistration.h"

#include <stdexcept>

namespace xb {
namespace {

// The leader's id with his current team's, and his name.
void SetLeader(SoccerSeason& season, const std::shared_ptr<SoccerPlayer>& leader,
               Pair<std::string, std::string>& idAndTeamId, std::string& name) {
    if (!leader) throw std::logic_error("A season without players has no leaders");
    const auto team = season.getPlayerTeamById(leader->Id);
    idAndTeamId = {leader->Id, team ? team->Id : std::string()};
    name = leader->Name;
}

// An award winner's ids and name; the name stays empty when his club does not return him.
void SetAwarded(SoccerSeason& season, const std::string& playerId, Pair<std::string, std::string>& idAndTeamId,
                std::string& name) {
    if (playerId.empty()) return;
    const auto team = season.getPlayerTeamById(playerId);
    if (!team) return;
    idAndTeamId = {playerId, team->Id};
    if (const auto player = team->GetSoccerPlayerById(playerId)) name = player->Name;
}

} // namespace

void SoccerSeasonHistory::SetSeasonStats(SoccerSeason& season) {
    // Copies: the season's rows are reset for the next season.
    ListTeamStats.clear();
    for (const auto& stats : season.ListTeamsStats)
        ListTeamStats.push_back(std::make_shared<SoccerTeamStats>(*stats));
    if (!season.CoachYearTeamId.empty())
        if (const auto coachTeam = season.getTeamById(season.CoachYearTeamId)) SetCoachOfYear(*coachTeam);
    SetAwarded(season, season.MvpPlayerId, MvpAndTeamId, MvpName);
    SetAwarded(season, season.RotyPlayerId, RotyAndTeamId, RotyName);
    SetAwarded(season, season.GoalYearPlayerId, GoalYearAndTeamId, GoalYearName);
    const auto goals = SoccerStatsEngine::GetBestGoalsPlayer(season);
    SetLeader(season, goals, GoalsChampionAndTeamId, GoalsChampionName);
    MostGoals = goals->SeasonGoals;
    const auto assists = SoccerStatsEngine::GetBestAssistsPlayer(season);
    SetLeader(season, assists, AssistsChampionAndTeamId, AssistsChampionName);
    MostAssists = assists->SeasonAssists;
}

} // namespace xb

XB_REGISTER_RECORD(xb::SoccerSeasonHistory)
