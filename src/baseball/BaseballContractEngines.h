#pragma once
// The feature engines of the save that contract decisions and retirements
// report to, attached by the start-up once they exist. A step whose engine is
// not attached is skipped: no personality, trait or souvenir effect. The
// user's farm team is the one of BaseballDayEngines.

#include <memory>

namespace xb {

class IContractPersonalities;
class IPlayerTraits;
class ISouvenirs;

struct BaseballContractEngines {
    static BaseballContractEngines& GetInstance();
    // Back to a new set with nothing attached.
    static void Reset();

    std::shared_ptr<IContractPersonalities> personalities;
    std::shared_ptr<IPlayerTraits> traits;
    std::shared_ptr<ISouvenirs> souvenirs;
};

} // namespace xb
