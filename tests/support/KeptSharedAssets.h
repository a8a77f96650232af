#pragma once
// A test that hands the process-wide engines packaged assets (the hub's word
// lists, the scouting tuning) puts back what they held. Both feed the shared
// generator: with word lists every commentary line draws, with the tuning's
// continents every generated player does, so a leftover would move the seeded
// results of every later test in the process.

#include "franchise/ScoutingEngine.h"
#include "model/ScoutingMetadata.h"
#include "state/DataContainer.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/ProceduralTextMetadata.h"

#include <memory>

namespace xb::test {

class KeptSharedAssets {
public:
    KeptSharedAssets()
        : texts(DataContainer::Instance().ProceduralTextEngine->GetProceduralTextMetadata()),
          scouting(ScoutingEngine::GetInstance().GetScoutingMetadata()) {}
    ~KeptSharedAssets() {
        DataContainer::Instance().ProceduralTextEngine->InitMetadata(texts);
        ScoutingEngine::GetInstance().InitMetadata(scouting);
    }
    KeptSharedAssets(const KeptSharedAssets&) = delete;
    KeptSharedAssets& operator=(const KeptSharedAssets&) = delete;

private:
    std::shared_ptr<const ProceduralTextMetadata> texts;
    std::shared_ptr<const ScoutingMetadata> scouting;
};

} // namespace xb::test
