/*
 * Freezes a finished season into its history record. SetSeasonStats is the entry: it copies the
 * standings, resolves the honours from ids to names and teams, then calls SetPlayerStats for the
 * yardage leaders, which GetRecordByType later looks up. It has to run while the season still
 * holds its records, and once per history, since the leader records are appended.
 */
#include "sports/football/FootballHistory.h"

#include "sports/football/FootballSeason.h"
#include "sports/football/FootballStatsEngine.h"
#include "store/RecordRegistration.h"

#include <algorithm>

namespace xb {
namespace {

// The player's id with his team's, and his name; left empty when no club holds him.
void SetHonour(const FootballSeason& season, const std::string& playerId, Pair<std::string, std::string>& idAndTeamId,
               std::string& name) {
    if (playerId.empty()) return;
    const auto team = season.getPlayerTeamById(playerId);
    // Returning here leaves id, team and name untouched together, so an honour is never half
    // filled.
    if (!team) return;
    idAndTeamId = {playerId, team->Id};
    name = team->getFootballPlayerById(playerId)->Name;
}

} // namespace

void FootballHistory::SetSeasonStats(FootballSeason& season) {
    // Copies: the season resets its records right after.
    ListTeamStats.clear();
    for (const auto& stats : season.ListTeamsStats)
        ListTeamStats.push_back(std::make_shared<SportsTeamStats>(*stats));
    // An id that matches no team leaves the coach of the year unset.
    if (!season.CoachYearTeamId.empty())
        if (const auto coachTeam = season.getTeamById(season.CoachYearTeamId)) SetCoachOfYear(*coachTeam);
    SetHonour(season, season.MvpId, MvpAndTeamId, MvpName);
    SetHonour(season, season.RookieYearId, RookieYearAndTeamId, RookieYearName);
    SetHonour(season, season.CupMvpPlayerId, CupMvpAndTeamId, CupMvpName);
    SetPlayerStats(season);
}

void FootballHistory::SetPlayerStats(FootballSeason& season) {
    const auto players = season.GetAllListPlayers();
    const auto add = [&](const std::shared_ptr<FootballPlayer>& leader, std::int32_t FootballPlayer::*counter,
                         HistoryType type) {
        if (!leader) return;
        const auto team = season.getPlayerTeamById(leader->Id);
        // Unlike an honour, a leader whom no club holds still gets his record, with an empty team
        // id. The member pointer picks which yardage counter is stored as the record's value.
        ListHistoryRecords.emplace_back(*leader, team ? team->Id : std::string(), (*leader).*counter, type);
    };
    add(FootballStatsEngine::GetMostPassingYardsPlayer(players), &FootballPlayer::seasonPassingTotalYards,
        PASSING_LEADER);
    add(FootballStatsEngine::GetMostReceivingYardsPlayer(players), &FootballPlayer::seasonReceivingYards,
        RECEIVING_LEADER);
    add(FootballStatsEngine::GetMostRunningYardsPlayer(players), &FootballPlayer::seasonRushingYards,
        RUSHING_LEADER);
}

// Returns a copy of the first match, or nullopt when that statistic had no leader.
std::optional<HistoryRecord> FootballHistory::GetRecordByType(HistoryType type) const {
    const auto found = std::find_if(ListHistoryRecords.begin(), ListHistoryRecords.end(),
                                    [type](const HistoryRecord& record) { return record.Type == type; });
    if (found == ListHistoryRecords.end()) return std::nullopt;
    return *found;
}

} // namespace xb

XB_REGISTER_RECORD(xb::FootballHistory)
