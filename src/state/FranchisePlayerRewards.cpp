/*
 * Looks up the current sport's rules on each call, so callers must expect null.
 */
#include "state/FranchisePlayerRewards.h"

#include "careers/MyPlayerEngine.h"
#include "state/SportRegistry.h"

namespace xb {

IFranchisePlayerRewards* FranchisePlayerRewards() {
    return CurrentSportRules().franchisePlayerEventRewards ? &MyPlayerEngine::GetInstance() : nullptr;
}

} // namespace xb
