#pragma once
// The keeper of the current save slot's baseball records: the season, the game
// the user left unfinished, and the yearly statistics snapshots. Each is loaded
// on first use and kept; a restart of the game drops them so the next use reads
// the slot that is current then.
//
// Saves taken in the background never read a record the main thread may be
// changing: the record is encoded when the save is asked for and only written
// on the worker pool. Saves and deletions of one key reach the disk in the
// order they were asked for.

#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballGoalMetadatas.h"
#include "sports/baseball/BaseballInGameMessages.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballSeasonStatsHistory.h"
#include "state/CurrentGameStore.h"
#include "state/ISportDataContainer.h"
#include "state/YearlySnapshots.h"

#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace xb {

class BaseballMinorTeam;
class IDataSaver;

class BaseballDataContainer : public ISportDataContainer {
public:
    static inline const std::string PREFS_SEASON = "PREFS_SEASON";
    static inline const std::string PREFS_CURRENT_GAME = CurrentGameStore<BaseballGame>::PREFS_CURRENT_GAME;

    // The game's keeper; tests make keepers of their own.
    static const std::shared_ptr<BaseballDataContainer>& Instance();
    BaseballDataContainer() = default;
    BaseballDataContainer(const BaseballDataContainer&) = delete;
    BaseballDataContainer& operator=(const BaseballDataContainer&) = delete;

    // Set at start-up to the adapter the state hub uses.
    std::shared_ptr<IDataSaver> DataSaver;

    // The packaged files of the sport, read by the controller's asset load and
    // kept across restarts: the live commentary lines the game screens read,
    // and the favourite's goal templates.
    std::shared_ptr<const BaseballInGameMessages> InGameMessages;
    std::shared_ptr<const BaseballGoalMetadatas> GoalMetadatas;

    // Cached, else loaded from the slot; none when the slot holds no season
    // (the next call tries again).
    std::shared_ptr<BaseballSeason> GetSeason();
    // Caches and stores the season, and when asked its cached game days changed
    // since they were stored. None stores nothing: it would delete the slot's season.
    void SaveSeason(const std::shared_ptr<BaseballSeason>& season, bool saveGameDays);
    void SaveSeason(bool saveGameDays) { SaveSeason(GetSeason(), saveGameDays); }
    // The same save of the current season taken now and written in the
    // background; the future ends when every write has ended, failing with the
    // first failure.
    std::shared_future<void> SaveSeasonAsync(bool saveGameDays);
    // Replaces the cached season without storing anything.
    void LoadGameSave(std::shared_ptr<BaseballSeason> season);

    std::shared_ptr<BaseballGame> GetCurrentGame();
    // Keeps the game as the current one and stores it in the background, or
    // with none forgets and deletes the stored one. Every store is encoded when
    // asked and queued behind the ones still running, so none is lost; a
    // deletion is queued behind them all, so a closed game never comes back.
    void SaveCurrentGame(const std::shared_ptr<BaseballGame>& game);
    // Whether a store of the current game is still on its way to the disk.
    bool IsCurrentGameSaveLocked();

    // Drops every cached record of the slot, the snapshots included.
    void RestartGame() override;

    // A new career's check of the slot, its baseball team, options and mod
    // roster, and its league stored (see BaseballNewCareer.cpp).
    bool SlotHoldsSeason() override;
    std::shared_ptr<SportsTeam> NewUserTeam(const std::string& city, const std::string& name,
                                            const std::string& color) const override;
    std::shared_ptr<SeasonConfig> NewLeagueConfig(const Scenario* scenario) const override;
    std::shared_ptr<const CustomRoster> ReadModRoster(const std::string& document) const override;
    void SaveNewLeague(const std::shared_ptr<Season>& season) override;

    // Builds the season's statistics snapshot, the user's farm players counted
    // with the user's team, and stores it by year; not cached.
    void SaveSeasonStatsHistory(const BaseballSeason& season, int currentYear, const std::string& coachTeamId,
                                const BaseballMinorTeam* minorTeam = nullptr);
    // Cached (a year without a snapshot is remembered as none), else loaded.
    std::shared_ptr<BaseballSeasonStatsHistory> GetSeasonStatsHistory(int year);
    static std::string SeasonStatsHistoryKey(int year);

private:
    IDataSaver& Saver() const;

    // Guards the season pointer, never the record itself.
    mutable std::mutex mutex;
    std::shared_ptr<BaseballSeason> season;
    CurrentGameStore<BaseballGame> currentGame;
    YearlySnapshots<BaseballSeasonStatsHistory> snapshots;
};

} // namespace xb
