#pragma once
// The football league of one save slot: its 32 teams in two conferences with
// their season records, the free-agent pool, the calendar of game days, the
// playoff bracket and the season's award winners, with the lookups every
// screen and engine uses.
//
// The record is saved whole under "PREFS_SEASON"; the game days are not part
// of it: each is stored under its own key when it is added, only their ids
// stay in the calendar, and the days read are kept while the season is loaded.

#include "model/Season.h"
#include "sports/football/FootballGameDay.h"
#include "sports/football/FootballTeam.h"
#include "state/ChangedDayMarks.h"

#include <algorithm>
#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class IPostmanEngine;

class FootballSeason : public Season {
public:
    enum class PlayoffsStep : std::int32_t {
        None = 0,
        FirstRound = 1,
        SecondRound = 2,
        Finale = 3,
        Finished = 4
    };

    static constexpr const char* FREE_AGENTS_COLOR = "#b0120a";

    FootballSeason() = default;

    int DraftDay() const override;
    int DaysInSeason() const override;
    int DraftRoundsNumber() const override;

    // Teams and records. Throws std::bad_cast for a team of another sport.
    void AddNewTeam(std::shared_ptr<SportsTeam> newTeam) override;
    const std::vector<std::shared_ptr<FootballTeam>>& GetFootballTeams() const { return ListTeams; }
    // Built on first use and then kept.
    const std::vector<std::string>& GetListTeamIds();
    std::shared_ptr<FootballTeam> getTeamById(const std::string& teamId) const;
    std::shared_ptr<SportsTeam> GetTeamById(const std::string& teamId) override {
        return getTeamById(teamId);
    }
    std::shared_ptr<SportsTeamStats> getTeamStatsById(const std::string& teamId) const;
    std::shared_ptr<SportsTeamStats> GetTeamStatsById(const std::string& teamId) override {
        return getTeamStatsById(teamId);
    }
    std::vector<std::shared_ptr<SportsTeam>> GetListTeams() override;
    std::vector<std::shared_ptr<SportsTeamStats>> GetListTeamsStats() override { return ListTeamsStats; }
    // Best win percentage first; equal percentages keep their order.
    std::vector<std::shared_ptr<SportsTeamStats>> getSortedListTeamStats() const;
    // Team order, then roster order; free agents excluded.
    std::vector<std::shared_ptr<SportsPlayer>> GetAllListPlayers() override;
    std::shared_ptr<FootballTeam> GetFreeAgentsTeam();
    std::shared_ptr<SportsTeam> GetFreeAgentsTeamAsSportsTeam() override { return GetFreeAgentsTeam(); }
    // A full generated roster without contracts, replacing any previous pool.
    void GenerateNewFreeAgentsTeam(const std::vector<std::string>& listLastNames,
                                   const FootballTeam::RosterMap* listExistingPlayers);

    // Players: league teams first, then the free agents, then the hall of fame.
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) override;
    // Free agents are not searched.
    std::shared_ptr<FootballTeam> getPlayerTeamById(const std::string& playerId) const;
    std::shared_ptr<SportsTeam> GetPlayerTeamById(const std::string& playerId) override {
        return getPlayerTeamById(playerId);
    }
    std::string GetSeasonMvpId() override { return MvpId; }
    std::string GetSeasonRoyId() override { return RookieYearId; }
    void SetMvpPlayersForHistory(const SportsPlayer& mvp) { MvpId = mvp.Id; }
    bool IsPlayerWorthyOfTheHall(const SportsPlayer& player) override;

    // The calendar. A day pairs the shuffled teams two by two.
    void GenerateGameDayForDay(int day) override;
    void GenerateDaysForSeason(int days);
    // Caches the day, appends it to the calendar and stores it at once; a day
    // already cached is std::invalid_argument.
    void AddGameDay(std::shared_ptr<FootballGameDay> gameDay);
    // Throws std::invalid_argument for a day of another sport.
    void AddNewGameDay(const std::shared_ptr<GameDay>& gameDay);
    // Stores every day added or handed out since it was last stored.
    void SaveGamedays() override;
    // Forgets the calendar and deletes its stored days; a failure is logged
    // and the others are still deleted.
    void DeleteAllGameDays();
    std::shared_ptr<FootballGameDay> getGameDay(int day);
    std::shared_ptr<FootballGameDay> GetCurrentGameDay() { return getGameDay(CurrentDay); }
    // None on day 0.
    std::shared_ptr<FootballGameDay> GetLastGameDay();
    // Cached, else read, and counted as changed until it is stored again. A
    // day that cannot be read is logged and not cached, so the next call tries again.
    std::shared_ptr<FootballGameDay> getGameDayById(const std::string& gameDayId);
    std::shared_ptr<FootballGameScore> getTodayTeamGameScore(const std::string& teamId);
    std::shared_ptr<FootballGameScore> GetTodayTeamGameScore(const std::string& teamId) {
        return getTodayTeamGameScore(teamId);
    }
    // Today's game between the same home and visiting teams, or none.
    std::shared_ptr<FootballGameScore> getGameScoreForTeamAndDay(const FootballGameScore& gameScore);
    void updateGameScoreForTeamAndDay(const FootballGameScore& gameScore);

    // The season's end: each conference's leader, the user's playoff money,
    // the champion's title and its repeat honours.
    void addTeamTitlesAtSeasonEnd(SportsTeam& coachTeam, IPostmanEngine* postmanEngine);
    // Every club's yearly upgrade and reset record. The full form replaces
    // the coach of a failing computer club; the preseason form replaces none.
    void UpgradeTeamsAfterSeason(const std::string& coachTeamId, bool isPreseason);
    // The shared reset, a new legends-contest city and no playoff round.
    void RestartSeason();
    // The user retires one of his players, who then leaves the club.
    void RetireAndReleasePlayer(const std::shared_ptr<SportsTeam>& team,
                                const std::shared_ptr<SportsTeam>& coachTeam,
                                const std::shared_ptr<SportsPlayer>& player, IPostmanEngine* postmanEngine,
                                bool shouldSendMessage) override;

    bool IsSeasonComplete() override;
    bool AreTradesOpen() const override;
    // The team pays for the player's level, then every other team trains its
    // best player below five levels.
    void TrainPlayer(SportsPlayer& selectedPlayer, SportsTeam& selectedTeam) override;
    void relaxTeam(const std::string& teamId);
    void improveTeamMorale(const std::string& teamId, int moraleBonus);
    // 50 a win, 50 for the playoffs, 75 more for the final, 100 more for the title.
    int GetSeasonScore(const std::string& teamId) const;
    // Career-mode choices; `profile` offers TeamId and CoachReputation.
    template <class Profile>
    std::vector<std::shared_ptr<FootballTeam>>
    GetListAvailableTeamsForCoachCareer(const Profile& profile) const;
    // `franchisePlayer` offers GetAverageRating().
    template <class Profile, class FranchisePlayer>
    std::vector<std::shared_ptr<FootballTeam>>
    GetListAvailableTeamsForFranchisePlayer(const Profile& profile,
                                            const FranchisePlayer& franchisePlayer) const;

    std::vector<std::shared_ptr<FootballTeam>> ListTeams;
    std::vector<std::shared_ptr<SportsTeamStats>> ListTeamsStats;
    std::shared_ptr<FootballTeam> FreeAgentsTeam;
    std::vector<std::string> ListPlayoffsSecondRoundTeamIds;
    PlayoffsStep CurrentPlayoffsStep = PlayoffsStep::None;
    std::string MvpId;
    std::string RookieYearId;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<Season>(this), ListTeams, ListTeamsStats, FreeAgentsTeam,
           ListPlayoffsSecondRoundTeamIds, CurrentPlayoffsStep, MvpId, RookieYearId);
        if constexpr (Archive::is_loading::value) {
            std::erase(ListTeams, nullptr);
            std::erase(ListTeamsStats, nullptr);
        }
    }

private:
    std::vector<std::shared_ptr<FootballTeam>> TeamsWeakestFirst() const;
    static void Without(std::vector<std::shared_ptr<FootballTeam>>& teams, const std::string& teamId);

    // Writes the days; each leaves the changed ones once its write is stored.
    void StoreGameDays(const std::vector<std::shared_ptr<FootballGameDay>>& days);

    // Not saved.
    std::optional<std::vector<std::string>> listTeamIds;
    std::map<std::string, std::shared_ptr<FootballGameDay>> ListGamedays;
    ChangedDayMarks changedGameDays;
};

template <class Profile>
std::vector<std::shared_ptr<FootballTeam>>
FootballSeason::GetListAvailableTeamsForCoachCareer(const Profile& profile) const {
    auto teams = TeamsWeakestFirst();
    const int skipped = std::clamp(static_cast<int>(profile.CoachReputation), 0,
                                   std::max(0, static_cast<int>(teams.size()) - 3));
    std::vector<std::shared_ptr<FootballTeam>> offered(
        teams.begin() + skipped, teams.begin() + std::min<int>(skipped + 3, teams.size()));
    Without(offered, profile.TeamId);
    return offered;
}

template <class Profile, class FranchisePlayer>
std::vector<std::shared_ptr<FootballTeam>>
FootballSeason::GetListAvailableTeamsForFranchisePlayer(const Profile& profile,
                                                        const FranchisePlayer& franchisePlayer) const {
    auto teams = TeamsWeakestFirst();
    const auto count =
        std::clamp<int>(franchisePlayer.GetAverageRating() / 3, 0, static_cast<int>(teams.size()));
    std::vector<std::shared_ptr<FootballTeam>> offered(teams.rbegin() + (teams.size() - count), teams.rend());
    Without(offered, profile.TeamId);
    return offered;
}

} // namespace xb
