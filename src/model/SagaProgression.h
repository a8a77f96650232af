#pragma once
// The user's way through the saga maps of the online modes; kept with the
// device-wide profile so it outlives every save slot.

#include <cereal/types/map.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace xb {

struct SagaProgression {
    std::int32_t CurrentSagaMapId = -1;
    std::int32_t CurrentSagaMapLevelId = -1;
    // Saga map id -> the stars won on each of its levels.
    std::map<std::int32_t, std::vector<std::int32_t>> MapSagaIdAndStars;
    std::int32_t CurrentSeriesWins = 0;
    std::int32_t CurrentSeriesLoses = 0;
    // The highest map id the user may start; never lowered.
    std::int32_t CurrentSagaMapProgression = 0;

    // A run on the map, from its first level; series and stars as they were.
    void StartMap(std::int32_t mapId);
    // One game of the current level's series. A lost series ends the run; a
    // won one keeps the best stars of the level and moves on, or, on the last
    // level, completes the map and unlocks the next.
    void OnGamePlayed(bool isWin, bool isBestofSeven, bool isLastLevel);
    void ResetSeries();
    // The sum of the map's stars (levels never won count 0).
    std::int32_t GetMapStars(std::int32_t mapId) const;
    std::string ToString() const;

    template <class Archive> void serialize(Archive& ar) {
        ar(CurrentSagaMapId, CurrentSagaMapLevelId, MapSagaIdAndStars, CurrentSeriesWins, CurrentSeriesLoses,
           CurrentSagaMapProgression);
    }
};

} // namespace xb
