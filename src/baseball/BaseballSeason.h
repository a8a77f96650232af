#pragma once
// The baseball league of one save slot: its teams with their standings
// records, the free-agent pool, the calendar of game days, the playoff
// brackets and the season's most valuable players, with the lookups every
// screen and engine uses.
//
// The record is saved whole under "PREFS_SEASON"; the game days are not part
// of it: each is stored under its own key as soon as it is added, only their
// ids stay in the calendar, and a few recently used days are kept in memory.

#include "baseball/BaseballGameDay.h"
#include "baseball/BaseballTeam.h"
#include "model/Season.h"

#include <algorithm>
#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace xb {

class BaseballMinorTeam;
class CollectableRings;
class IPersonaEngine;
class PlayerNames;
class PlayerProfile;
class ScoutingMetadata;
struct GameDayContext;

class BaseballSeason : public Season {
public:
    enum class PlayoffsStep : std::int32_t {
        None = 0,
        Wildcard = 1,
        FirstRound = 2,
        SecondRound = 3,
        Finale = 4,
        Finished = 5
    };

    static constexpr std::size_t MAX_DAYS_TO_SAVE = 3;
    static constexpr int DRAFT_DAY = 60;
    static constexpr int DAYS_IN_SEASON = 82;
    static constexpr int COLLEGE_DAYS_IN_SEASON = 32;
    static constexpr int DRAFT_ROUNDS_NUMBER = 3;
    static constexpr const char* FREE_AGENTS_COLOR = "#b0120a";

    BaseballSeason() = default;

    int DraftDay() const override { return DRAFT_DAY; }
    int DaysInSeason() const override;
    int DraftRoundsNumber() const override { return DRAFT_ROUNDS_NUMBER; }

    // Game days.
    // Appends a pair of game days in which the same teams meet twice at the
    // same home park; the day number itself is not read.
    void GenerateGameDayForDay(int day) override;
    // The pairs of days for day 1, 3, 5 ... below `daysInSeason`; returns once
    // every new day is stored.
    void GenerateCalendar(int daysInSeason);
    // Caches the day, appends it to the calendar and stores it at once.
    void AddGameDay(std::shared_ptr<BaseballGameDay> gameDay);
    // Throws std::invalid_argument for a day of another sport.
    void AddNewGameDay(const std::shared_ptr<GameDay>& gameDay);
    std::shared_ptr<BaseballGameDay> GetGameDay(int day);
    std::shared_ptr<BaseballGameDay> CurrentGameDay() { return GetGameDay(CurrentDay); }
    // Cached, else loaded and cached; none when nothing is stored.
    std::shared_ptr<BaseballGameDay> GetGameDayById(const std::string& gameDayId);
    // Like GetGameDayById, but a loaded day is not cached.
    std::shared_ptr<BaseballGameDay> GetNullableGameDayById(const std::string& gameDayId);
    // Stores every cached day changed since it was last stored, then keeps only
    // the MAX_DAYS_TO_SAVE latest cached.
    void SaveGamedays() override;
    // The same, each day encoded now and written with the season's
    // asynchronous save; the days stay marked changed, since that save is not
    // waited for here.
    void SaveGamedaysAsync();
    // A day handed out by the lookups above may be changed by its holder, so it
    // counts as changed until the next save; a holder that changes a day it got
    // before a save marks it again here (the day is cached if it was not).
    void MarkGameDayChanged(std::shared_ptr<BaseballGameDay> gameDay);
    // Forgets the calendar. Its stored days are deleted by the next save of the
    // season (DeleteDroppedGameDays), so that a stored season never lists days
    // that are gone.
    void DeleteAllGameDays();
    // Deletes the stored days that DeleteAllGameDays dropped, but none the
    // season lists again (a season put back as it was).
    void DeleteDroppedGameDays();
    std::shared_ptr<BaseballGameScore> GetTodayTeamGameScore(const std::string& teamId);
    // Today's game between the same home and visiting teams, or none.
    std::shared_ptr<BaseballGameScore> GetGameScoreForTeamAndDay(const BaseballGameScore& gameScore);
    // Copies the result of the user's live game into today's calendar.
    void UpdateGameScoreForTeamAndDay(const BaseballGameScore& gameScore);
    bool IsSeasonComplete() override;
    // Days cached in memory, oldest first.
    std::size_t CachedGameDaysCount() const { return listGamedays.size(); }

    // Playoffs (BaseballSeasonPlayoffs.cpp).
    // Closes the regular season: draft order, then the bracket and its first day.
    void StartPlayoffs();
    void StartNextPlayoffsStep();
    // Names the champion and settles the season for the day's user; without
    // his profile and team only the champion is named and announced.
    void FinishPlayoffs(const GameDayContext& day);

    // The off-season and spring training (BaseballSeasonOffseason.cpp).
    static constexpr int FREE_AGENCY_DAY = 3;
    static constexpr int LAST_OFFSEASON_DAY = 32;
    static constexpr int SPRING_TRAINING_DAYS = 8;
    // Day 0 of the off-season: trade block, last year's free agents, extensions, retirements.
    void StartOffseason(const GameDayContext& day);
    // One off-season day: computer teams court free agents, players decide,
    // and free agency opens on the third. `minorTeam` is the farm team whose
    // expired contracts free agency ends, or none.
    void AdvanceOffseason(const GameDayContext& day, BaseballMinorTeam* minorTeam);
    // Plays the off-season out to day 32, fills every roster and starts spring training.
    void EndOffseason(const GameDayContext& day, BaseballMinorTeam* minorTeam);
    // The eight game days of spring training.
    void StartSpringTraining(IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine);
    // The regular season's calendar from day 0. A failed step is tried once
    // more and the steps done before it are not repeated; a second failure
    // is thrown.
    void EndSpringTraining(const GameDayContext& day);
    void GenerateDaysForSeason(int days) { GenerateCalendar(days); }
    bool IsInternationalPickDay() const;
    // The prospect (none when nobody was offered) joins the user's team and
    // every other team gets a generated international player.
    void OnInternationalPickDone(BaseballTeam& coachTeam, const std::shared_ptr<BaseballPlayer>& prospect,
                                 const ScoutingMetadata& metadata);
    // Computer trades and the offers mailed to the user, on their days only.
    void GenerateTradeOffers(const GameDayContext& day);
    // A copy of a catalogue special player with a new id joins the user's team;
    // nothing happens without a catalogue, special players or a user's team.
    void GiveSpecialPlayer(const GameDayContext& day);

    // The game-day pipeline (BaseballSeasonGameDay.cpp): today's games and
    // everything the finished day sets off, then the next day. The day is one
    // of this season (std::invalid_argument otherwise) and has an inbox
    // (std::logic_error otherwise).
    void FinishCurrentGameDay(const GameDayContext& day);

    // Teams and standings.
    // Throws std::invalid_argument for a team of another sport.
    void AddNewTeam(std::shared_ptr<SportsTeam> newTeam) override;
    std::shared_ptr<BaseballTeam> GetBaseballTeamById(const std::string& teamId) const;
    std::shared_ptr<BaseballTeam> getTeamById(const std::string& teamId) const {
        return GetBaseballTeamById(teamId);
    }
    std::shared_ptr<SportsTeam> GetTeamById(const std::string& teamId) override;
    std::shared_ptr<SportsTeamStats> GetTeamStatsById(const std::string& teamId) override;
    const std::vector<std::string>& GetListTeamIds();
    std::vector<std::shared_ptr<SportsTeam>> GetListTeams() override;
    std::vector<std::shared_ptr<SportsTeamStats>> GetListTeamsStats() override { return ListTeamsStats; }
    // Best win percentage first; equal percentages keep their order.
    std::vector<std::shared_ptr<SportsTeamStats>> SortedListTeamStats() const;
    std::vector<std::shared_ptr<BaseballBatter>> AllListBatters() const;
    std::vector<std::shared_ptr<BaseballPitcher>> AllListPitchers() const;
    // Each team's batters, then its pitchers, team after team; free agents excluded.
    std::vector<std::shared_ptr<SportsPlayer>> GetAllListPlayers() override;
    // 10 a win, 50 for the playoffs, 75 more for the finale, 100 more for the title.
    int GetSeasonScore(const std::string& teamId) const;

    // The free-agent pool, generated first when the season has none.
    std::shared_ptr<BaseballTeam> GetFreeAgentsTeam();
    std::shared_ptr<SportsTeam> GetFreeAgentsTeamAsSportsTeam() override { return GetFreeAgentsTeam(); }
    // Replaces the pool with a newly generated one, named from the packaged names.
    void GenerateNewFreeAgentsTeam();
    // The same with the names given: a full generated roster without contracts,
    // all men unless the league is a women's league.
    void GenerateNewFreeAgentsTeam(const PlayerNames& names);

    // Contracts, free agency and retirement (BaseballSeasonContracts.cpp).
    // Every league player with offers, then every free agent, then every farm
    // player of the user's, weighs his offers. A player who leaves a roster
    // during the walk lets the next one wait for another day.
    void ManageContractOffers(const GameDayContext& day);
    // Waits, refuses every offer, negotiates around the best one or accepts it.
    void ConsiderContract(const GameDayContext& day, const std::shared_ptr<SportsPlayer>& player,
                          BaseballTeam& owningPlayerTeam, bool isPlayerTeam);
    // A new contract moves the player from wherever he is listed to the
    // offering team; an offer of a team outside the league is not signed.
    void PlayerAcceptsContract(const GameDayContext& day, const std::shared_ptr<SportsPlayer>& player,
                               BaseballTeam& owningPlayerTeam, bool isPlayerTeam,
                               const std::shared_ptr<SportsContract>& bestOffer);
    // The team's players whose contract ended and who are now in the pool.
    std::vector<std::shared_ptr<SportsPlayer>> ExpiredPlayersGoToFreeAgency(BaseballTeam& team);
    // `minorTeam` is the user's farm team or none; `freeAgentsTeam` the pool the
    // opening letter reads.
    void StartFreeAgency(const GameDayContext& day, BaseballMinorTeam* minorTeam,
                         const std::shared_ptr<BaseballTeam>& freeAgentsTeam);
    // The richest computer teams sign one remaining star each, for one year.
    void SignRemainingBigFreeAgents(const std::string& playerTeamId);
    // True when the player entered the hall of fame.
    bool OnPlayerRetiring(const GameDayContext& day, SportsTeam& team, const SportsTeam& coachTeam,
                          const std::shared_ptr<SportsPlayer>& player, bool shouldSendMessage);
    // The hall team is the one he spent most of his last five seasons with,
    // when that is more than one season; else `lastTeam`.
    void AddPlayerToHallOfFame(const GameDayContext& day, const SportsTeam& lastTeam,
                               const SportsTeam& coachTeam, const std::shared_ptr<SportsPlayer>& player,
                               bool sendMessage);
    using Season::AddPlayerToHallOfFame;
    // Keeps 50 entries besides those with a retired number; a stored list that
    // cannot be read is left as it is.
    void AddRetiredPlayerToList(const SportsPlayer& player, bool isHof);
    // In college mode the player joins the pool instead of retiring.
    void RetireAndReleasePlayer(const GameDayContext& day, BaseballTeam& team, const SportsTeam& coachTeam,
                                const std::shared_ptr<SportsPlayer>& player);
    // The same outside a game day: the retirement reaches the inbox, the
    // hub's profile and feed, and none of the save's other engines. Throws
    // std::invalid_argument for a team of another sport or no team.
    void RetireAndReleasePlayer(const std::shared_ptr<SportsTeam>& team,
                                const std::shared_ptr<SportsTeam>& coachTeam,
                                const std::shared_ptr<SportsPlayer>& player, IPostmanEngine* postmanEngine,
                                bool shouldSendMessage) override;

    // The close of a season (BaseballSeasonEnd.cpp).
    static constexpr int COACH_CHANGE_MAX_WINS = 34;
    static constexpr double PLAYOFFS_MONEY_BONUS = 0.5;
    static constexpr double CHAMPION_MONEY_BONUS = 1.0;
    static constexpr int ALL_TIME_VOTE_SEASONS = 25;
    static constexpr int FANS_POPULARITY_PER_TEAM = 100;
    static constexpr int RELAX_ENERGY = 20;
    // The award votes of the regular-season day `CurrentDay` has moved on to.
    // A vote whose engine is missing, or not the baseball one it needs, is
    // skipped with a log line.
    void ManageAwardsForPlayers(const GameDayContext& day);
    // Conference titles, playoff money, the champion's titles and rewards;
    // `coachTeam` is the day's user team.
    void AddTeamTitlesAtSeasonEnd(const GameDayContext& day, BaseballTeam& coachTeam,
                                  const CollectableRings& collectableRings);
    // Every team's yearly upgrade; the spring-training call only folds the
    // players and resets the standings.
    void UpgradeTeamsAfterSeason(bool isPreseason);
    // The league's restart for the next year, the all-time vote and the fan balance.
    void RestartSeason(const GameDayContext& day);
    void BalanceFansAfterSeason();
    // College divisions: 0 on top, 2 at the bottom; two teams go each way
    // between neighbours, all chosen before anyone moves.
    void CollegeChangeDivisions() override;
    void RelaxTeam(const std::string& teamId);
    // Whether the team may take a payroll bonus this season; with the
    // difficulty director on, each call is a fresh draw.
    bool IsPayrollBonusAllowed(const std::string& teamId);
    // The most wins that still cost a computer coach his job, for this season's length.
    int CoachChangeMaxWins() const;

    // Players.
    // League teams first, then the free-agent pool, then the hall of fame.
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) override;
    std::shared_ptr<BaseballTeam> GetBatterTeamById(const std::string& batterId);
    std::shared_ptr<BaseballTeam> GetPitcherTeamById(const std::string& pitcherId);
    std::shared_ptr<SportsTeam> GetPlayerTeamById(const std::string& playerId) override;
    std::string GetSeasonMvpId() override { return MvpBatterId; }
    // The baseball season names no rookie of the year.
    std::string GetSeasonRoyId() override { return {}; }
    void SetMvpPlayersForHistory(const SportsPlayer& mvpBatter, const SportsPlayer& mvpPitcher);
    bool IsPlayerWorthyOfTheHall(const SportsPlayer& player) override;

    // Career-mode choices; `profile` offers TeamId and CoachReputation.
    template <class Profile>
    std::vector<std::shared_ptr<BaseballTeam>>
    GetListAvailableTeamsForCoachCareer(const Profile& profile) const;
    // `franchisePlayer` offers GetAverageRating().
    template <class Profile, class FranchisePlayer>
    std::vector<std::shared_ptr<BaseballTeam>>
    GetListAvailableTeamsForFranchisePlayer(const Profile& profile,
                                            const FranchisePlayer& franchisePlayer) const;

    // Training: the player trains, then every other team trains its best batter
    // who can still gain a general level.
    void TrainPlayer(SportsPlayer& player, SportsTeam& team) override;
    void TrainPlayer(BaseballPlayer& player, BaseballTeam& team, BaseballPlayer::TrainingType trainingType);
    // The team pays the price of the track (its points never go below 0), then the player trains it.
    void TrainPlayerFromTeam(BaseballPlayer& player, SportsTeam& team,
                             BaseballPlayer::TrainingType trainingType);

    // Player pool: contracts of the list age one year; the players whose contract
    // ended leave the team for the pool (appended to `listNewFreeAgents`) or retire.
    template <class Player>
    void ExpiredPlayersInListGoToFreeAgency(BaseballTeam& team,
                                            const std::vector<std::shared_ptr<Player>>& listPlayers,
                                            std::vector<std::shared_ptr<SportsPlayer>>& listNewFreeAgents);
    template <class Player>
    void AddPlayersToFreeAgency(const std::vector<std::shared_ptr<Player>>& listNewFreeAgents);

    std::vector<std::shared_ptr<BaseballTeam>> ListTeams;
    std::vector<std::shared_ptr<SportsTeamStats>> ListTeamsStats;
    std::shared_ptr<BaseballTeam> freeAgentsTeam;
    std::vector<std::string> ListPlayoffsWildcardTeamIds;
    std::vector<std::string> ListPlayoffsSecondRoundTeamIds;
    PlayoffsStep CurrentPlayoffsStep = PlayoffsStep::None;
    // League balance from -2 to 3, handed to every simulated game.
    int ShouldBalancePitching = 0;
    bool HasPickedInternationalProspect = false;
    bool IsUsingAutoBalanceV3 = false;
    std::string MvpBatterId;
    std::string MvpPitcherId;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<Season>(this), ListTeams, ListTeamsStats, freeAgentsTeam,
           ListPlayoffsWildcardTeamIds, ListPlayoffsSecondRoundTeamIds, CurrentPlayoffsStep,
           ShouldBalancePitching, HasPickedInternationalProspect, IsUsingAutoBalanceV3, MvpBatterId,
           MvpPitcherId);
        if constexpr (Archive::is_loading::value) {
            std::erase(ListTeams, nullptr);
            std::erase(ListTeamsStats, nullptr);
        }
    }

private:
    std::shared_ptr<BaseballGameDay> CachedGameDay(const std::string& gameDayId) const;
    void CacheGameDay(std::shared_ptr<BaseballGameDay> gameDay);
    // Drops the oldest cached days beyond MAX_DAYS_TO_SAVE.
    void TrimGameDayCache();
    std::vector<std::shared_ptr<BaseballTeam>> TeamsWeakestFirst() const;
    // Every other team's best batter below a training bonus of 5 trains, then the
    // feed and the chronicle may mention it.
    template <class Train> void TrainOtherTeams(SportsPlayer& player, SportsTeam& team, Train train);

    // Not saved: rebuilt on first use.
    std::optional<std::vector<std::string>> listTeamIds;
    std::vector<std::shared_ptr<BaseballGameDay>> listGamedays;
    // Cached days that may differ from their stored copy.
    std::set<std::string> changedGameDayIds;
    // Stored days no longer in the calendar, deleted by the next save.
    std::vector<std::string> droppedGameDayIds;
    // While a calendar is drawn, its days wait here to be stored together.
    std::vector<std::shared_ptr<BaseballGameDay>>* calendarDays = nullptr;
};

template <class Profile>
std::vector<std::shared_ptr<BaseballTeam>>
BaseballSeason::GetListAvailableTeamsForCoachCareer(const Profile& profile) const {
    const auto ordered = TeamsWeakestFirst();
    const long long count = static_cast<long long>(ordered.size());
    const long long skip = std::clamp<long long>(profile.CoachReputation, 0, std::max(0LL, count - 3));
    std::vector<std::shared_ptr<BaseballTeam>> teams;
    for (long long i = skip; i < std::min(count, skip + 3); ++i)
        if (ordered[static_cast<std::size_t>(i)]->Id != profile.TeamId)
            teams.push_back(ordered[static_cast<std::size_t>(i)]);
    return teams;
}

template <class Profile, class FranchisePlayer>
std::vector<std::shared_ptr<BaseballTeam>>
BaseballSeason::GetListAvailableTeamsForFranchisePlayer(const Profile& profile,
                                                        const FranchisePlayer& franchisePlayer) const {
    auto ordered = TeamsWeakestFirst();
    const std::size_t take = static_cast<std::size_t>(std::max(2, franchisePlayer.GetAverageRating() / 3));
    if (ordered.size() > take) ordered.resize(take);
    std::reverse(ordered.begin(), ordered.end());
    std::erase_if(ordered, [&](const auto& team) { return team->Id == profile.TeamId; });
    return ordered;
}

template <class Player>
void BaseballSeason::ExpiredPlayersInListGoToFreeAgency(
    BaseballTeam& team, const std::vector<std::shared_ptr<Player>>& listPlayers,
    std::vector<std::shared_ptr<SportsPlayer>>& listNewFreeAgents) {
    std::vector<std::shared_ptr<SportsPlayer>> leaving;
    std::vector<std::shared_ptr<Player>> newFreeAgents;
    for (const auto& player : listPlayers) {
        player->addOneYearToContract();
        const bool stays =
            player->CurrentContract && !(IsCollegeMode() && player->Age >= SportsPlayer::COLLEGE_MAX_AGE);
        if (stays) continue;
        player->GoesToFreeAgency();
        player->LastTeamId = team.Id;
        leaving.push_back(player);
        if (!player->ShouldRetireBecauseOfPerformance()) newFreeAgents.push_back(player);
    }
    team.RemoveGivenPlayers(leaving);
    AddPlayersToFreeAgency(newFreeAgents);
    listNewFreeAgents.insert(listNewFreeAgents.end(), newFreeAgents.begin(), newFreeAgents.end());
}

template <class Player>
void BaseballSeason::AddPlayersToFreeAgency(const std::vector<std::shared_ptr<Player>>& listNewFreeAgents) {
    const auto pool = GetFreeAgentsTeam();
    for (const auto& player : listNewFreeAgents)
        pool->AddNewPlayer(player, false);
    pool->ReorganizePitchers();
    std::stable_sort(pool->listBatters.begin(), pool->listBatters.end(), SportsPlayer::PRICE_COMPARATOR);
}

} // namespace xb
