#include "sports/soccer/ScoutingSoccerTuning.h"

#include "model/JsonConverter.h"

namespace xb {

ScoutingMetadata ScoutingSoccerTuning::Load() {
    auto tuning = JsonConverter::FromResFile<ScoutingMetadata>(ScoutingMetadata::RESOURCE_PATH);
    // The reader appends to a list, so the soccer words replace the baseball ones.
    for (auto* phrases :
         {&tuning.ListRatingPitchingReports, &tuning.ListRatingContactReports, &tuning.ListRatingPowerReports,
          &tuning.ListRatingSpeedReports, &tuning.ListRatingDefenseReports})
        phrases->clear();
    JsonConverter::Populate(JsonConverter::Parse(JsonConverter::LoadResourceTextfile(RESOURCE_PATH)), tuning);
    return tuning;
}

} // namespace xb
