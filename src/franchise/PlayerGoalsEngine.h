#pragma once
// The favourite player of the user's team: his favourite level, paid for in
// training points once his goal is reached, and the goal drawn for him from
// the current sport's templates. One record of the current slot, loaded on
// first use and saved on the calling thread.

#include "franchise/IFranchiseHost.h"
#include "franchise/PlayerGoal.h"
#include "franchise/PlayerGoalMetadata.h"
#include "model/GameType.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class SportsPlayer;
class SportsTeam;

class PlayerGoalsEngine {
public:
    static constexpr const char* PREFS_PLAYER_GOALS = "PREFS_PLAYER_GOALS";

    static PlayerGoalsEngine& GetInstance();
    // One made aside (a test) is handed its host; the kept one gets the game's when the hub is made.
    explicit PlayerGoalsEngine(IFranchiseHost& handed);
    void SetHost(IFranchiseHost& handed) { host.Set(handed); }

    PlayerGoalsEngine(const PlayerGoalsEngine&) = delete;
    PlayerGoalsEngine& operator=(const PlayerGoalsEngine&) = delete;

    void InitMetadata(std::shared_ptr<const PlayerGoalGenericMetadatas> genericMetadatas);
    // A sport's templates, beside the other sports'; its favourites draw from
    // those that suit them. Replaces what the sport had.
    void InitMetadata(GameType sport, SportGoalMetadatas goalMetadatas);

    bool HasFavoritePlayer(const std::vector<std::shared_ptr<SportsPlayer>>& listPlayers);
    std::string GetFavoritePlayerId();
    // An earlier favourite named again keeps his level and gets a new goal.
    void DesignateAsFavoritePlayer(const SportsPlayer& favoritePlayer);
    int GetPlayerCurrentLevel(const SportsPlayer& player);
    // None when the player has no goal.
    const PlayerGoal* GetPlayerGoal(const SportsPlayer& player);
    // The sport's template the goal was drawn from; none for an unknown one.
    const PlayerGoalMetadata* GetPlayerGoalMetadata(GameType sport, const PlayerGoal& goal) const;
    // Saves even when the player has no goal.
    void IncrementGoalCounter(const SportsPlayer& player, int count);
    bool IsLevelUpAvailable(const SportsPlayer& player);
    // 0 past the end of the price table.
    int GetLevelUpPrice(const SportsPlayer& player);
    // The caller checks that the level-up is available; the team's points
    // never go below 0.
    void LevelUpPlayer(SportsTeam& coachTeam, const SportsPlayer& player);
    void ResetCurrentGoal(SportsTeam& coachTeam, const SportsPlayer& player);
    int GetResetGoalPrice() const;
    bool CanResetGoalPrice(const SportsPlayer& player);
    bool HasReachedMaxLevel(const SportsPlayer& player);
    // 0 before the tuning is bound.
    int GetMaxLevel() const;

    PlayerGoalData ExportPlayerGoalData();
    void ImportGameSave(const PlayerGoalData& playerGoalData);
    // The next use reads the current slot again.
    void RestartGame() { playerGoalData.reset(); }

private:
    PlayerGoalsEngine();

    FranchiseHostSlot host;
    PlayerGoalData& GetPlayerGoalData();
    void GenerateGoalForPlayer(PlayerGoalData& data, const SportsPlayer& player);
    void AssignGoal(PlayerGoalData& data, const SportsPlayer& player, const PlayerGoalMetadata& metadata);
    void SaveGoals();

    std::shared_ptr<const PlayerGoalGenericMetadatas> playerGoalGenericMetadatas;
    std::map<GameType, SportGoalMetadatas> sportGoalMetadatas;
    std::shared_ptr<PlayerGoalData> playerGoalData;
};

} // namespace xb
