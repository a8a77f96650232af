/*
 * Moves one population's need for events through games, events and season ends. Games first use up
 * a grace period and then lower the need, an event restores both, and a season end resets them and
 * draws new food trends.
 */
#include "stadium/StadiumPopulationData.h"

#include "model/RandomExtension.h"
#include "stadium/StadiumData.h"
#include "stadium/StadiumEngine.h"

#include <algorithm>

namespace xb {
namespace {

// Null without a catalogue or for an unknown id; the game and event steps then leave the
// population unchanged.
const StadiumPopulationMetadata* FindMetadata(std::int32_t id) {
    const auto& data = StadiumEngine::GetInstance().StadiumData;
    return data ? data->GetPopulationMetaById(id) : nullptr;
}

StadiumFood::FoodCategory RandomTrendCategory() {
    return static_cast<StadiumFood::FoodCategory>(
        RandomExtension::NextInt(0, StadiumFood::LAST_TREND_CATEGORY));
}

} // namespace

void StadiumPopulationData::OnGamePlayed() {
    const auto* metadata = FindMetadata(PopulationMetaId);
    if (!metadata) return;
    // With a count of 2, two games only use up the grace and the third is the first to lower the
    // need. The floor is zero: a need of 5 with a decrease of 8 becomes 0.
    if (DaysBeforeEventNeedDecay > 0)
        --DaysBeforeEventNeedDecay;
    else
        EventNeed = std::max(0, EventNeed - metadata->EventNeedDecreasePerDay);
}

void StadiumPopulationData::OnEventEnded() {
    const auto* metadata = FindMetadata(PopulationMetaId);
    if (!metadata) return;
    EventNeed = FRESH_EVENT_NEED;
    DaysBeforeEventNeedDecay = metadata->DaysBeforeEventNeedLapses;
}

void StadiumPopulationData::OnSeasonEnded() {
    EventNeed = SEASON_START_EVENT_NEED;
    DaysBeforeEventNeedDecay = SEASON_START_DAYS_BEFORE_DECAY;
    TrendyFood = RandomTrendCategory();
    // Drawn independently of the trendy food, so both can land on the same category.
    UntrendyFood = RandomTrendCategory();
}

} // namespace xb
