#pragma once
// The user's way through the saga maps of the online modes; kept with the
// device-wide profile so it outlives every save slot.

#include <cereal/types/map.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <map>
#include <vector>

namespace xb {

struct SagaProgression {
    std::int32_t CurrentSagaMapId = -1;
    std::int32_t CurrentSagaMapLevelId = -1;
    // Saga map id -> the stars won on each of its levels.
    std::map<std::int32_t, std::vector<std::int32_t>> MapSagaIdAndStars;
    std::int32_t CurrentSeriesWins = 0;
    std::int32_t CurrentSeriesLoses = 0;
    std::int32_t CurrentSagaMapProgression = 0;

    template <class Archive> void serialize(Archive& ar) {
        ar(CurrentSagaMapId, CurrentSagaMapLevelId, MapSagaIdAndStars, CurrentSeriesWins, CurrentSeriesLoses,
           CurrentSagaMapProgression);
    }
};

} // namespace xb
