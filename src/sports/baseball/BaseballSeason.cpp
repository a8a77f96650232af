/*
 * Keeps a baseball league's teams, standings, calendar and free-agent pool, and answers lookups
 * over them. The calendar is a list of ids, while the days themselves live in the gameDays store,
 * so a day is found by its position first and by its id second. Playoffs, off-season, training,
 * contracts, awards and retirements are forwarded to helpers, mostly temporaries built around this
 * season for a single call. Whatever must outlast such a call therefore has to be kept in the
 * season or in the objects passed along. Looking up a player can also create the free-agent pool
 * when there is none yet.
 */
#include "sports/baseball/BaseballSeason.h"

#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/StandingsCalculator.h"
#include "sports/baseball/BaseballAwardCalendar.h"
#include "sports/baseball/BaseballFreeAgency.h"
#include "sports/baseball/BaseballOffseason.h"
#include "sports/baseball/BaseballRetirements.h"
#include "sports/baseball/BaseballSeasonConfig.h"
#include "sports/baseball/BaseballSeasonContracts.h"
#include "sports/baseball/BaseballSeasonEnd.h"
#include "sports/baseball/BaseballSeasonGameDay.h"
#include "sports/baseball/BaseballSeasonPlayoffs.h"
#include "sports/baseball/BaseballSeasonTraining.h"
#include "sports/baseball/BaseballTeamBuilder.h"
#include "state/DataContainer.h"
#include "state/GameDayContext.h"
#include "store/RecordRegistration.h"
#include "store/StorageKey.h"
#include "text/ChroniclerEngine.h"
#include "text/IPersonaEngine.h"

#include <stdexcept>
#include <utility>

namespace xb {
namespace {

constexpr int kReshuffleDay = 1;
constexpr int kScorePerWin = 10;
constexpr int kScorePlayoffs = 50;
constexpr int kScoreFinale = 75;
constexpr int kScoreChampion = 100;

// A template because batter, pitcher and hall-of-fame lists hold different pointer types; the
// match is converted to the common player pointer. Null entries are skipped, and null is returned
// when no id matches.
template <class List>
std::shared_ptr<SportsPlayer> FindById(const List& players, const std::string& playerId) {
    for (const auto& player : players)
        if (player && player->Id == playerId) return player;
    return nullptr;
}

} // namespace

int BaseballSeason::DaysInSeason() const {
    return IsCollegeMode() ? COLLEGE_DAYS_IN_SEASON : DAYS_IN_SEASON;
}

void BaseballSeason::GenerateGameDayForDay(int /*day*/) {
    auto first = std::make_shared<BaseballGameDay>();
    auto second = std::make_shared<BaseballGameDay>();
    // GetListTeamIds returns a reference, but auto makes a copy, so the shuffles below leave the
    // cached order alone.
    auto ids = GetListTeamIds();
    ListExtensions::Shuffle(ids);
    // Keeps the user's team from sitting out the opening pair when it can.
    if (!ids.empty() && !ListTeams.empty() && ids.back() == ListTeams.front()->Id &&
        CurrentDay == kReshuffleDay)
        ListExtensions::Shuffle(ids);
    const bool isShortSeason = SeasonConfig && SeasonConfig->IsShortSeason;
    // Neighbours in the shuffled list play each other, the first of the two at home. With 5 ids
    // the pairs are 0-1 and 2-3, and the last id sits out both days; with an even count everyone
    // plays.
    for (std::size_t i = 0; i + 1 < ids.size(); i += 2) {
        for (auto* day : {first.get(), second.get()}) {
            // In a short season the second day gets no games but is still appended below, so each
            // pair takes up two calendar positions in either mode.
            if (day == second.get() && isShortSeason) continue;
            // Each day gets its own score object; a shared one would let the second day's result
            // overwrite the first's.
            auto gameScore = std::make_shared<BaseballGameScore>();
            gameScore->homeTeamId = ids[i];
            gameScore->visitorTeamId = ids[i + 1];
            day->AddGameScore(std::move(gameScore));
        }
    }
    AddGameDay(std::move(first));
    AddGameDay(std::move(second));
}

void BaseballSeason::AddGameDay(std::shared_ptr<BaseballGameDay> gameDay) {
    if (!gameDay) throw std::invalid_argument("BaseballSeason: no game day to add");
    // The id must be read before the pointer is moved into the store, since gameDay is null
    // afterwards.
    ListGamedaysIds.push_back(gameDay->id);
    gameDays.Add(std::move(gameDay));
}

void BaseballSeason::GenerateCalendar(int daysInSeason) {
    gameDays.DrawCalendar([this, daysInSeason] {
        // The step is 2 because each call appends two days. For 82 the loop runs for 1, 3 ... 81,
        // which is 41 calls and 82 days; for 81 it stops after 79, which gives 80 days.
        for (int day = 1; day < daysInSeason; day += 2)
            GenerateGameDayForDay(day);
    });
}

void BaseballSeason::AddNewGameDay(const std::shared_ptr<GameDay>& gameDay) {
    // A null argument also casts to null, so it ends in the same exception as a day of another
    // sport.
    auto baseballDay = std::dynamic_pointer_cast<BaseballGameDay>(gameDay);
    if (!baseballDay) throw std::invalid_argument("BaseballSeason: the game day is not a baseball day");
    AddGameDay(std::move(baseballDay));
}

std::shared_ptr<BaseballGameDay> BaseballSeason::GetGameDay(int day) {
    // Positions count from 0: a calendar of 82 ids answers 0 to 81, and 82 gives null.
    // CurrentGameDay passes CurrentDay straight in, so its callers must expect null once the
    // calendar has run out.
    if (day < 0 || static_cast<std::size_t>(day) >= ListGamedaysIds.size()) return nullptr;
    return GetGameDayById(ListGamedaysIds[static_cast<std::size_t>(day)]);
}

std::shared_ptr<BaseballGameDay> BaseballSeason::GetGameDayById(const std::string& gameDayId) {
    return gameDays.Get(gameDayId, true);
}

std::shared_ptr<BaseballGameDay> BaseballSeason::GetNullableGameDayById(const std::string& gameDayId) {
    return gameDays.Get(gameDayId, false);
}

void BaseballSeason::MarkGameDayChanged(std::shared_ptr<BaseballGameDay> gameDay) {
    gameDays.MarkChanged(std::move(gameDay));
}

void BaseballSeason::SaveGamedays() {
    gameDays.Save();
}

void BaseballSeason::SaveGamedaysAsync() {
    gameDays.SaveAsync();
}

void BaseballSeason::DeleteAllGameDays() {
    // The store has to get the ids before the list is cleared, because after that the season no
    // longer names the dropped days.
    gameDays.Forget(ListGamedaysIds);
    ListGamedaysIds.clear();
}

void BaseballSeason::DeleteDroppedGameDays() {
    gameDays.DeleteDropped(ListGamedaysIds);
}

std::shared_ptr<BaseballGameScore> BaseballSeason::GetTodayTeamGameScore(const std::string& teamId) {
    const auto today = CurrentGameDay();
    return today ? today->getGameScoreByTeamId(teamId) : nullptr;
}

std::shared_ptr<BaseballGameScore>
BaseballSeason::GetGameScoreForTeamAndDay(const BaseballGameScore& gameScore) {
    const auto today = CurrentGameDay();
    if (!today) return nullptr;
    // Home and visitor must both match, so a game between the same two teams with the sides
    // swapped does not count.
    for (const auto& candidate : today->listGameScores)
        if (candidate->homeTeamId == gameScore.homeTeamId &&
            candidate->visitorTeamId == gameScore.visitorTeamId)
            return candidate;
    return nullptr;
}

void BaseballSeason::UpdateGameScoreForTeamAndDay(const BaseballGameScore& gameScore) {
    // Copying into the stored object, rather than replacing the pointer, lets everyone who holds
    // that score see the result. When today has no such game, nothing is changed and nothing is
    // reported.
    if (const auto stored = GetGameScoreForTeamAndDay(gameScore)) stored->copy(gameScore);
}

bool BaseballSeason::IsSeasonComplete() {
    // The last day itself still belongs to the season: with 82 days, CurrentDay 82 is not complete
    // and 83 is; in college mode the same holds for 32 and 33. The playoffs ignore the day and
    // rely on arePlayoffsFinished, and any other season type is never complete.
    if (seasonType == SEASON_TYPE_LEAGUE) return CurrentDay > DaysInSeason();
    return seasonType == SEASON_TYPE_PLAYOFFS && arePlayoffsFinished;
}

void BaseballSeason::AddNewTeam(std::shared_ptr<SportsTeam> newTeam) {
    auto team = std::dynamic_pointer_cast<BaseballTeam>(newTeam);
    if (!team) throw std::invalid_argument("BaseballSeason: the team is not a baseball team");
    // Each team needs a standings record under the same id, or GetTeamStatsById finds none for it.
    // The record is made first because team is null once it has been moved into ListTeams.
    ListTeamsStats.push_back(std::make_shared<SportsTeamStats>(team->Id));
    ListTeams.push_back(std::move(team));
    // A calendar drawn later must see the new team too.
    listTeamIds.reset();
}

std::shared_ptr<BaseballTeam> BaseballSeason::GetBaseballTeamById(const std::string& teamId) const {
    // Teams are dereferenced without a null check, here and in the other loops over ListTeams.
    // Loading a save erases null entries, and code that fills the list must keep them out as well.
    for (const auto& team : ListTeams)
        if (team->Id == teamId) return team;
    return nullptr;
}

std::shared_ptr<SportsTeam> BaseballSeason::GetTeamById(const std::string& teamId) {
    return GetBaseballTeamById(teamId);
}

std::shared_ptr<SportsTeamStats> BaseballSeason::GetTeamStatsById(const std::string& teamId) {
    for (const auto& stats : ListTeamsStats)
        if (stats->TeamId == teamId) return stats;
    return nullptr;
}

// Builds the ids on first use and then returns the same list until AddNewTeam resets it. Code that
// changes ListTeams directly does not refresh it, and a reference held across AddNewTeam is no
// longer valid.
const std::vector<std::string>& BaseballSeason::GetListTeamIds() {
    if (!listTeamIds) {
        listTeamIds.emplace();
        listTeamIds->reserve(ListTeams.size());
        for (const auto& team : ListTeams)
            listTeamIds->push_back(team->Id);
    }
    return *listTeamIds;
}

std::vector<std::shared_ptr<SportsTeam>> BaseballSeason::GetListTeams() {
    // The range constructor converts each pointer to the base type in a new vector, so adding or
    // removing entries there does not touch ListTeams, while the teams themselves are shared.
    return {ListTeams.begin(), ListTeams.end()};
}

std::vector<std::shared_ptr<SportsTeamStats>> BaseballSeason::SortedListTeamStats() const {
    // Sorts a copy of the pointers, so ListTeamsStats keeps its own order; the records are still
    // shared with the caller.
    auto sorted = ListTeamsStats;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a->Percentage() > b->Percentage(); });
    return sorted;
}

std::vector<std::shared_ptr<BaseballBatter>> BaseballSeason::AllListBatters() const {
    std::vector<std::shared_ptr<BaseballBatter>> batters;
    for (const auto& team : ListTeams)
        batters.insert(batters.end(), team->listBatters.begin(), team->listBatters.end());
    return batters;
}

std::vector<std::shared_ptr<BaseballPitcher>> BaseballSeason::AllListPitchers() const {
    std::vector<std::shared_ptr<BaseballPitcher>> pitchers;
    for (const auto& team : ListTeams)
        pitchers.insert(pitchers.end(), team->listPitchers.begin(), team->listPitchers.end());
    return pitchers;
}

std::vector<std::shared_ptr<SportsPlayer>> BaseballSeason::GetAllListPlayers() {
    std::vector<std::shared_ptr<SportsPlayer>> players;
    for (const auto& team : ListTeams) {
        players.insert(players.end(), team->listBatters.begin(), team->listBatters.end());
        players.insert(players.end(), team->listPitchers.begin(), team->listPitchers.end());
    }
    return players;
}

// The bonuses add up: a champion with 40 wins that is listed for both the playoffs and the finale
// scores 400 + 50 + 75 + 100 = 625. A team without a standings record gets no points for wins but
// can still collect the bonuses.
int BaseballSeason::GetSeasonScore(const std::string& teamId) const {
    int score = 0;
    for (const auto& stats : ListTeamsStats)
        if (stats->TeamId == teamId) {
            score = kScorePerWin * stats->Wins;
            break;
        }
    if (ListExtensions::Contains(ListPlayoffsTeamIds, teamId)) score += kScorePlayoffs;
    if (ListExtensions::Contains(ListPlayoffsFinaleTeamIds, teamId)) score += kScoreFinale;
    // Without the first test, an empty teamId would earn the title bonus while no champion is set.
    if (!teamId.empty() && teamId == PlayoffsChampionTeamId) score += kScoreChampion;
    return score;
}

std::shared_ptr<BaseballTeam> BaseballSeason::GetFreeAgentsTeam() {
    // This getter can change the season: the first call without a pool generates a whole roster
    // and keeps it.
    if (!freeAgentsTeam) GenerateNewFreeAgentsTeam();
    return freeAgentsTeam;
}

void BaseballSeason::GenerateNewFreeAgentsTeam() {
    GenerateNewFreeAgentsTeam(PlayerNames::LoadPackaged());
}

void BaseballSeason::GenerateNewFreeAgentsTeam(const PlayerNames& names) {
    // The pool is built in a local variable and stored only at the end, so an exception on the way
    // leaves the previous pool in place.
    auto pool = std::make_shared<BaseballTeam>(SportsTeam::FREE_AGENTS_NAME, SportsTeam::FREE_AGENTS_NAME,
                                               FREE_AGENTS_COLOR);
    pool->IsFreeAgents = true;
    BaseballTeamBuilder::GenerateTeam(*pool, names, nullptr, nullptr, false, SeasonConfig.get());
    for (const auto& player : pool->GetListAllPlayers()) {
        // The contract is dropped before the gender test, because the continue below would
        // otherwise leave some players with one.
        player->CurrentContract.reset();
        if (IsWomenLeague() || player->Gender == SportsPlayer::GENDER_MALE) continue;
        player->Gender = SportsPlayer::GENDER_MALE;
        // The old first name was drawn for another gender, so it is drawn again; a player with no
        // first name stays without one.
        if (!player->FirstName.empty()) player->FirstName = names.DrawFirstName(SportsPlayer::GENDER_MALE);
    }
    freeAgentsTeam = std::move(pool);
}

std::shared_ptr<SportsPlayer> BaseballSeason::GetPlayerById(const std::string& playerId) {
    for (const auto& team : ListTeams) {
        if (auto found = FindById(team->listBatters, playerId)) return found;
        if (auto found = FindById(team->listPitchers, playerId)) return found;
    }
    // The pool is fetched only after the league teams have missed, so looking up a player on a
    // team never generates one.
    const auto pool = GetFreeAgentsTeam();
    if (auto found = FindById(pool->listBatters, playerId)) return found;
    if (auto found = FindById(pool->listPitchers, playerId)) return found;
    for (const auto& [teamId, players] : MapHallOfFame)
        if (auto found = FindById(players, playerId)) return found;
    return nullptr;
}

std::shared_ptr<BaseballTeam> BaseballSeason::GetBatterTeamById(const std::string& batterId) {
    for (const auto& team : ListTeams)
        if (team->getBatterById(batterId)) return team;
    const auto pool = GetFreeAgentsTeam();
    return pool->getBatterById(batterId) ? pool : nullptr;
}

std::shared_ptr<BaseballTeam> BaseballSeason::GetPitcherTeamById(const std::string& pitcherId) {
    for (const auto& team : ListTeams)
        if (team->getPitcherById(pitcherId)) return team;
    const auto pool = GetFreeAgentsTeam();
    return pool->getPitcherById(pitcherId) ? pool : nullptr;
}

std::shared_ptr<SportsTeam> BaseballSeason::GetPlayerTeamById(const std::string& playerId) {
    // Batters are searched through the league and the pool before any pitcher is, so finding a
    // league pitcher also creates a missing pool. The hall of fame is not searched: GetPlayerById
    // can return a player for whom this gives null.
    if (auto team = GetBatterTeamById(playerId)) return team;
    return GetPitcherTeamById(playerId);
}

void BaseballSeason::SetMvpPlayersForHistory(const SportsPlayer& mvpBatter, const SportsPlayer& mvpPitcher) {
    // Only ids are kept, to be resolved through GetPlayerById. GetSeasonMvpId answers with the
    // batter's id, so the pitcher's has to be read from its own field.
    MvpBatterId = mvpBatter.Id;
    MvpPitcherId = mvpPitcher.Id;
}

bool BaseballSeason::IsPlayerWorthyOfTheHall(const SportsPlayer& player) {
    return BaseballRetirements(*this).IsPlayerWorthyOfTheHall(player);
}

void BaseballSeason::TrainPlayer(SportsPlayer& player, SportsTeam& team) {
    BaseballSeasonTraining(*this).TrainPlayer(player, team);
}

void BaseballSeason::TrainPlayer(BaseballPlayer& player, BaseballTeam& team,
                                 BaseballPlayer::TrainingType trainingType) {
    BaseballSeasonTraining(*this).TrainPlayer(player, team, trainingType);
}

void BaseballSeason::TrainPlayerFromTeam(BaseballPlayer& player, SportsTeam& team,
                                         BaseballPlayer::TrainingType trainingType) {
    // Called on the class and given no season, so the other teams get no training in return,
    // unlike with TrainPlayer.
    BaseballSeasonTraining::TrainPlayerFromTeam(player, team, trainingType);
}

// Supplies the career-mode choices, which count from the weak end. With 30 teams, a coach
// reputation of 5 offers positions 5, 6 and 7, and one of 40 is capped at 27 and offers 27 to 29,
// less the coach's own team.
std::vector<std::shared_ptr<BaseballTeam>> BaseballSeason::TeamsWeakestFirst() const {
    auto ordered = StandingsCalculator<BaseballTeam>::SortTeamsByWinPoints(ListTeams, ListTeamsStats);
    std::reverse(ordered.begin(), ordered.end());
    return ordered;
}

void BaseballSeason::FinishCurrentGameDay(const GameDayContext& day) {
    // The addresses are compared, so even an equal copy of this season is refused. The helper is
    // built from the day alone and would otherwise work on the season that day refers to.
    if (&day.season != this) throw std::invalid_argument("The game day is one of another season");
    BaseballSeasonGameDay(day).FinishCurrentGameDay();
}

void BaseballSeason::GiveSpecialPlayer(const GameDayContext& day) {
    BaseballSeasonGameDay(day).GiveSpecialPlayer();
}

void BaseballSeason::StartPlayoffs() {
    // Each playoff call builds a new helper, so progress between rounds has to be carried by the
    // season itself, in fields such as CurrentPlayoffsStep and the lists of team ids.
    BaseballSeasonPlayoffs(*this).StartPlayoffs();
}

void BaseballSeason::StartNextPlayoffsStep() {
    BaseballSeasonPlayoffs(*this).StartNextPlayoffsStep();
}

void BaseballSeason::FinishPlayoffs(const GameDayContext& day) {
    BaseballSeasonPlayoffs(*this).FinishPlayoffs(day);
}

void BaseballSeason::StartOffseason(const GameDayContext& day) {
    BaseballOffseason(*this).StartOffseason(day);
}

void BaseballSeason::AdvanceOffseason(const GameDayContext& day, BaseballMinorTeam* minorTeam) {
    BaseballOffseason(*this).AdvanceOffseason(day, minorTeam);
}

void BaseballSeason::EndOffseason(const GameDayContext& day, BaseballMinorTeam* minorTeam) {
    BaseballOffseason(*this).EndOffseason(day, minorTeam);
}

void BaseballSeason::StartSpringTraining(IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine) {
    BaseballOffseason(*this).StartSpringTraining(personaEngine, postmanEngine);
}

void BaseballSeason::EndSpringTraining(const GameDayContext& day) {
    BaseballOffseason(*this).EndSpringTraining(day);
}

bool BaseballSeason::IsInternationalPickDay() const {
    return BaseballOffseason::IsInternationalPickDay(*this);
}

void BaseballSeason::OnInternationalPickDone(BaseballTeam& coachTeam,
                                             const std::shared_ptr<BaseballPlayer>& prospect,
                                             const ScoutingMetadata& metadata) {
    Touch();
    BaseballOffseason(*this).OnInternationalPickDone(coachTeam, prospect, metadata);
}

void BaseballSeason::ManageContractOffers(const GameDayContext& day) {
    BaseballSeasonContracts(*this).ManageContractOffers(day);
}

void BaseballSeason::ConsiderContract(const GameDayContext& day, const std::shared_ptr<SportsPlayer>& player,
                                      BaseballTeam& owningPlayerTeam, bool isPlayerTeam) {
    BaseballSeasonContracts(*this).ConsiderContract(day, player, owningPlayerTeam, isPlayerTeam);
}

// The parameter hides the member of the same name, so the helper receives the pool the caller
// passes, which need not be the season's own.
void BaseballSeason::StartFreeAgency(const GameDayContext& day, BaseballMinorTeam* minorTeam,
                                     const std::shared_ptr<BaseballTeam>& freeAgentsTeam) {
    BaseballFreeAgency(*this).StartFreeAgency(day, minorTeam, freeAgentsTeam);
}

void BaseballSeason::SignRemainingBigFreeAgents(const std::string& playerTeamId) {
    BaseballFreeAgency(*this).SignRemainingBigFreeAgents(playerTeamId);
}

bool BaseballSeason::OnPlayerRetiring(const GameDayContext& day, SportsTeam& team, const SportsTeam& coachTeam,
                                      const std::shared_ptr<SportsPlayer>& player, bool shouldSendMessage) {
    return BaseballRetirements(*this).OnPlayerRetiring(day, team, coachTeam, player, shouldSendMessage);
}

void BaseballSeason::AddPlayerToHallOfFame(const GameDayContext& day, const SportsTeam& lastTeam,
                                           const SportsTeam& coachTeam,
                                           const std::shared_ptr<SportsPlayer>& player, bool sendMessage) {
    BaseballRetirements(*this).AddPlayerToHallOfFame(day, lastTeam, coachTeam, player, sendMessage);
}

void BaseballSeason::AddRetiredPlayerToList(const SportsPlayer& player, bool isHof) {
    BaseballRetirements(*this).AddRetiredPlayerToList(player, isHof);
}

void BaseballSeason::RetireAndReleasePlayer(const GameDayContext& day, BaseballTeam& team,
                                            const SportsTeam& coachTeam,
                                            const std::shared_ptr<SportsPlayer>& player) {
    BaseballRetirements(*this).RetireAndReleasePlayer(day, team, coachTeam, player);
}

// The final flag belongs to the overridden signature and is not read, so true and false act alike
// here; the postman engine is what gets forwarded.
void BaseballSeason::RetireAndReleasePlayer(const std::shared_ptr<SportsTeam>& team,
                                            const std::shared_ptr<SportsTeam>& coachTeam,
                                            const std::shared_ptr<SportsPlayer>& player,
                                            IPostmanEngine* postmanEngine, bool /*shouldSendMessage*/) {
    BaseballRetirements(*this).RetireAndReleasePlayer(team, coachTeam, player, postmanEngine);
}

void BaseballSeason::ManageAwardsForPlayers(const GameDayContext& day) {
    BaseballAwardCalendar(*this).ManageAwardsForPlayers(day);
}

void BaseballSeason::AddTeamTitlesAtSeasonEnd(const GameDayContext& day, BaseballTeam& coachTeam,
                                              const CollectableRings& collectableRings) {
    BaseballSeasonEnd(*this).AddTeamTitlesAtSeasonEnd(day, coachTeam, collectableRings);
}

void BaseballSeason::UpgradeTeamsAfterSeason(bool isPreseason) {
    BaseballSeasonEnd(*this).UpgradeTeamsAfterSeason(isPreseason);
}

void BaseballSeason::RestartSeason(const GameDayContext& day) {
    BaseballSeasonEnd(*this).RestartSeason(day);
}

void BaseballSeason::BalanceFansAfterSeason() {
    BaseballSeasonEnd(*this).BalanceFansAfterSeason();
}

void BaseballSeason::CollegeChangeDivisions() {
    BaseballSeasonEnd(*this).CollegeChangeDivisions();
}

} // namespace xb

// Placed after the namespace closes, which is why the type is written with its full xb:: name.
XB_REGISTER_RECORD(xb::BaseballSeason)
// Registered beside the season that always carries it, so the registration is linked in.
XB_REGISTER_RECORD(xb::BaseballSeasonConfig)
