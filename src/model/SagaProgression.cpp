/*
 * Tracks a saga run: the current map and level, the series being played and the best stars per
 * level. StartMap opens a map, and OnGamePlayed then counts games until the series is won or lost.
 * An id of -1 means no map is under way.
 */
#include "model/SagaProgression.h"

#include "model/StringExtensions.h"

#include <algorithm>
#include <numeric>

namespace xb {

void SagaProgression::StartMap(std::int32_t mapId) {
    CurrentSagaMapId = mapId;
    CurrentSagaMapLevelId = 0;
}

void SagaProgression::ResetSeries() {
    CurrentSeriesWins = 0;
    CurrentSeriesLoses = 0;
}

void SagaProgression::OnGamePlayed(bool isWin, bool isBestofSeven, bool isLastLevel) {
    if (isWin)
        ++CurrentSeriesWins;
    else
        ++CurrentSeriesLoses;
    const std::int32_t need = isBestofSeven ? 4 : 3;
    // A lost series ends the whole map run, but stars and progression stay.
    if (CurrentSeriesLoses >= need) {
        CurrentSagaMapId = -1;
        CurrentSagaMapLevelId = -1;
        ResetSeries();
        return;
    }
    if (CurrentSeriesWins < need) return;
    // The winning margin gives one to three stars: 4-2 earns two, 4-0 is capped at three.
    const std::int32_t stars = std::min(CurrentSeriesWins - CurrentSeriesLoses, 3);
    auto& mapStars = MapSagaIdAndStars[CurrentSagaMapId];
    // Padded up to the level itself, so a level's stars always land at its own
    // index even when an earlier one has no entry yet.
    const auto level = static_cast<std::size_t>(std::max(CurrentSagaMapLevelId, 0));
    if (mapStars.size() <= level) mapStars.resize(level + 1, 0);
    // Replaying a level can only raise its stars.
    mapStars[level] = std::max(mapStars[level], stars);
    if (isLastLevel) {
        // Must read the map id before it is cleared; the maximum keeps a replayed early map from
        // lowering the progression.
        CurrentSagaMapProgression = std::max(CurrentSagaMapId + 1, CurrentSagaMapProgression);
        CurrentSagaMapId = -1;
        CurrentSagaMapLevelId = -1;
    } else {
        ++CurrentSagaMapLevelId;
    }
    ResetSeries();
}

std::int32_t SagaProgression::GetMapStars(std::int32_t mapId) const {
    // Uses find so that asking about an unplayed map adds no entry.
    const auto found = MapSagaIdAndStars.find(mapId);
    if (found == MapSagaIdAndStars.end()) return 0;
    return std::accumulate(found->second.begin(), found->second.end(), 0);
}

std::string SagaProgression::ToString() const {
    return StringExtensions::Format("Current map: {0} and level {1} with progression {2}", CurrentSagaMapId,
                                    CurrentSagaMapLevelId, CurrentSagaMapProgression);
}

} // namespace xb
