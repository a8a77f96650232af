#pragma once
// The baseball league of one save slot: its teams with their standings
// records, the free-agent pool, the calendar of game days, the playoff
// brackets and the season's most valuable players, with the lookups every
// screen and engine uses.
//
// The record is saved whole under "PREFS_SEASON"; the game days are not part
// of it: each is stored under its own key as soon as it is added, only their
// ids stay in the calendar, and a few recently used days are kept in memory.

#include "model/Season.h"
#include "sports/baseball/BaseballGameDay.h"
#include "sports/baseball/BaseballGameDayStore.h"
#include "sports/baseball/BaseballTeam.h"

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

    static constexpr std::size_t MAX_DAYS_TO_SAVE = BaseballGameDayStore::MAX_DAYS_TO_SAVE;
    static constexpr int DRAFT_DAY = 60;
    static constexpr int DAYS_IN_SEASON = 82;
    static constexpr int COLLEGE_DAYS_IN_SEASON = 32;
    static constexpr int DRAFT_ROUNDS_NUMBER = 3;
    static constexpr const char* FREE_AGENTS_COLOR = "#b0120a";

    BaseballSeason() = default;

    int DraftDay() const override { return DRAFT_DAY; }
    int DaysInSeason() const override;
    int DraftRoundsNumber() const override { return DRAFT_ROUNDS_NUMBER; }
    bool HasInternationalScoutingEvents() const override { return true; }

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
    std::size_t CachedGameDaysCount() const { return gameDays.CachedCount(); }

    // Playoffs (BaseballSeasonPlayoffs).
    void StartPlayoffs();
    void StartNextPlayoffsStep();
    void FinishPlayoffs(const GameDayContext& day);

    // The off-season and spring training (BaseballOffseason).
    void StartOffseason(const GameDayContext& day);
    void AdvanceOffseason(const GameDayContext& day, BaseballMinorTeam* minorTeam);
    void EndOffseason(const GameDayContext& day, BaseballMinorTeam* minorTeam);
    void StartSpringTraining(IPersonaEngine* personaEngine, IPostmanEngine* postmanEngine);
    void EndSpringTraining(const GameDayContext& day);
    void GenerateDaysForSeason(int days) { GenerateCalendar(days); }
    bool IsInternationalPickDay() const;
    void OnInternationalPickDone(BaseballTeam& coachTeam, const std::shared_ptr<BaseballPlayer>& prospect,
                                 const ScoutingMetadata& metadata);

    // The game-day pipeline (BaseballSeasonGameDay): the day is one of this
    // season (std::invalid_argument otherwise).
    void FinishCurrentGameDay(const GameDayContext& day);
    void GiveSpecialPlayer(const GameDayContext& day);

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

    // Contract decisions (BaseballSeasonContracts), free agency
    // (BaseballFreeAgency) and retirements (BaseballRetirements).
    void ManageContractOffers(const GameDayContext& day);
    void ConsiderContract(const GameDayContext& day, const std::shared_ptr<SportsPlayer>& player,
                          BaseballTeam& owningPlayerTeam, bool isPlayerTeam);
    void StartFreeAgency(const GameDayContext& day, BaseballMinorTeam* minorTeam,
                         const std::shared_ptr<BaseballTeam>& freeAgentsTeam);
    void SignRemainingBigFreeAgents(const std::string& playerTeamId);
    bool OnPlayerRetiring(const GameDayContext& day, SportsTeam& team, const SportsTeam& coachTeam,
                          const std::shared_ptr<SportsPlayer>& player, bool shouldSendMessage);
    void AddPlayerToHallOfFame(const GameDayContext& day, const SportsTeam& lastTeam,
                               const SportsTeam& coachTeam, const std::shared_ptr<SportsPlayer>& player,
                               bool sendMessage);
    using Season::AddPlayerToHallOfFame;
    void AddRetiredPlayerToList(const SportsPlayer& player, bool isHof);
    void RetireAndReleasePlayer(const GameDayContext& day, BaseballTeam& team, const SportsTeam& coachTeam,
                                const std::shared_ptr<SportsPlayer>& player);
    // The retirement outside a game day; see BaseballRetirements.
    void RetireAndReleasePlayer(const std::shared_ptr<SportsTeam>& team,
                                const std::shared_ptr<SportsTeam>& coachTeam,
                                const std::shared_ptr<SportsPlayer>& player, IPostmanEngine* postmanEngine,
                                bool shouldSendMessage) override;

    // The award calendar (BaseballAwardCalendar) and the close of a season
    // (BaseballSeasonEnd).
    void ManageAwardsForPlayers(const GameDayContext& day);
    void AddTeamTitlesAtSeasonEnd(const GameDayContext& day, BaseballTeam& coachTeam,
                                  const CollectableRings& collectableRings);
    void UpgradeTeamsAfterSeason(bool isPreseason);
    void RestartSeason(const GameDayContext& day);
    void BalanceFansAfterSeason();
    void CollegeChangeDivisions() override;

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

    // Training (BaseballSeasonTraining): the player trains, then every other
    // team trains its best batter who can still gain a general level.
    void TrainPlayer(SportsPlayer& player, SportsTeam& team) override;
    void TrainPlayer(BaseballPlayer& player, BaseballTeam& team, BaseballPlayer::TrainingType trainingType);
    // The team pays the price of the track (its points never go below 0), then the player trains it.
    void TrainPlayerFromTeam(BaseballPlayer& player, SportsTeam& team,
                             BaseballPlayer::TrainingType trainingType);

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
    std::vector<std::shared_ptr<BaseballTeam>> TeamsWeakestFirst() const;

    // Not saved: rebuilt on first use.
    std::optional<std::vector<std::string>> listTeamIds;
    BaseballGameDayStore gameDays;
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

} // namespace xb
