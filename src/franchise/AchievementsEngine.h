#pragma once
// Which achievements the user has unlocked in the current save, the experience
// earned by completing a whole category, and the queue of fresh unlocks the
// season hub announces one by one.

#include "franchise/IFranchiseHost.h"
#include "model/Achievements.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class Season;

class AchievementsEngine {
public:
    static constexpr const char* PREFS_UNLOCKED_ACHIEVEMENTS = "PREFS_UNLOCKED_ACHIEVEMENTS";
    static constexpr const char* PREFS_XP = "PREFS_XP";

    static AchievementsEngine& GetInstance();
    // One made aside (a test) is handed its host; the kept one gets the game's when the hub is made.
    explicit AchievementsEngine(IFranchiseHost& handed);
    void SetHost(IFranchiseHost& handed) { host.Set(handed); }

    // Binds the catalogue, drops the cached unlocked list and empties the queue.
    void Init(std::shared_ptr<const ::xb::Achievements> achievements);
    // None before Init.
    const std::shared_ptr<const ::xb::Achievements>& GetAchievements() const { return catalogue; }

    // Scenario, franchise-player, modded, offline-only and god-mode saves unlock nothing.
    static bool CanUnlockAchievementsInSave(const Season& season);
    // Loaded from the current slot on first use; empty when nothing is stored.
    const std::vector<std::string>& GetListUnlockedAchievements();
    bool HasUnlockedAchievement(const std::string& achievementId);
    // True only when newly unlocked. Completing a category pays its experience
    // and stores the unlocked list with it, whatever `save` says, so a reload
    // can never pay that category twice. An index outside the catalogue (or no
    // catalogue) is refused with a logged error and gives false.
    bool UnlockAchievement(const Season& season, int achievementIndex, bool save);
    void SaveAchievements();
    // Forgets the slot's unlocked list and the queue, so the next read loads the current slot.
    void RestartGame();

    // 1 in a save that never earned any, never below 1.
    int GetPlayerXp();
    void AddPlayerXp(int xp);

    // Ids unlocked since Init and not yet announced, oldest first.
    std::vector<std::string> ListAchievementsToUnlock;
    // Takes the oldest unannounced unlock off the queue; null when none is left
    // or its id is no longer in the catalogue.
    const Achievement* TakeNextToAnnounce();

private:
    AchievementsEngine();

    FranchiseHostSlot host;
    std::vector<std::string>& Unlocked();
    int CategoryXpIfComplete(AchievementCategory category);

    std::shared_ptr<const ::xb::Achievements> catalogue;
    std::optional<std::vector<std::string>> unlocked;
};

} // namespace xb
