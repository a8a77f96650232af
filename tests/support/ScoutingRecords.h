#pragma once
// The six scouting records as the engine holds them, encoded as the store
// writes them, so a reload can be compared record by record.

#include "franchise/ScoutingEngine.h"
#include "sports/baseball/BaseballScoutedProspects.h"
#include "store/RecordCodec.h"

#include <memory>
#include <string>
#include <vector>

namespace xb::test {

inline std::vector<std::string> EncodedScoutingRecords(ScoutingEngine& engine) {
    engine.LoadProspects();
    return {
        RecordCodec::Encode(std::make_shared<ScoutingEngine::ScoutList>(engine.GetListScouts())),
        RecordCodec::Encode(std::make_shared<ScoutingEngine::ReportList>(engine.GetListScoutingReports())),
        RecordCodec::Encode(engine.GetDraftScouts()),
        RecordCodec::Encode(BaseballScoutedProspects::Of(engine).Batters()),
        RecordCodec::Encode(BaseballScoutedProspects::Of(engine).Pitchers()),
        RecordCodec::Encode(engine.ListScoutedPlayers())};
}

} // namespace xb::test
