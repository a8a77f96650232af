#pragma once
// The scouting tuning of a soccer game: the shared tuning with the report
// phrases worded for soccer. A soccer report reads the baseball phrase lists
// by their place in the text (the pitching list grades goalkeeping, contact
// finishing, power passing, speed technique), so only their words change.

#include "model/ScoutingMetadata.h"

namespace xb {

class ScoutingSoccerTuning {
public:
    static constexpr const char* RESOURCE_PATH = "Data/Soccer/ScoutingMetadata";

    // Throws as the packaged tuning's reader does for a malformed file.
    static ScoutingMetadata Load();
};

} // namespace xb
