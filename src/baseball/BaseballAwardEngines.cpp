/*
 * Keeps one set for the whole process, made at the first call; Reset empties that same object, so
 * references to it stay valid.
 */
#include "baseball/BaseballAwardEngines.h"

#include "franchise/IAwardPersonalities.h"
#include "franchise/IChallengeProgress.h"
#include "stadium/ISouvenirCollector.h"

namespace xb {

BaseballAwardEngines& BaseballAwardEngines::GetInstance() {
    static BaseballAwardEngines instance;
    return instance;
}

void BaseballAwardEngines::Reset() {
    GetInstance() = BaseballAwardEngines();
}

} // namespace xb
