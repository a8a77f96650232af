/*
 * Keeps one shared set of engines, made on first use with only the chronicler attached. Reset
 * assigns a new set into that same object, so references from GetInstance stay valid while its
 * hold on the other engines is dropped.
 */
#include "baseball/BaseballDayEngines.h"

#include "careers/IFranchisePlayerCareer.h"
#include "franchise/IBaseballGamePersonalities.h"
#include "franchise/IFrontOfficeEvents.h"
#include "franchise/IPersonalityEvents.h"
#include "franchise/ISkillPointsEvents.h"
#include "state/IMinorTeamKeeper.h"
#include "text/ChroniclerEngine.h"

namespace xb {

BaseballDayEngines::BaseballDayEngines() : chronicles(&ChroniclerEngine::GetInstance()) {}

BaseballDayEngines& BaseballDayEngines::GetInstance() {
    static BaseballDayEngines instance;
    return instance;
}

void BaseballDayEngines::Reset() {
    GetInstance() = BaseballDayEngines();
}

} // namespace xb
