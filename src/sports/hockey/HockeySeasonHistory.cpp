/*
 * Fills a history row with the season's coach, MVP and four statistical leaders, and registers the
 * record type for the store. Ids and names are copied as text, so the row stays readable after the
 * players or clubs change.
 */
#include "sports/hockey/HockeySeasonHistory.h"

#include "sports/hockey/HockeySeason.h"
#include "sports/hockey/HockeyStatsEngine.h"
#include "store/RecordRegistration.h"

#include <stdexcept>

namespace xb {
namespace {

// The leader's id with his current team's, and his name.
void SetLeader(HockeySeason& season, const std::shared_ptr<HockeyPlayer>& leader,
               Pair<std::string, std::string>& idAndTeamId, std::string& name) {
    if (!leader) throw std::logic_error("A season without players has no leaders");
    // A leader whose team isn't found is stored with an empty team id.
    const auto team = season.getPlayerTeamById(leader->Id);
    idAndTeamId = {leader->Id, team ? team->Id : std::string()};
    name = leader->Name;
}

} // namespace

void HockeySeasonHistory::SetSeasonStats(HockeySeason& season) {
    // The coach and the MVP are optional: without an id or a matching team their fields keep what
    // they had.
    if (!season.CoachYearTeamId.empty())
        if (const auto coachTeam = season.getTeamById(season.CoachYearTeamId)) SetCoachOfYear(*coachTeam);
    if (!season.MvpPlayerId.empty())
        if (const auto mvpTeam = season.getPlayerTeamById(season.MvpPlayerId)) {
            MvpAndTeamId = {season.MvpPlayerId, mvpTeam->Id};
            MvpName = mvpTeam->GetHockeyPlayerById(season.MvpPlayerId)->Name;
        }
    const auto goals = HockeyStatsEngine::GetBestGoalsPlayer(season);
    SetLeader(season, goals, GoalsChampionAndTeamId, GoalsChampionName);
    // SetLeader must come first, since it throws on a null leader before he is dereferenced here.
    // The same holds for the three leaders below.
    MostGoals = goals->SeasonGoals;
    const auto assists = HockeyStatsEngine::GetBestAssistsPlayer(season);
    SetLeader(season, assists, AssistsChampionAndTeamId, AssistsChampionName);
    MostAssists = assists->SeasonAssists;
    const auto blocks = HockeyStatsEngine::GetBestBlocksPlayer(season);
    SetLeader(season, blocks, BlocksChampionAndTeamId, BlocksChampionName);
    MostBlocks = blocks->SeasonBlocks;
    const auto saves = HockeyStatsEngine::GetBestSavesPercentagePlayer(season);
    SetLeader(season, saves, SavesChampionAndTeamId, SavesChampionName);
    // The leader is chosen by save percentage, but the number stored is his SeasonSavesAgainst.
    MostSaves = saves->SeasonSavesAgainst;
}

} // namespace xb

XB_REGISTER_RECORD(xb::HockeySeasonHistory)
