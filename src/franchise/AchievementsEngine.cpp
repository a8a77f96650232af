/*
 * Records which achievements a save has unlocked and pays experience once a whole category is
 * complete. The unlocked ids are read from the slot on first need and changed in memory, while
 * each new one also joins a queue that is taken off one entry at a time for display. Init supplies
 * the catalogue, and the host must be set before anything reads or writes the slot.
 */
#include "franchise/AchievementsEngine.h"

#include "model/Logger.h"
#include "model/Season.h"
#include "model/SeasonConfig.h"
#include "store/IDataSaver.h"

#include <algorithm>

namespace xb {
AchievementsEngine::AchievementsEngine() = default;

AchievementsEngine::AchievementsEngine(IFranchiseHost& handed) : host(handed) {}

AchievementsEngine& AchievementsEngine::GetInstance() {
    static AchievementsEngine instance;
    return instance;
}

void AchievementsEngine::Init(std::shared_ptr<const ::xb::Achievements> achievements) {
    catalogue = std::move(achievements);
    unlocked.reset();
    ListAchievementsToUnlock.clear();
}

// A season without a config counts as an ordinary one.
bool AchievementsEngine::CanUnlockAchievementsInSave(const Season& season) {
    const auto& config = season.SeasonConfig;
    if (!config) return true;
    return config->ScenarioId.empty() && !config->IsMyFranchisePlayerMode && !config->IsModdedConfig &&
           config->CanPlayMpMode && !config->IsGodMode;
}

std::vector<std::string>& AchievementsEngine::Unlocked() {
    // The optional tells "not yet loaded" from "loaded and empty", so an empty slot is asked only
    // once. The returned reference dies when Init or RestartGame resets the cache.
    if (!unlocked) {
        const auto stored = host->Saver().Load<std::vector<std::string>>(PREFS_UNLOCKED_ACHIEVEMENTS);
        unlocked = stored ? *stored : std::vector<std::string>{};
    }
    return *unlocked;
}

const std::vector<std::string>& AchievementsEngine::GetListUnlockedAchievements() {
    return Unlocked();
}

bool AchievementsEngine::HasUnlockedAchievement(const std::string& achievementId) {
    const auto& ids = Unlocked();
    return std::find(ids.begin(), ids.end(), achievementId) != ids.end();
}

// Needs the catalogue, which the caller has checked. Gives 0 as soon as one entry of the category
// is still locked. The sum stays a float until the end, so two entries of 2.5 give 5, not 4.
int AchievementsEngine::CategoryXpIfComplete(AchievementCategory category) {
    float xp = 0;
    for (const auto& achievement : catalogue->ListAchievements) {
        if (achievement.Category != category) continue;
        if (!HasUnlockedAchievement(achievement.Id)) return 0;
        xp += achievement.Xp;
    }
    return static_cast<int>(xp);
}

bool AchievementsEngine::UnlockAchievement(const Season& season, int achievementIndex, bool save) {
    if (!catalogue || achievementIndex < 0 ||
        achievementIndex >= static_cast<int>(catalogue->ListAchievements.size())) {
        Logger::LogError("Refused to unlock achievement " + std::to_string(achievementIndex) +
                         ": the catalogue has no such entry");
        return false;
    }
    if (!CanUnlockAchievementsInSave(season)) return false;
    const Achievement& achievement = catalogue->ListAchievements[static_cast<std::size_t>(achievementIndex)];
    if (HasUnlockedAchievement(achievement.Id)) return false;
    Unlocked().push_back(achievement.Id);
    ListAchievementsToUnlock.push_back(achievement.Id);
    // The new id is already in the list, so the unlock that completes the category finds it whole;
    // the duplicate test above keeps later calls from paying again. A complete category worth 0
    // takes the other branch.
    if (const int xp = CategoryXpIfComplete(achievement.Category); xp > 0) {
        // The grant and the list that earned it reach the slot in one commit.
        auto& saver = host->Saver();
        saver.BeginSlotChanges();
        try {
            AddPlayerXp(xp);
            SaveAchievements();
            saver.CommitSlotChanges();
        } catch (...) {
            saver.AbandonSlotChanges();
            throw;
        }
    } else if (save) {
        SaveAchievements();
    }
    return true;
}

void AchievementsEngine::RestartGame() {
    unlocked.reset();
    ListAchievementsToUnlock.clear();
}

void AchievementsEngine::SaveAchievements() {
    host->Saver().Save(PREFS_UNLOCKED_ACHIEVEMENTS, std::make_shared<std::vector<std::string>>(Unlocked()));
}

int AchievementsEngine::GetPlayerXp() {
    const auto stored = host->Saver().Load<int>(PREFS_XP);
    return stored ? std::max(1, *stored) : 1;
}

// The first gain adds to the floor of 1, so 50 points make 51.
void AchievementsEngine::AddPlayerXp(int xp) {
    host->Saver().Save(PREFS_XP, std::make_shared<int>(GetPlayerXp() + xp));
}

const Achievement* AchievementsEngine::TakeNextToAnnounce() {
    if (ListAchievementsToUnlock.empty()) return nullptr;
    // Copied because the erase below destroys the queue's own string.
    const std::string id = ListAchievementsToUnlock.front();
    ListAchievementsToUnlock.erase(ListAchievementsToUnlock.begin());
    return catalogue ? catalogue->GetAchievementById(id) : nullptr;
}

} // namespace xb
