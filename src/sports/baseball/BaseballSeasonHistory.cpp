/*
 * Turns a finished season into a summary that no longer depends on live players or standings: ids,
 * team ids, names and plain numbers are stored. SetSeasonStats copies the standings, then runs the
 * batter and pitcher passes, then settles the coach and cup MVP. Each pass first collects its
 * leaders, then fills the champion fields, then appends the notable records. Those records are
 * added to ListHistoryRecords without clearing it, so the passes expect a freshly made history.
 */
#include "sports/baseball/BaseballSeasonHistory.h"

#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballStatsEngine.h"
#include "sports/baseball/IBaseballLeaderQueries.h"
#include "store/RecordRegistration.h"

#include <algorithm>

namespace xb {
namespace {

// A player without a team gives an empty id, so a champion or record can be stored with no team.
std::string TeamIdOf(BaseballSeason& season, const std::string& playerId) {
    const auto team = season.GetPlayerTeamById(playerId);
    return team ? team->Id : std::string{};
}

// The champion's id and team, and his name; nothing for no champion.
void SetChampion(BaseballSeason& season, const std::shared_ptr<SportsPlayer>& champion,
                 BaseballSeasonHistory::PlayerAndTeamId& pair, std::string& name) {
    if (!champion) return;
    // The id is kept even if no team is found; SetMvp instead drops the whole entry in that case.
    pair = {champion->Id, TeamIdOf(season, champion->Id)};
    name = champion->Name;
}

// The player of that id and his team's id when a league team or the pool holds him.
void SetMvp(BaseballSeason& season, const std::string& playerId, BaseballSeasonHistory::PlayerAndTeamId& pair,
            std::string& name) {
    // An empty id means no MVP was named; the pair and name keep their defaults.
    if (playerId.empty()) return;
    const auto team = season.GetPlayerTeamById(playerId);
    if (!team) return;
    const auto player = team->getPlayerById(playerId);
    pair = {playerId, team->Id};
    // The lookup may fail although the team was found; the id and team then stand with an empty
    // name.
    name = player ? player->Name : std::string{};
}

} // namespace

void BaseballSeasonHistory::SetSeasonStats(BaseballSeason& season, IBaseballLeaderQueries& leaders) {
    ListTeamStats.clear();
    // New objects are made because sharing the season's pointers would let later changes to the
    // standings show through in the history.
    for (const auto& stats : season.ListTeamsStats)
        ListTeamStats.push_back(std::make_shared<SportsTeamStats>(*stats));
    SetBattersStats(season, leaders);
    SetPitchersStats(season, leaders);
    if (!season.CoachYearTeamId.empty())
        if (const auto coachTeam = season.GetBaseballTeamById(season.CoachYearTeamId))
            SetCoachOfYear(*coachTeam);
    // Follows the same rule as SetMvp: without a team holding the player, both cup MVP fields stay
    // as they were.
    if (!season.CupMvpPlayerId.empty())
        if (const auto team = season.GetPlayerTeamById(season.CupMvpPlayerId)) {
            const auto player = team->getPlayerById(season.CupMvpPlayerId);
            CupMvpAndTeamId = {season.CupMvpPlayerId, team->Id};
            CupMvpName = player ? player->Name : std::string{};
        }
}

void BaseballSeasonHistory::SetBattersStats(BaseballSeason& season, IBaseballLeaderQueries& leaders) {
    // This list feeds the doubles, triples and career queries; the other queries receive the
    // season itself.
    const auto eligible = leaders.GetListEligibleBatters(season);
    const auto homeruns = leaders.GetBestHrPlayer(season);
    const auto ops = leaders.GetBestOps(season);
    const auto steals = leaders.GetBestStealsPlayer(season);
    const auto average = leaders.GetBestBattingAveragePlayer(season);
    const auto war = leaders.GetBestBatterWar(season);
    const auto doubles = leaders.GetBestBatterDoubles(eligible);
    const auto triples = leaders.GetBestBatterTriples(eligible);
    const auto careerHomeruns = leaders.GetBestBatterCareerHr(eligible);
    const auto careerHits = leaders.GetBestBatterCareerHits(eligible);
    const auto careerSteals = leaders.GetBestBatterCareerSteals(eligible);
    const auto careerOps = leaders.GetBestBatterCareerOps(eligible);

    SetChampion(season, homeruns, HomerunsChampionAndTeamId, HomerunsChampionName);
    SetChampion(season, steals, StealsChampionAndTeamId, StealsChampionName);
    SetChampion(season, ops, OpsChampionAndTeamId, OpsChampionName);
    SetChampion(season, average, AvgChampionAndTeamId, AvgChampionName);
    // Without a leader the value keeps its default 0, so a 0 here can also mean that there was no
    // champion.
    if (homeruns) MostHomeruns = homeruns->seasonHomeruns;
    if (steals) MostSteals = steals->seasonSteals;
    if (ops) BestOps = ops->SeasonOps();
    if (average) BestAvg = average->SeasonAverage();
    SetMvp(season, season.MvpBatterId, BatterMvpAndTeamId, BatterMvpName);

    // A plain mean over batters with at least one game, not weighted by playing time: an OPS of
    // 0.800 and one of 0.600 give 0.700, and a third batter with no games changes nothing.
    double opsSum = 0;
    int batterCount = 0;
    for (const auto& batter : season.AllListBatters())
        if (batter->SeasonGames > 0) {
            opsSum += batter->SeasonOps();
            ++batterCount;
        }
    // Without the zero check, a season in which no batter played would store the NaN of 0.0 / 0,
    // not 0.
    AverageOps = batterCount == 0 ? 0 : opsSum / batterCount;
    const auto pitchers = season.AllListPitchers();
    // The league ERA is set in this batter pass, so SetPitchersStats alone leaves AverageEra
    // untouched. Every listed pitcher weighs the same whatever his innings: 3.00 and 5.00 give
    // 4.00.
    double eraSum = 0;
    for (const auto& pitcher : pitchers)
        eraSum += pitcher->SeasonEra();
    AverageEra = pitchers.empty() ? 0 : eraSum / static_cast<double>(pitchers.size());

    // Batter WAR is measured against the league's runs per out, pitcher WAR against its average
    // from GetAverageRuns9Average; the two baselines are not interchangeable.
    if (war)
        AddRecord(season, war, war->GetSeasonWar(BaseballStatsEngine::GetAverageRunsPerOut(season)),
                  HistoryType::BatterWar);
    // From here on a leader only has to exist, so a value of 0 is recorded too; the pitchers'
    // counting records require more than 0.
    if (doubles) AddRecord(season, doubles, doubles->seasonDoubleHits, HistoryType::BatterDoubles);
    if (triples) AddRecord(season, triples, triples->seasonTripleHits, HistoryType::BatterTriples);
    if (careerHomeruns) AddRecord(season, careerHomeruns, careerHomeruns->Homeruns(), HistoryType::CareerHr);
    if (careerHits) AddRecord(season, careerHits, careerHits->Hits(), HistoryType::CareerHits);
    if (careerSteals) AddRecord(season, careerSteals, careerSteals->Steals(), HistoryType::CareerSteals);
    if (careerOps) AddRecord(season, careerOps, careerOps->CareerOps(), HistoryType::CareerOps);
}

void BaseballSeasonHistory::SetPitchersStats(BaseballSeason& season, IBaseballLeaderQueries& leaders) {
    const auto eligible = leaders.GetListEligiblePitchers(season, true);
    const auto era = leaders.GetBestEraPlayer(season);
    const auto strikeouts = leaders.GetBestStrikeoutsPlayer(season);
    const auto whip = leaders.GetBestWhipPlayer(season);
    const auto bb9 = leaders.GetBestBb9Player(season);
    const auto war = leaders.GetBestPitcherWar(season);
    const auto gameScore = leaders.GetBestPitcherGamescore(season);
    const auto wins = leaders.GetBestPitcherWins(season);
    const auto careerStrikeouts = leaders.GetBestPitcherCareerK(eligible);
    const auto careerWins = leaders.GetBestPitcherCareerWins(eligible);
    const auto careerEra = leaders.GetBestPitcherCareerEra(eligible);
    // The career saves leader is sought among all non-starters, not in the eligible list used for
    // the other career queries.
    IBaseballLeaderQueries::Pitchers relievers;
    for (const auto& pitcher : season.AllListPitchers())
        if (!pitcher->IsStarter) relievers.push_back(pitcher);
    const auto careerSaves = leaders.GetBestPitcherCareerSaves(relievers);

    SetChampion(season, era, EraChampionAndTeamId, EraChampionName);
    SetChampion(season, strikeouts, StrikeoutsChampionAndTeamId, StrikeoutsChampionName);
    SetChampion(season, whip, WhipChampionAndTeamId, WhipChampionName);
    SetChampion(season, bb9, Bb9ChampionAndTeamId, Bb9ChampionName);
    if (era) BestEra = era->SeasonEra();
    if (strikeouts) MostStrikeouts = strikeouts->seasonStrikeouts;
    if (whip) BestWhip = whip->SeasonWhip();
    if (bb9) BestBb9 = bb9->SeasonBb9();
    SetMvp(season, season.MvpPitcherId, PitcherMvpAndTeamId, PitcherMvpName);

    // No positive value is demanded, since WAR can be zero or negative even for a leader.
    if (war)
        AddRecord(season, war, war->GetSeasonWar(BaseballStatsEngine::GetAverageRuns9Average(season)),
                  HistoryType::PitcherWar);
    // A best game score of 0 or less leaves no record, so GetRecordByType then returns nullopt for
    // this type. The win, strikeout and save records below follow the same rule.
    if (gameScore && gameScore->BestSeasonGameScore() > 0)
        AddRecord(season, gameScore, gameScore->BestSeasonGameScore(), HistoryType::PitcherGameScore);
    if (wins && wins->SeasonWins > 0) AddRecord(season, wins, wins->SeasonWins, HistoryType::Wins);
    if (careerStrikeouts && careerStrikeouts->CareerStrikeouts() > 0)
        AddRecord(season, careerStrikeouts, careerStrikeouts->CareerStrikeouts(), HistoryType::CareerK);
    if (careerWins && careerWins->CareerWins() > 0)
        AddRecord(season, careerWins, careerWins->CareerWins(), HistoryType::CareerWins);
    if (careerSaves && careerSaves->CareerSaves() > 0)
        AddRecord(season, careerSaves, careerSaves->CareerSaves(), HistoryType::CareerSaves);
    // There is no check for a value above 0 here, because 0.00 is a valid ERA.
    if (careerEra) AddRecord(season, careerEra, careerEra->Era(), HistoryType::CareerEra);
}

// Returns a copy of the first record of the type; nullopt means that the season left none.
std::optional<HistoryRecord> BaseballSeasonHistory::GetRecordByType(HistoryType type) const {
    for (const auto& record : ListHistoryRecords)
        if (record.Type == type) return record;
    return std::nullopt;
}

// The result shares the history's own object, so changing it changes the history. Null entries are
// skipped, and an unknown id gives null.
std::shared_ptr<SportsTeamStats> BaseballSeasonHistory::GetTeamStatsById(const std::string& teamId) const {
    for (const auto& stats : ListTeamStats)
        if (stats && stats->TeamId == teamId) return stats;
    return nullptr;
}

// The leader is dereferenced at once, so callers test it for null first. Whole counts such as wins
// are widened to double, giving all record types one value field.
void BaseballSeasonHistory::AddRecord(BaseballSeason& season, const std::shared_ptr<SportsPlayer>& leader,
                                      double value, HistoryType type) {
    ListHistoryRecords.emplace_back(*leader, TeamIdOf(season, leader->Id), value, type);
}

} // namespace xb

XB_REGISTER_RECORD(xb::BaseballSeasonHistory)
