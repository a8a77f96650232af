/*
 * Holds the football league's rules and lookups over its clubs, their standings, the free agents
 * and the hall of fame. Clubs and their stats are kept in two lists tied together by team id, and
 * most methods search one of them by id and give null or do nothing when there is no match. The
 * free agents live in a team of their own outside the league list, made on first request, so walks
 * over the league's clubs do not reach them. Training one player also trains players at the other
 * clubs.
 */
#include "sports/football/FootballSeason.h"

#include "model/Logger.h"
#include "model/StandingsCalculator.h"
#include "sports/football/FootballDataContainer.h"
#include "sports/football/FootballGameConsts.h"
#include "sports/football/FootballSeasonConfig.h"
#include "state/DataContainer.h"
#include "store/RecordRegistration.h"

#include <algorithm>
#include <typeinfo>

namespace xb {
namespace {

constexpr int OFFSEASON_DAYS_WITHOUT_TRADES = 3;
constexpr int HALL_ALL_STAR_TITLES = 4;
constexpr int HALL_MVP_TITLES = 1;
constexpr int HALL_GAMES = 75;
constexpr int HALL_RATING = 90;
constexpr int MAX_TRAINED_BONUS = 5;
constexpr int RELAX_ENERGY = 20;

// Skips null entries and returns null when no id matches. The template serves the rosters and the
// hall of fame lists alike.
template <class Player>
std::shared_ptr<Player> FindById(const std::vector<std::shared_ptr<Player>>& players,
                                 const std::string& playerId) {
    for (const auto& player : players)
        if (player && player->Id == playerId) return player;
    return nullptr;
}

} // namespace

int FootballSeason::DraftDay() const {
    return FootballGameConsts::DRAFT_DAY;
}

int FootballSeason::DaysInSeason() const {
    return FootballGameConsts::SEASON_LENGTH;
}

int FootballSeason::DraftRoundsNumber() const {
    return FootballGameConsts::DRAFT_ROUNDS_NUMBER;
}

// Accepts only a football team: another sport's team, or null, throws std::bad_cast before either
// list has changed.
void FootballSeason::AddNewTeam(std::shared_ptr<SportsTeam> newTeam) {
    auto team = std::dynamic_pointer_cast<FootballTeam>(newTeam);
    if (!team) throw std::bad_cast();
    // The stats are added first because they need the team's id, and the next line moves the
    // pointer away.
    ListTeamsStats.push_back(std::make_shared<SportsTeamStats>(team->Id));
    ListTeams.push_back(std::move(team));
}

// The ids are gathered on the first call, in league order, and later calls return the same stored
// list.
const std::vector<std::string>& FootballSeason::GetListTeamIds() {
    if (!listTeamIds) {
        listTeamIds.emplace();
        for (const auto& team : ListTeams)
            listTeamIds->push_back(team->Id);
    }
    return *listTeamIds;
}

std::shared_ptr<FootballTeam> FootballSeason::getTeamById(const std::string& teamId) const {
    for (const auto& team : ListTeams)
        if (team->Id == teamId) return team;
    return nullptr;
}

std::shared_ptr<SportsTeamStats> FootballSeason::getTeamStatsById(const std::string& teamId) const {
    for (const auto& stats : ListTeamsStats)
        if (stats->TeamId == teamId) return stats;
    return nullptr;
}

std::vector<std::shared_ptr<SportsTeam>> FootballSeason::GetListTeams() {
    return {ListTeams.begin(), ListTeams.end()};
}

std::vector<std::shared_ptr<SportsTeamStats>> FootballSeason::getSortedListTeamStats() const {
    auto sorted = ListTeamsStats;
    // The sort works on a copy, so ListTeamsStats keeps its order. Being stable, it leaves clubs
    // with equal percentages in that order as well.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->Percentage() > b->Percentage(); });
    return sorted;
}

// Covers the league's rosters only, without free agents or members of the hall. The players are
// shared, so a change to one is seen in the season.
std::vector<std::shared_ptr<SportsPlayer>> FootballSeason::GetAllListPlayers() {
    std::vector<std::shared_ptr<SportsPlayer>> players;
    for (const auto& team : ListTeams)
        players.insert(players.end(), team->ListPlayers.begin(), team->ListPlayers.end());
    return players;
}

std::shared_ptr<FootballTeam> FootballSeason::GetFreeAgentsTeam() {
    // An existing pool is kept. The existing players are passed along only when a pool has to be
    // made.
    if (!FreeAgentsTeam)
        GenerateNewFreeAgentsTeam(DataContainer::Instance().GetListLastNames(),
                                  &FootballDataContainer::Instance()->getExistingPlayers());
    return FreeAgentsTeam;
}

void FootballSeason::GenerateNewFreeAgentsTeam(const std::vector<std::string>& listLastNames,
                                               const FootballTeam::RosterMap* listExistingPlayers) {
    Logger::Log("Generating the free agent team!");
    auto pool = std::make_shared<FootballTeam>(SportsTeam::FREE_AGENTS_NAME, SportsTeam::FREE_AGENTS_NAME,
                                               FREE_AGENTS_COLOR);
    pool->GenerateTeam(listLastNames, listExistingPlayers, true, SeasonConfig.get());
    for (const auto& player : pool->ListPlayers)
        player->CurrentContract.reset();
    // The pool is stored only once complete, so a failure while generating leaves the former one
    // in place.
    FreeAgentsTeam = std::move(pool);
}

std::shared_ptr<SportsPlayer> FootballSeason::GetPlayerById(const std::string& playerId) {
    for (const auto& team : ListTeams)
        if (auto player = FindById(team->ListPlayers, playerId)) return player;
    // Reads the field, not GetFreeAgentsTeam(), so that a mere lookup does not generate a pool.
    // The hall comes last, after players who are still active or free.
    if (FreeAgentsTeam)
        if (auto player = FindById(FreeAgentsTeam->ListPlayers, playerId)) return player;
    for (const auto& [teamId, players] : MapHallOfFame)
        if (auto player = FindById(players, playerId)) return player;
    return nullptr;
}

// Null also covers a free agent or a member of the hall, since neither is on a league roster.
std::shared_ptr<FootballTeam> FootballSeason::getPlayerTeamById(const std::string& playerId) const {
    for (const auto& team : ListTeams)
        if (FindById(team->ListPlayers, playerId)) return team;
    return nullptr;
}

// The limits are all exclusive: five all-star titles or two MVP titles are enough, and a legendary
// player needs neither. Otherwise it takes at least 76 games, a rating above 90 and the all-star
// level together.
bool FootballSeason::IsPlayerWorthyOfTheHall(const SportsPlayer& player) {
    if (player.CountTitles(FootballPlayer::TITLE_PLAYER_ALL_STAR) > HALL_ALL_STAR_TITLES) return true;
    if (player.CountTitles(FootballPlayer::TITLE_PLAYER_MVP) > HALL_MVP_TITLES || player.IsLegendary())
        return true;
    return player.PlayedGames() > HALL_GAMES && player.GetPlayerRating() > HALL_RATING &&
           player.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ALL_STAR;
}

bool FootballSeason::IsSeasonComplete() {
    // The last league day still counts as running; the season is complete only once the day has
    // moved past it. A season type other than these two is never complete.
    if (seasonType == SEASON_TYPE_LEAGUE) return CurrentDay > FootballGameConsts::SEASON_LENGTH;
    return seasonType == SEASON_TYPE_PLAYOFFS && arePlayoffsFinished;
}

bool FootballSeason::AreTradesOpen() const {
    // Both conditions must hold. In the offseason, days up to 3 are closed and day 4 is the first
    // open one, provided CurrentDay is also before the end of the trade period.
    return CurrentDay < FootballGameConsts::TRADE_PERIOD_END_DAY &&
           (!IsOffseason || OffseasonDay > OFFSEASON_DAYS_WITHOUT_TRADES);
}

void FootballSeason::TrainPlayer(SportsPlayer& selectedPlayer, SportsTeam& selectedTeam) {
    // The qualified call runs the base version. A plain call here, or in the loop below, would
    // enter this override again and never end.
    Season::TrainPlayer(selectedPlayer, selectedTeam);
    for (const auto& team : ListTeams) {
        if (team->Id == selectedTeam.Id) continue;
        std::shared_ptr<FootballPlayer> best;
        for (const auto& player : team->ListPlayers)
            if (player->TrainingBonus < MAX_TRAINED_BONUS &&
                (!best || player->GetPlayerRating() > best->GetPlayerRating()))
                best = player;
        if (best) Season::TrainPlayer(*best, *team);
    }
}

void FootballSeason::relaxTeam(const std::string& teamId) {
    if (const auto team = getTeamById(teamId))
        for (const auto& player : team->ListPlayers)
            player->addOrRemoveEnergy(RELAX_ENERGY);
}

// A negative bonus lowers morale by the same path. An unknown team id changes nothing.
void FootballSeason::improveTeamMorale(const std::string& teamId, int moraleBonus) {
    if (const auto team = getTeamById(teamId))
        for (const auto& player : team->ListPlayers)
            player->addOrRemoveMorale(moraleBonus);
}

// The parts add up: a champion with 10 wins who is in both playoff lists scores 500 + 50 + 75 +
// 100 = 725. A team without stats starts from 0.
int FootballSeason::GetSeasonScore(const std::string& teamId) const {
    const auto stats = getTeamStatsById(teamId);
    int score = stats ? 50 * stats->Wins : 0;
    const auto contains = [&](const std::vector<std::string>& ids) {
        return std::find(ids.begin(), ids.end(), teamId) != ids.end();
    };
    if (contains(ListPlayoffsTeamIds)) score += 50;
    if (contains(ListPlayoffsFinaleTeamIds)) score += 75;
    if (PlayoffsChampionTeamId == teamId) score += 100;
    return score;
}

std::vector<std::shared_ptr<FootballTeam>> FootballSeason::TeamsWeakestFirst() const {
    auto ordered = StandingsCalculator<FootballTeam>::SortTeamsByWinPoints(ListTeams, ListTeamsStats);
    // Reversing turns the standings order around completely, so clubs level on points also swap
    // places. Only the returned list is affected, not ListTeams.
    std::reverse(ordered.begin(), ordered.end());
    return ordered;
}

// Removes the club from the caller's own list in place and keeps the order of the rest; an id that
// is not there leaves the list as it was.
void FootballSeason::Without(std::vector<std::shared_ptr<FootballTeam>>& teams, const std::string& teamId) {
    std::erase_if(teams, [&](const auto& team) { return team->Id == teamId; });
}

} // namespace xb

XB_REGISTER_RECORD(xb::FootballSeason)
// Registered beside the season that always carries it, so the registration is linked in.
XB_REGISTER_RECORD(xb::FootballSeasonConfig)
