/*
 * Holds one shared set, made on first use; Reset overwrites it in place, so references stay valid.
 */
#include "baseball/BaseballNewsEngines.h"

#include "franchise/IPlayerMemories.h"

namespace xb {

BaseballNewsEngines& BaseballNewsEngines::GetInstance() {
    static BaseballNewsEngines instance;
    return instance;
}

void BaseballNewsEngines::Reset() {
    GetInstance() = BaseballNewsEngines();
}

} // namespace xb
