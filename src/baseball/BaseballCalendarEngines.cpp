/*
 * Holds one shared set, created on first use; Reset assigns an empty set over it, which lets go of
 * the engines while earlier references still reach the live set.
 */
#include "baseball/BaseballCalendarEngines.h"

#include "baseball/IPlayerCatalogue.h"
#include "careers/IUniversityRankings.h"
#include "franchise/IDifficultyDirector.h"
#include "franchise/IInternationalScouting.h"
#include "franchise/ISeasonStartPersonalities.h"

namespace xb {

BaseballCalendarEngines& BaseballCalendarEngines::GetInstance() {
    static BaseballCalendarEngines instance;
    return instance;
}

void BaseballCalendarEngines::Reset() {
    GetInstance() = BaseballCalendarEngines();
}

} // namespace xb
