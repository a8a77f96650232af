/*
 * The one set lives in a function's static; Reset overwrites its contents in place and so gives up
 * its share in each engine.
 */
#include "baseball/BaseballContractEngines.h"

#include "franchise/IContractPersonalities.h"
#include "franchise/IPlayerTraits.h"
#include "stadium/ISouvenirs.h"

namespace xb {

BaseballContractEngines& BaseballContractEngines::GetInstance() {
    static BaseballContractEngines instance;
    return instance;
}

void BaseballContractEngines::Reset() {
    GetInstance() = BaseballContractEngines();
}

} // namespace xb
