#pragma once
// The rules that carry a baseball player from season to season: the training
// tracks bought with the team's training points and their prices, the
// season-end fold of his statistics with growth and decline, and the
// retirement test on performance. (Prices, level-ups and the age-and-career
// retirement test are the players' own operations.)
//
// The players' virtual slots TrainPlayer(), GetNextTrainingLevelPrice(),
// UpdatePlayerAfterSeason and ShouldRetireBecauseOfPerformance run the rules
// below; callers use those slots.

#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"

namespace xb {

class BaseballPlayerProgression {
public:
    using TrainingType = BaseballPlayer::TrainingType;

    // One step of main training.
    static void TrainPlayer(BaseballPlayer& player);
    // One step of a track; defense only once, the other tracks up to 5.
    static void TrainPlayer(BaseballPlayer& player, TrainingType type);
    // A forced training (a reward) adds the points again and keeps the once unused.
    static void TrainDefense(BaseballPlayer& player, bool forceTraining);

    // Training points of the next main-training step.
    static int GetNextTrainingLevelPrice(const BaseballPlayer& player);
    static int GetNextTrainingLevelPrice(const BaseballPlayer& player, TrainingType type);
    static int GetDefenseTrainingPrice(const BaseballPlayer& player);
    static int GetChangePositionPrice(const BaseballPlayer& player);

    // The steps both kinds of player share; fromPreSeason folds the statistics
    // without ageing, growth or decline.
    static void UpdateSharedAfterSeason(BaseballPlayer& player, bool fromPreSeason);
    static void UpdatePlayerAfterSeason(BaseballBatter& batter, bool fromPreSeason);
    static void UpdatePlayerAfterSeason(BaseballPitcher& pitcher, bool fromPreSeason);

    // A player worth less than the minimum price retires, unless he is the
    // franchise player.
    static bool ShouldRetireBecauseOfPrice(const BaseballPlayer& player, int minimumPrice);
    // A pitcher retires when his career runs allowed per nine innings pass 5.5.
    static bool ShouldRetireBecauseOfRunsAllowed(const BaseballPitcher& pitcher);
};

} // namespace xb
