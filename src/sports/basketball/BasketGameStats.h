#pragma once
// One basketball player's line of one game. During the game its shot bonus
// and assist bonus also steer his next shots. A street game counts a basket
// one point less: 2 for a three, 1 for any other.

#include <cstdint>

namespace xb {

class BasketGameStats {
public:
    void IncreaseTwoPointsFGAttempts() { ++twoPointsFGAttempts; }
    void increaseTwoPointsFGMade() { ++twoPointsFGMade; }
    void IncreaseThreePointsFGAttempts() { ++threePointsFGAttempts; }
    void IncreaseThreePointsFGMade() { ++threePointsFGMade; }
    void IncreaseOffensiveRebounds() { ++offensiveRebounds; }
    void IncreaseDefensiveRebounds() { ++defensiveRebounds; }
    void IncreaseTurnovers() { ++turnovers; }
    void IncreaseFouls() { ++fouls; }
    void IncreaseFreeThrowsAttempts() { ++freeThrowsAttempts; }
    void IncreaseFreeThrowsMade() { ++freeThrowsMade; }
    void IncreaseBlocks() { ++blocks; }
    void IncreaseGameSuccess() { ++GameSuccess; }
    // A steal also readies the stealer's next shot.
    void IncreaseSteals() {
        ++steals;
        ShotBonus += STEAL_SHOT_BONUS;
    }
    // Each assist makes the next one worth more to the shooter.
    void IncreaseAssists() {
        ++assists;
        ++ShotAssistBonus;
    }
    // Never below 0; lowered without a test, which the passer's varying bonus would mispredict.
    void OnShotAssistFailed() { ShotAssistBonus -= ShotAssistBonus > 0; }

    // 2 and 3 a basket whatever the game's scoring options.
    int PointsMade() const {
        return IsBlacktopMode ? twoPointsFGMade + 2 * threePointsFGMade
                              : 2 * twoPointsFGMade + 3 * threePointsFGMade + freeThrowsMade;
    }
    int ReboundsMade() const { return offensiveRebounds + defensiveRebounds; }
    int GetFieldGoals() const { return twoPointsFGMade + threePointsFGMade; }
    int GetFieldGoalsAttempts() const { return twoPointsFGAttempts + threePointsFGAttempts; }
    // 0 without attempts.
    float GetFieldGoalPercentage() const {
        const int attempts = GetFieldGoalsAttempts();
        return attempts == 0 ? 0.0f : static_cast<float>(GetFieldGoals()) / static_cast<float>(attempts);
    }
    // A steal and a turnover that cancel out leave a player unplayed.
    bool HasPlayed() const {
        return GameSuccess != 0 || freeThrowsAttempts > 0 || ReboundsMade() > 0 || PointsMade() >= 1 ||
               assists >= 1 || blocks > 0;
    }

    bool IsStarter = false;
    std::int32_t twoPointsFGAttempts = 0;
    std::int32_t twoPointsFGMade = 0;
    std::int32_t threePointsFGAttempts = 0;
    std::int32_t threePointsFGMade = 0;
    std::int32_t offensiveRebounds = 0;
    std::int32_t defensiveRebounds = 0;
    std::int32_t steals = 0;
    std::int32_t turnovers = 0;
    std::int32_t fouls = 0;
    std::int32_t freeThrowsAttempts = 0;
    std::int32_t freeThrowsMade = 0;
    std::int32_t assists = 0;
    std::int32_t blocks = 0;
    std::int32_t GameSuccess = 0;
    // Percentage points added to the player's next shot, used up by it.
    std::int32_t ShotBonus = 0;
    // Percentage points this player gives to a shot he assists.
    std::int32_t ShotAssistBonus = 1;
    bool IsBlacktopMode = false;

    template <class Archive> void serialize(Archive& ar) {
        ar(IsStarter, twoPointsFGAttempts, twoPointsFGMade, threePointsFGAttempts, threePointsFGMade,
           offensiveRebounds, defensiveRebounds, steals, turnovers, fouls, freeThrowsAttempts, freeThrowsMade,
           assists, blocks, GameSuccess, ShotBonus, ShotAssistBonus, IsBlacktopMode);
    }

private:
    static constexpr int STEAL_SHOT_BONUS = 10;
};

} // namespace xb
