// The season's daily draft-class upkeep, apart from the rest of the season's rules.

#include "franchise/IFranchiseEngines.h"
#include "model/Logger.h"
#include "model/Season.h"
#include "state/ControllerEngines.h"

namespace xb {

void Season::OnDraftProspectRevealed() {
    const auto franchise = ControllerEngines::Get().franchise;
    if (!franchise) {
        Logger::Log("The draft scouts are not stored: no franchise engine is attached");
        return;
    }
    franchise->SaveDraftScouts();
}

} // namespace xb
