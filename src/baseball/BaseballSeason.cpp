/*
 * Runs the baseball season: its calendar, teams, player lookups, training and hall of fame rules.
 * The season keeps the ids of its game days in playing order, while the days themselves are stored
 * one by one and held in a small cache. A day handed out for use is cached and marked as changed,
 * SaveGamedays writes the marked days, and the mark keeps a day in the cache until its write
 * succeeds. Deleting is in two steps as well: ids are first dropped from the calendar, and their
 * stored days are removed by a later call.
 */
#include "baseball/BaseballSeason.h"

#include "baseball/BaseballPlayerProgression.h"
#include "baseball/BaseballSeasonConfig.h"
#include "baseball/BaseballTeamBuilder.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/StandingsCalculator.h"
#include "state/DataContainer.h"
#include "state/RecordRegistration.h"
#include "state/StorageKey.h"
#include "text/ChroniclerEngine.h"
#include "text/IPersonaEngine.h"

#include <exception>
#include <stdexcept>
#include <thread>
#include <utility>

namespace xb {
namespace {

constexpr int kReshuffleDay = 1;
constexpr std::size_t kParallelDayWrites = 8;
// A batter of another team with this bonus or more is no longer picked for training.
constexpr int kMaxTrainingBonusOfOthers = 5;
constexpr int kTrainingPostRoll = 5;
constexpr int kTrainingChronicleRoll = 9;
constexpr int kScorePerWin = 10;
constexpr int kScorePlayoffs = 50;
constexpr int kScoreFinale = 75;
constexpr int kScoreChampion = 100;
// The title counts, the rating and the VORP below must be exceeded, while the age need only be
// reached: 4 all-star titles are not enough, 5 are.
constexpr int kHallAllStarTitles = 4;
constexpr int kHallMvpTitles = 1;
constexpr int kHallPositionTitles = 4;
constexpr int kHallVeteranAge = 30;
constexpr int kHallVeteranRating = 92;
constexpr double kHallStarterVorp = 500;

DataContainer& Hub() {
    return DataContainer::Instance();
}

// Asynchronous saves are not part of the hub's game-day operations.
IDataSaver& HubSaver() {
    const auto& saver = Hub().DataSaver;
    // Thrown before any day is queued, so a missing adapter fails at once in the caller.
    if (!saver) throw std::logic_error("BaseballSeason: no save adapter for the game days");
    return *saver;
}

// Durable writes mostly wait on the disk, so a few run side by side. Plain
// threads, not the pool: the caller may itself be a pool task. Every day is
// tried; the stored ones leave `changedIds`, and the first failure is rethrown.
void StoreGameDays(const std::vector<std::shared_ptr<BaseballGameDay>>& days,
                   std::set<std::string>& changedIds) {
    // Writer w takes the days w, w + writers, w + 2 * writers and so on. With 20 days there are 8
    // writers, and writer 0 stores days 0, 8 and 16. No day has two writers, so they need no lock
    // between them here. An empty list gives 0 writers and does nothing.
    const std::size_t writers = std::min(kParallelDayWrites, days.size());
    // Bytes rather than vector<bool>, whose packed bits would have several threads writing to the
    // same byte.
    std::vector<char> stored(days.size(), 0);
    // One slot for each writer, so that no two threads share one. An exception may not leave a
    // thread's function either, as that would end the program.
    std::vector<std::exception_ptr> failures(writers);
    auto write = [&days, &stored, &failures, writers](std::size_t writer) {
        for (std::size_t i = writer; i < days.size(); i += writers) {
            try {
                Hub().saveGameDay(days[i]);
                stored[i] = 1;
            } catch (...) {
                if (!failures[writer]) failures[writer] = std::current_exception();
            }
        }
    };
    // A single day is written on the calling thread, without the cost of starting another.
    if (writers == 1) {
        write(0);
    } else {
        // The threads join when this vector goes out of scope, so the results below are read only
        // after all writes have ended.
        std::vector<std::jthread> threads;
        for (std::size_t writer = 0; writer < writers; ++writer)
            threads.emplace_back(write, writer);
    }
    // The marks are removed here, on the calling thread, because the set is not made for changes
    // from several threads. It happens before the rethrow, so after a failure only the days that
    // were not stored stay marked.
    for (std::size_t i = 0; i < days.size(); ++i)
        if (stored[i]) changedIds.erase(days[i]->id);
    for (const auto& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

template <class List>
std::shared_ptr<SportsPlayer> FindById(const List& players, const std::string& playerId) {
    for (const auto& player : players)
        if (player && player->Id == playerId) return player;
    return nullptr;
}

long long CountTitles(const SportsPlayer& player, int title) {
    return std::count(player.ListTitles.begin(), player.ListTitles.end(), title);
}

} // namespace

int BaseballSeason::DaysInSeason() const {
    return IsCollegeMode() ? COLLEGE_DAYS_IN_SEASON : DAYS_IN_SEASON;
}

// Draws two days at once with the same pairs and the same home sides. For the shuffled ids A, B,
// C, D, E both days get A against B and C against D, and E sits out.
void BaseballSeason::GenerateGameDayForDay(int /*day*/) {
    auto first = std::make_shared<BaseballGameDay>();
    auto second = std::make_shared<BaseballGameDay>();
    // A copy, so the shuffle leaves the cached id list in its order.
    auto ids = GetListTeamIds();
    ListExtensions::Shuffle(ids);
    // Keeps the user's team from sitting out the opening pair when it can.
    if (!ids.empty() && !ListTeams.empty() && ids.back() == ListTeams.front()->Id &&
        CurrentDay == kReshuffleDay)
        ListExtensions::Shuffle(ids);
    // In a short season the second day gets no games but is still added, so the calendar keeps its
    // length.
    const bool isShortSeason = SeasonConfig && SeasonConfig->IsShortSeason;
    for (std::size_t i = 0; i + 1 < ids.size(); i += 2) {
        for (auto* day : {first.get(), second.get()}) {
            if (day == second.get() && isShortSeason) continue;
            auto gameScore = std::make_shared<BaseballGameScore>();
            gameScore->homeTeamId = ids[i];
            gameScore->visitorTeamId = ids[i + 1];
            day->AddGameScore(std::move(gameScore));
        }
    }
    AddGameDay(std::move(first));
    AddGameDay(std::move(second));
}

// The place of an id in ListGamedaysIds is the number of its day, so days must be added in playing
// order. While GenerateCalendar runs, the day is only collected; otherwise it is stored at once,
// and a failed write throws with the day already listed and marked.
void BaseballSeason::AddGameDay(std::shared_ptr<BaseballGameDay> gameDay) {
    if (!gameDay) throw std::invalid_argument("BaseballSeason: no game day to add");
    // Marked until stored, so a day whose first write fails is written by the next save.
    MarkGameDayChanged(gameDay);
    ListGamedaysIds.push_back(gameDay->id);
    if (calendarDays)
        calendarDays->push_back(std::move(gameDay));
    else
        StoreGameDays({gameDay}, changedGameDayIds);
}

// Each step adds two days, so the count should be even: 10 runs the steps 1, 3, 5, 7, 9 and adds
// 10 days, and 11 adds 10 as well.
void BaseballSeason::GenerateCalendar(int daysInSeason) {
    std::vector<std::shared_ptr<BaseballGameDay>> added;
    // While this points to the local list, AddGameDay leaves the writing to the end, where the
    // days are stored side by side. It must be null again before the function is left, or it would
    // point to a list that is gone.
    calendarDays = &added;
    try {
        for (int day = 1; day < daysInSeason; day += 2)
            GenerateGameDayForDay(day);
    } catch (...) {
        // The days drawn before the failure are already in the calendar, so they are stored before
        // the exception goes on.
        calendarDays = nullptr;
        StoreGameDays(added, changedGameDayIds);
        throw;
    }
    calendarDays = nullptr;
    StoreGameDays(added, changedGameDayIds);
}

void BaseballSeason::AddNewGameDay(const std::shared_ptr<GameDay>& gameDay) {
    auto baseballDay = std::dynamic_pointer_cast<BaseballGameDay>(gameDay);
    // The cast gives null for a null day too, so both cases end here.
    if (!baseballDay) throw std::invalid_argument("BaseballSeason: the game day is not a baseball day");
    AddGameDay(std::move(baseballDay));
}

// Days count from 0 here. A day outside the calendar gives null; the negative test comes first
// because the cast would turn -1 into a huge number.
std::shared_ptr<BaseballGameDay> BaseballSeason::GetGameDay(int day) {
    if (day < 0 || static_cast<std::size_t>(day) >= ListGamedaysIds.size()) return nullptr;
    return GetGameDayById(ListGamedaysIds[static_cast<std::size_t>(day)]);
}

// The caller may change the day it gets, and nothing reports such a change, so the day is marked
// on handing out, even if it is only read.
std::shared_ptr<BaseballGameDay> BaseballSeason::GetGameDayById(const std::string& gameDayId) {
    if (auto cached = CachedGameDay(gameDayId)) {
        changedGameDayIds.insert(gameDayId);
        return cached;
    }
    // An id no day can be stored under (a damaged calendar) finds nothing.
    if (!StorageKey::IsId(gameDayId)) return nullptr;
    auto loaded = Hub().GetGameDay<BaseballGameDay>(gameDayId);
    if (loaded) MarkGameDayChanged(loaded);
    return loaded;
}

// Unlike GetGameDayById, a day loaded from storage is neither cached nor marked, so changes made
// to it are not written by SaveGamedays. A day already in the cache is marked as usual.
std::shared_ptr<BaseballGameDay> BaseballSeason::GetNullableGameDayById(const std::string& gameDayId) {
    if (auto cached = CachedGameDay(gameDayId)) {
        changedGameDayIds.insert(gameDayId);
        return cached;
    }
    if (!StorageKey::IsId(gameDayId)) return nullptr;
    return Hub().GetGameDay<BaseballGameDay>(gameDayId);
}

void BaseballSeason::MarkGameDayChanged(std::shared_ptr<BaseballGameDay> gameDay) {
    if (!gameDay) return;
    changedGameDayIds.insert(gameDay->id);
    CacheGameDay(std::move(gameDay));
}

// Collects the marked days from the cache, which is enough because marking a day goes along with
// caching it. If a write fails, the exception skips the trim and the days that failed remain
// marked for the next save.
void BaseballSeason::SaveGamedays() {
    std::vector<std::shared_ptr<BaseballGameDay>> changed;
    for (const auto& gameDay : listGamedays)
        if (changedGameDayIds.contains(gameDay->id)) changed.push_back(gameDay);
    StoreGameDays(changed, changedGameDayIds);
    TrimGameDayCache();
}

// The ids stay marked, since this call does not wait for the outcome. The trim therefore keeps
// these days, and the next SaveGamedays writes them again.
void BaseballSeason::SaveGamedaysAsync() {
    auto& store = HubSaver();
    for (const auto& gameDay : listGamedays)
        if (changedGameDayIds.contains(gameDay->id))
            store.SaveAsync(DataContainer::PREFS_GAMEDAY + gameDay->id, gameDay);
    TrimGameDayCache();
}

// Touches no storage: the ids move to the dropped list, added to those still waiting there, and
// DeleteDroppedGameDays removes the stored days.
void BaseballSeason::DeleteAllGameDays() {
    listGamedays.clear();
    changedGameDayIds.clear();
    droppedGameDayIds.insert(droppedGameDayIds.end(), ListGamedaysIds.begin(), ListGamedaysIds.end());
    ListGamedaysIds.clear();
}

void BaseballSeason::DeleteDroppedGameDays() {
    auto& hub = Hub();
    while (!droppedGameDayIds.empty()) {
        // An id that is back in the calendar is spared. The id leaves the list only after its
        // deletion, so if that throws, a later call tries it again.
        if (!Contains(ListGamedaysIds, droppedGameDayIds.back())) hub.DeleteGameDay(droppedGameDayIds.back());
        droppedGameDayIds.pop_back();
    }
}

std::shared_ptr<BaseballGameScore> BaseballSeason::GetTodayTeamGameScore(const std::string& teamId) {
    const auto today = CurrentGameDay();
    return today ? today->getGameScoreByTeamId(teamId) : nullptr;
}

// Matches the home and the visiting team separately, so the same two teams with sides swapped are
// not found. Null also when there is no current day.
std::shared_ptr<BaseballGameScore>
BaseballSeason::GetGameScoreForTeamAndDay(const BaseballGameScore& gameScore) {
    const auto today = CurrentGameDay();
    if (!today) return nullptr;
    for (const auto& candidate : today->listGameScores)
        if (candidate->homeTeamId == gameScore.homeTeamId &&
            candidate->visitorTeamId == gameScore.visitorTeamId)
            return candidate;
    return nullptr;
}

void BaseballSeason::UpdateGameScoreForTeamAndDay(const BaseballGameScore& gameScore) {
    // Copies into the object the day already holds, so others who share that score see the result
    // too.
    if (const auto stored = GetGameScoreForTeamAndDay(gameScore)) stored->copy(gameScore);
}

// The last day itself still belongs to the league season; it is complete once CurrentDay has moved
// past it. Playoffs go by their flag and not by the day, and any other season type is never
// complete.
bool BaseballSeason::IsSeasonComplete() {
    if (seasonType == SEASON_TYPE_LEAGUE) return CurrentDay > DaysInSeason();
    return seasonType == SEASON_TYPE_PLAYOFFS && arePlayoffsFinished;
}

void BaseballSeason::AddNewTeam(std::shared_ptr<SportsTeam> newTeam) {
    auto team = std::dynamic_pointer_cast<BaseballTeam>(newTeam);
    if (!team) throw std::invalid_argument("BaseballSeason: the team is not a baseball team");
    // Each team gets its standings entry together with the team, as the lookups by team id go
    // through ListTeamsStats separately.
    ListTeamsStats.push_back(std::make_shared<SportsTeamStats>(team->Id));
    ListTeams.push_back(std::move(team));
    // A calendar drawn later must see the new team too.
    listTeamIds.reset();
}

std::shared_ptr<BaseballTeam> BaseballSeason::GetBaseballTeamById(const std::string& teamId) const {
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

// Built on first use and kept. The reference is good only until AddNewTeam drops the list, so a
// caller who adds teams or reorders the ids needs a copy.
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
    return {ListTeams.begin(), ListTeams.end()};
}

std::vector<std::shared_ptr<SportsTeamStats>> BaseballSeason::SortedListTeamStats() const {
    auto sorted = ListTeamsStats;
    // The stable sort leaves teams with an equal percentage in the order of ListTeamsStats, so the
    // table does not jump between calls.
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

// The bonuses add up. A champion with 90 wins that is listed for the playoffs and the finale gets
// 900 + 50 + 75 + 100 = 1125. A team without a standings entry counts as having 0 points from
// wins.
int BaseballSeason::GetSeasonScore(const std::string& teamId) const {
    int score = 0;
    for (const auto& stats : ListTeamsStats)
        if (stats->TeamId == teamId) {
            score = kScorePerWin * stats->Wins;
            break;
        }
    if (Contains(ListPlayoffsTeamIds, teamId)) score += kScorePlayoffs;
    if (Contains(ListPlayoffsFinaleTeamIds, teamId)) score += kScoreFinale;
    // The test for an empty id keeps a blank team from matching a champion id that is still blank.
    if (!teamId.empty() && teamId == PlayoffsChampionTeamId) score += kScoreChampion;
    return score;
}

// Creates the pool when there is none, so lookups that reach this call can generate a whole team
// as a side effect.
std::shared_ptr<BaseballTeam> BaseballSeason::GetFreeAgentsTeam() {
    if (!freeAgentsTeam) GenerateNewFreeAgentsTeam();
    return freeAgentsTeam;
}

void BaseballSeason::GenerateNewFreeAgentsTeam() {
    GenerateNewFreeAgentsTeam(PlayerNames::LoadPackaged());
}

void BaseballSeason::GenerateNewFreeAgentsTeam(const PlayerNames& names) {
    auto pool = std::make_shared<BaseballTeam>(SportsTeam::FREE_AGENTS_NAME, SportsTeam::FREE_AGENTS_NAME,
                                               FREE_AGENTS_COLOR);
    pool->IsFreeAgents = true;
    BaseballTeamBuilder::GenerateTeam(*pool, names, nullptr, nullptr, false, SeasonConfig.get());
    for (const auto& player : pool->GetListAllPlayers()) {
        // Free agents have no contract, so the ones that came with the generated team are dropped.
        player->CurrentContract.reset();
        // Outside a women's league the pool is made male: the remaining players change gender and
        // get a new first name, unless theirs was empty.
        if (IsWomenLeague() || player->Gender == SportsPlayer::GENDER_MALE) continue;
        player->Gender = SportsPlayer::GENDER_MALE;
        if (!player->FirstName.empty()) player->FirstName = names.DrawFirstName(SportsPlayer::GENDER_MALE);
    }
    // Set last, so if the generation throws, the former pool remains.
    freeAgentsTeam = std::move(pool);
}

// Searches the teams, then the free agents, then the hall of fame, and returns the first match.
// Null means the id is in none of them.
std::shared_ptr<SportsPlayer> BaseballSeason::GetPlayerById(const std::string& playerId) {
    for (const auto& team : ListTeams) {
        if (auto found = FindById(team->listBatters, playerId)) return found;
        if (auto found = FindById(team->listPitchers, playerId)) return found;
    }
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

// A member of the hall of fame found by GetPlayerById gets null here unless he is also on a team
// or in the free agents pool.
std::shared_ptr<SportsTeam> BaseballSeason::GetPlayerTeamById(const std::string& playerId) {
    if (auto team = GetBatterTeamById(playerId)) return team;
    return GetPitcherTeamById(playerId);
}

void BaseballSeason::SetMvpPlayersForHistory(const SportsPlayer& mvpBatter, const SportsPlayer& mvpPitcher) {
    MvpBatterId = mvpBatter.Id;
    MvpPitcherId = mvpPitcher.Id;
}

// The first two refusals come before every other way in: below all-star level, or without a single
// all-star title, even a legendary batter or pitcher is turned down. After that one reason is
// enough. A batter of 31 with one all-star title and a rating of 93 gets in by age and rating; at
// 29 he would need another reason.
bool BaseballSeason::IsPlayerWorthyOfTheHall(const SportsPlayer& player) {
    if (IsCollegeMode() || player.PlayerLevel != SportsPlayer::PLAYER_LEVEL_ALL_STAR) return false;
    const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player);
    const auto* batter = dynamic_cast<const BaseballBatter*>(&player);
    const long long allStarTitles = CountTitles(player, pitcher ? BaseballPitcher::PITCHER_TITLE_ALL_STAR
                                                                : BaseballBatter::BATTER_TITLE_ALL_STAR);
    if ((pitcher || batter) && allStarTitles == 0) return false;
    if ((pitcher || batter) && allStarTitles > kHallAllStarTitles) return true;
    if (pitcher && CountTitles(player, BaseballPitcher::PITCHER_TITLE_MVP) > kHallMvpTitles) return true;
    if (batter && CountTitles(player, BaseballBatter::BATTER_TITLE_MVP) > kHallMvpTitles) return true;
    if (batter && CountTitles(player, BaseballBatter::BATTER_TITLE_POSITION_YEAR) > kHallPositionTitles)
        return true;
    if (player.IsLegendary()) return true;
    if (player.Age >= kHallVeteranAge && player.GetPlayerRating() > kHallVeteranRating) return true;
    // This last way in is open to starting pitchers only; a reliever or a batter ends with false.
    return pitcher && pitcher->IsStarter && pitcher->CareerVorp() > kHallStarterVorp;
}

void BaseballSeason::TrainPlayer(SportsPlayer& player, SportsTeam& team) {
    Season::TrainPlayer(player, team);
    TrainOtherTeams(player, team, [this](BaseballBatter& batter, BaseballTeam& otherTeam) {
        // The qualified call picks the base version. The override of this class would set off
        // training in the other teams again for each batter trained.
        Season::TrainPlayer(batter, otherTeam);
    });
}

void BaseballSeason::TrainPlayer(BaseballPlayer& player, BaseballTeam& team,
                                 BaseballPlayer::TrainingType trainingType) {
    TrainPlayerFromTeam(player, team, trainingType);
    TrainOtherTeams(player, team, [this, trainingType](BaseballBatter& batter, BaseballTeam& otherTeam) {
        TrainPlayerFromTeam(batter, otherTeam, trainingType);
    });
}

void BaseballSeason::TrainPlayerFromTeam(BaseballPlayer& player, SportsTeam& team,
                                         BaseballPlayer::TrainingType trainingType) {
    // The price is taken before the training, while the player is still at the level it is asked
    // for. It is added as a negative amount, which lowers the team's points.
    team.AddTrainingPoints(-BaseballPlayerProgression::GetNextTrainingLevelPrice(player, trainingType));
    BaseballPlayerProgression::TrainPlayer(player, trainingType);
}

template <class Train>
void BaseballSeason::TrainOtherTeams(SportsPlayer& player, SportsTeam& team, Train train) {
    for (const auto& otherTeam : ListTeams) {
        // Compares objects and not ids, so the caller must pass the team held by this season; a
        // copy of it would have its own best batter trained as well.
        if (otherTeam.get() == &team) continue;
        // The highest rated batter still below the bonus limit, and the first listed of equals.
        // With ratings 90, 85 and 80 and a bonus of 5 on the first, the one rated 85 is trained.
        // If all have reached the limit, the team trains nobody.
        std::shared_ptr<BaseballBatter> best;
        for (const auto& batter : otherTeam->listBatters)
            if (batter->TrainingBonus < kMaxTrainingBonusOfOthers &&
                (!best || batter->GetPlayerRating() > best->GetPlayerRating()))
                best = batter;
        if (best) train(*best, *otherTeam);
    }
    // The post and the chronicle use separate rolls, so one training can bring both, either or
    // neither.
    if (RandomExtension::RollD100() <= kTrainingPostRoll) {
        // The post is a side note: the training stands when the feed cannot take it.
        try {
            Hub().GetPersonaEngine()->AddTrainingMessage(player, team);
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
    }
    if (RandomExtension::RollD100() <= kTrainingChronicleRoll)
        ChroniclerEngine::GetInstance().AddChronicle(Chronicle::ChronicleType::Training, player.Id, team.Id);
}

std::shared_ptr<BaseballGameDay> BaseballSeason::CachedGameDay(const std::string& gameDayId) const {
    for (const auto& gameDay : listGamedays)
        if (gameDay->id == gameDayId) return gameDay;
    return nullptr;
}

// Replaces a day with the same id, so the cache holds no id twice and a save writes just the
// newest object.
void BaseballSeason::CacheGameDay(std::shared_ptr<BaseballGameDay> gameDay) {
    for (auto& cached : listGamedays)
        if (cached->id == gameDay->id) {
            cached = std::move(gameDay);
            return;
        }
    listGamedays.push_back(std::move(gameDay));
}

void BaseballSeason::TrimGameDayCache() {
    // Only a day stored as it stands may go: a changed one would lose its change.
    // Dropping down to the limit at once keeps the cache small after a new calendar.
    for (auto day = listGamedays.begin();
         day != listGamedays.end() && listGamedays.size() > MAX_DAYS_TO_SAVE;)
        day = changedGameDayIds.contains((*day)->id) ? std::next(day) : listGamedays.erase(day);
}

std::vector<std::shared_ptr<BaseballTeam>> BaseballSeason::TeamsWeakestFirst() const {
    // Reverses the order given by the standings calculator, which also turns around the order of
    // teams with equal points.
    auto ordered = StandingsCalculator<BaseballTeam>::SortTeamsByWinPoints(ListTeams, ListTeamsStats);
    std::reverse(ordered.begin(), ordered.end());
    return ordered;
}

} // namespace xb

XB_REGISTER_RECORD(xb::BaseballSeason)
// Registered beside the season that always carries it, so the registration is linked in.
XB_REGISTER_RECORD(xb::BaseballSeasonConfig)
