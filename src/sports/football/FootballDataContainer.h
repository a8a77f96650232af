#pragma once
// The keeper of the current save slot's football records, the season and the
// game the user left unfinished, and of the packaged football data the games
// read: the play catalogue, the rushing curve and the rosters, each read once.
// The records are loaded on first use and kept; a restart of the game drops
// them so the next use reads the slot that is current then.

#include "sports/football/FootballGame.h"
#include "sports/football/FootballGameStrategies.h"
#include "sports/football/FootballRushingCurve.h"
#include "sports/football/FootballSeason.h"
#include "sports/football/FootballSeasonStatsHistory.h"
#include "sports/football/FootballTeam.h"
#include "state/CurrentGameStore.h"
#include "state/ISportDataContainer.h"
#include "state/YearlySnapshots.h"

#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace xb {

class IDataSaver;
class IFootballOnFieldPersonaEngine;

class FootballDataContainer : public ISportDataContainer {
public:
    static inline const std::string PREFS_SEASON = "PREFS_SEASON";
    static inline const std::string PREFS_CURRENT_GAME = CurrentGameStore<FootballGame>::PREFS_CURRENT_GAME;
    static constexpr const char* PLAYERS_RESOURCE_PATH = "Data/football/players";

    // The game's keeper; tests make keepers of their own.
    static const std::shared_ptr<FootballDataContainer>& Instance();
    FootballDataContainer() = default;
    FootballDataContainer(const FootballDataContainer&) = delete;
    FootballDataContainer& operator=(const FootballDataContainer&) = delete;

    // Set at start-up to the adapter the state hub uses.
    std::shared_ptr<IDataSaver> DataSaver;

    // Cached, else loaded from the slot; none when the slot holds no season
    // (the next call tries again).
    std::shared_ptr<FootballSeason> GetSeason();
    // Caches and stores the season, and when asked its game days. None stores
    // nothing: it would delete the slot's season.
    void SaveSeason(const std::shared_ptr<FootballSeason>& season, bool saveGameDays);
    void SaveSeason(bool saveGameDays) { SaveSeason(GetSeason(), saveGameDays); }
    // The same save taken now and written in the background; the future fails
    // with the first failure.
    std::shared_future<void> SaveSeasonAsync(bool saveGameDays);
    // Replaces the cached season without storing anything.
    void LoadGameSave(std::shared_ptr<FootballSeason> season);

    std::shared_ptr<FootballGame> GetCurrentGame();
    // Keeps the game and stores it in the background behind the stores still
    // queued; with none forgets and deletes the stored one behind them all.
    // A failed store is logged.
    void SaveCurrentGame(const std::shared_ptr<FootballGame>& game);

    // The year's snapshot of the offensive players' counters, taken before
    // the season resets them; `playerId` is the user's team id.
    void SaveSeasonStatsHistory(const FootballSeason& season, int year, const std::string& playerId);
    // None for a year without a snapshot.
    std::shared_ptr<FootballSeasonStatsHistory> GetSeasonStatsHistory(int year);

    void RestartGame() override;

    // A new career's slot, team, options and league; football reads no mod rosters.
    bool SlotHoldsSeason() override;
    std::shared_ptr<SportsTeam> NewUserTeam(const std::string& city, const std::string& name,
                                            const std::string& color) const override;
    std::shared_ptr<SeasonConfig> NewLeagueConfig(const Scenario* scenario) const override;
    void SaveNewLeague(const std::shared_ptr<Season>& season) override;

    // Read and checked on the first call; a missing or malformed file throws,
    // and the next call tries again.
    const FootballGameStrategies& getGameStrategies();
    const FootballRushingCurve& getRushingCurve();
    // The packaged rosters by city.
    const FootballTeam::RosterMap& getExistingPlayers();
    void ResetExistingPlayers();
    // The play-by-play the games of the day end report to, read on first use.
    IFootballOnFieldPersonaEngine& GetOnFieldPersonaEngine();

private:
    IDataSaver& Saver() const;

    // Guards the cache pointers, never the records themselves.
    std::mutex mutex_;
    std::shared_ptr<FootballSeason> season_;
    CurrentGameStore<FootballGame> currentGame_;
    YearlySnapshots<FootballSeasonStatsHistory> statsHistory_;
    std::optional<FootballGameStrategies> gameStrategies_;
    std::optional<FootballRushingCurve> rushingCurve_;
    std::optional<FootballTeam::RosterMap> existingPlayers_;
    std::unique_ptr<IFootballOnFieldPersonaEngine> fieldPersonaEngine_;
};

} // namespace xb
