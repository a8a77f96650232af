/*
 * Records one finished saga game and reports what it did to the series. RecordGame works out the
 * new score, lets the progression advance, then tells a running series from a decided one by
 * whether the current map and level have moved. Only a won series goes on to GiveSagaReward, which
 * fills and saves the wallet.
 */
#include "online/saga/SagaSeries.h"

#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "model/SagaProgression.h"
#include "online/saga/EconomicsEngine.h"
#include "online/saga/MpSagaMaps.h"

namespace xb {

SagaGameOutcome SagaSeries::RecordGame(SagaProgression& progression, const MpSagaMap& map,
                                       const MpSagaMapLevel& level, bool isWin, EconomicsEngine& economics) {
    SagaGameOutcome outcome;
    // Taken before OnGamePlayed updates the progression: 3-2 with a win is reported as 4-2
    // whatever the counters hold afterwards.
    outcome.wins = progression.CurrentSeriesWins + (isWin ? 1 : 0);
    outcome.losses = progression.CurrentSeriesLoses + (isWin ? 0 : 1);
    progression.OnGamePlayed(isWin, level.IsBestofSeven(), map.IsLastLevel(level));
    if (progression.CurrentSagaMapId == map.Id && progression.CurrentSagaMapLevelId == level.Id) return outcome;
    if (outcome.wins <= outcome.losses) {
        outcome.series = SagaGameOutcome::Series::Lost;
        return outcome;
    }
    outcome.series = SagaGameOutcome::Series::Won;
    // A negative map id after the update marks the whole map as finished, which selects the boss's
    // reward.
    outcome.isMapCompleted = progression.CurrentSagaMapId < 0;
    outcome.reward = outcome.isMapCompleted ? map.BossReward : map.LevelReward;
    outcome.droppedItemId = GiveSagaReward(level, outcome.reward, economics);
    return outcome;
}

std::optional<std::string> SagaSeries::GiveSagaReward(const MpSagaMapLevel& level, std::int64_t reward,
                                                      EconomicsEngine& economics) {
    economics.AddCurrency(EconomicsEngine::SAGA_TOKENS, reward);
    std::optional<std::string> dropped;
    // The roll comes before the empty-list test, so a level with no items still uses up a random
    // number.
    if (level.CanDropReward && RandomExtension::RollD100() < level.ProbabilityToDropReward &&
        !level.ListItemsIdToDrop.empty()) {
        dropped = ListExtensions::Sample(level.ListItemsIdToDrop);
        economics.AddItemToWallet(*dropped);
    }
    economics.SaveWallet();
    return dropped;
}

} // namespace xb
