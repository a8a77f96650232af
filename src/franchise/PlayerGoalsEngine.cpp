/*
 * Runs the favourite player's cycle: naming him draws a goal, play adds progress, and a paid
 * level-up raises his level and draws the next goal. Everything works on one record, loaded
 * through the host on first use and written back after each change. The shared tuning must be
 * bound before a goal is drawn, or the draw throws; the sport's templates must be there too, or no
 * goal is assigned.
 */
#include "franchise/PlayerGoalsEngine.h"

#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeam.h"
#include "store/IDataSaver.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace xb {

// With a target of 10 and progress of 8, a count of -5 adds 5 to make 13, which is cut to 10.
void PlayerGoal::IncrementProgress(int count) {
    CurrentProgress = std::min(CurrentProgress + std::abs(count), Target);
}

PlayerGoalsEngine::PlayerGoalsEngine() = default;

PlayerGoalsEngine::PlayerGoalsEngine(IFranchiseHost& handed) : host(handed) {}

PlayerGoalsEngine& PlayerGoalsEngine::GetInstance() {
    static PlayerGoalsEngine instance;
    return instance;
}

void PlayerGoalsEngine::InitMetadata(std::shared_ptr<const PlayerGoalGenericMetadatas> genericMetadatas) {
    playerGoalGenericMetadatas = std::move(genericMetadatas);
}

void PlayerGoalsEngine::InitMetadata(GameType sport, SportGoalMetadatas goalMetadatas) {
    // The loops over the templates dereference every entry unchecked, so nulls must go here.
    std::erase(goalMetadatas, nullptr);
    sportGoalMetadatas[sport] = std::move(goalMetadatas);
}

// A slot without a record gets an empty one in memory, written only at the next save. The
// reference holds until ImportGameSave or RestartGame drops the record.
PlayerGoalData& PlayerGoalsEngine::GetPlayerGoalData() {
    if (!playerGoalData) {
        playerGoalData = host->Saver().Load<PlayerGoalData>(PREFS_PLAYER_GOALS);
        if (!playerGoalData) playerGoalData = std::make_shared<PlayerGoalData>();
    }
    return *playerGoalData;
}

void PlayerGoalsEngine::SaveGoals() {
    host->Saver().Save(PREFS_PLAYER_GOALS, playerGoalData, true);
}

bool PlayerGoalsEngine::HasFavoritePlayer(const std::vector<std::shared_ptr<SportsPlayer>>& listPlayers) {
    const std::string& id = GetPlayerGoalData().FavoritePlayerId;
    // Without the check for an empty id, a player with no id would pass for the favourite when
    // none is named.
    return !id.empty() && std::any_of(listPlayers.begin(), listPlayers.end(),
                                      [&](const auto& player) { return player && player->Id == id; });
}

std::string PlayerGoalsEngine::GetFavoritePlayerId() {
    return GetPlayerGoalData().FavoritePlayerId;
}

void PlayerGoalsEngine::DesignateAsFavoritePlayer(const SportsPlayer& favoritePlayer) {
    PlayerGoalData& data = GetPlayerGoalData();
    data.FavoritePlayerId = favoritePlayer.Id;
    // try_emplace starts a new favourite at level 0 and leaves an earlier one's level alone; a
    // plain assignment would wipe it.
    data.MapPlayerIdAndlevel.try_emplace(favoritePlayer.Id, 0);
    GenerateGoalForPlayer(data, favoritePlayer);
    SaveGoals();
}

// Draws among the current sport's templates that suit the player. When there are none, his former
// goal and its progress stay as they were.
void PlayerGoalsEngine::GenerateGoalForPlayer(PlayerGoalData& data, const SportsPlayer& player) {
    if (!playerGoalGenericMetadatas)
        throw std::logic_error("You need to init the PlayerGoalsEngine before using init");
    const auto templates = sportGoalMetadatas.find(host->Sport());
    if (templates == sportGoalMetadatas.end()) return;
    std::vector<const PlayerGoalMetadata*> candidates;
    for (const auto& metadata : templates->second)
        if (metadata->SuitsPlayer(player)) candidates.push_back(metadata.get());
    if (!candidates.empty()) AssignGoal(data, player, *ListExtensions::Sample(candidates));
}

void PlayerGoalsEngine::AssignGoal(PlayerGoalData& data, const SportsPlayer& player,
                                   const PlayerGoalMetadata& metadata) {
    PlayerGoal goal;
    goal.MetadataId = metadata.Id;
    goal.Target = RandomExtension::NextInt(metadata.MinRange, metadata.MaxRange);
    // A drawn 5 at level 2 becomes 5 * 3 = 15; at level 0 the draw stands. The new goal replaces
    // the old one with progress back at 0.
    if (metadata.CanRangeBeMultipliedByLevel) goal.Target *= GetPlayerCurrentLevel(player) + 1;
    data.MapPlayerIdAndGoal[player.Id] = goal;
}

int PlayerGoalsEngine::GetPlayerCurrentLevel(const SportsPlayer& player) {
    const auto& levels = GetPlayerGoalData().MapPlayerIdAndlevel;
    const auto found = levels.find(player.Id);
    return found == levels.end() ? 0 : found->second;
}

// The pointer leads into the record's map: a redrawn goal shows through it, and it dangles once
// the record is replaced.
const PlayerGoal* PlayerGoalsEngine::GetPlayerGoal(const SportsPlayer& player) {
    const auto& goals = GetPlayerGoalData().MapPlayerIdAndGoal;
    const auto found = goals.find(player.Id);
    return found == goals.end() ? nullptr : &found->second;
}

const PlayerGoalMetadata* PlayerGoalsEngine::GetPlayerGoalMetadata(GameType sport, const PlayerGoal& goal) const {
    const auto templates = sportGoalMetadatas.find(sport);
    if (templates == sportGoalMetadatas.end()) return nullptr;
    for (const auto& metadata : templates->second)
        if (metadata->Id == goal.MetadataId) return metadata.get();
    return nullptr;
}

void PlayerGoalsEngine::IncrementGoalCounter(const SportsPlayer& player, int count) {
    auto& goals = GetPlayerGoalData().MapPlayerIdAndGoal;
    if (const auto found = goals.find(player.Id); found != goals.end()) found->second.IncrementProgress(count);
    SaveGoals();
}

// Whether the team can pay is not part of the answer; GetLevelUpPrice gives the cost.
bool PlayerGoalsEngine::IsLevelUpAvailable(const SportsPlayer& player) {
    const PlayerGoal* goal = GetPlayerGoal(player);
    return !HasReachedMaxLevel(player) && goal && goal->IsFinished();
}

int PlayerGoalsEngine::GetLevelUpPrice(const SportsPlayer& player) {
    if (!playerGoalGenericMetadatas) return 0;
    const auto& prices = playerGoalGenericMetadatas->TrainingPointsRequiredForLevelUp;
    const int level = GetPlayerCurrentLevel(player);
    // With prices {10, 25}, level 1 costs 25 and level 2 costs 0. The sign is tested before the
    // cast, which would turn a negative level into a huge index.
    return level >= 0 && static_cast<std::size_t>(level) < prices.size() ? prices[static_cast<std::size_t>(level)] : 0;
}

void PlayerGoalsEngine::LevelUpPlayer(SportsTeam& coachTeam, const SportsPlayer& player) {
    // The price is looked up by the current level, so it must be taken before the level rises. The
    // goal is drawn after the rise, so its target is scaled by the new level. At the maximum level
    // no goal is drawn and the finished one stays.
    coachTeam.AddTrainingPoints(-GetLevelUpPrice(player));
    PlayerGoalData& data = GetPlayerGoalData();
    ++data.MapPlayerIdAndlevel[player.Id];
    if (!HasReachedMaxLevel(player)) GenerateGoalForPlayer(data, player);
    SaveGoals();
}

void PlayerGoalsEngine::ResetCurrentGoal(SportsTeam& coachTeam, const SportsPlayer& player) {
    // The price is taken whatever the level, but a goal is redrawn only below the maximum, which
    // CanResetGoalPrice tells beforehand. The level does not change.
    coachTeam.AddTrainingPoints(-GetResetGoalPrice());
    if (!HasReachedMaxLevel(player)) GenerateGoalForPlayer(GetPlayerGoalData(), player);
    SaveGoals();
}

int PlayerGoalsEngine::GetResetGoalPrice() const {
    return playerGoalGenericMetadatas ? playerGoalGenericMetadatas->ResetGoalPrice : 0;
}

bool PlayerGoalsEngine::CanResetGoalPrice(const SportsPlayer& player) {
    return !HasReachedMaxLevel(player);
}

// Until the tuning is bound there is no maximum, so the answer is false for everyone.
bool PlayerGoalsEngine::HasReachedMaxLevel(const SportsPlayer& player) {
    return playerGoalGenericMetadatas && GetPlayerCurrentLevel(player) >= playerGoalGenericMetadatas->MaxLevel;
}

int PlayerGoalsEngine::GetMaxLevel() const {
    return playerGoalGenericMetadatas ? playerGoalGenericMetadatas->MaxLevel : 0;
}

PlayerGoalData PlayerGoalsEngine::ExportPlayerGoalData() {
    return GetPlayerGoalData();
}

void PlayerGoalsEngine::ImportGameSave(const PlayerGoalData& data) {
    // The record is a copy, so later changes do not reach the caller's data. References and goal
    // pointers taken from the former record end here.
    playerGoalData = std::make_shared<PlayerGoalData>(data);
    SaveGoals();
}

} // namespace xb
