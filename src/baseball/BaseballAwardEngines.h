#pragma once
// The feature engines of the save that the award votes tell about the user's
// awards, attached by the start-up once they exist. A step whose engine is not
// attached is skipped: no challenge progress, personality deed or souvenir.

#include <memory>

namespace xb {

class IAwardPersonalities;
class IChallengeProgress;
class ISouvenirCollector;

struct BaseballAwardEngines {
    static BaseballAwardEngines& GetInstance();
    // Back to a set with nothing attached.
    static void Reset();

    std::shared_ptr<IChallengeProgress> challenges;
    std::shared_ptr<IAwardPersonalities> personalities;
    std::shared_ptr<ISouvenirCollector> souvenirs;
};

} // namespace xb
