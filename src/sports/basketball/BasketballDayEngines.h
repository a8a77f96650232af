#pragma once
// What one basketball day works with: the user's profile and team, the
// strings, the text engines, the analytics and the universities. Nothing here
// is owned; any engine may be absent, and a step whose engine is missing is
// left out.

#include <string>

namespace xb {

class IAnalyticsSender;
class INeverendingEngine;
class IPersonaEngine;
class IPostmanEngine;
class IQuilloEngine;
class IStringProvider;
class IUniversityRankings;
class PlayerProfile;

struct BasketballDayEngines {
    PlayerProfile* profile = nullptr;
    std::string userTeamId;
    const IStringProvider* strings = nullptr;
    IPersonaEngine* feed = nullptr;
    IQuilloEngine* magazine = nullptr;
    IPostmanEngine* mail = nullptr;
    INeverendingEngine* storyline = nullptr;
    IAnalyticsSender* analytics = nullptr;
    IUniversityRankings* universities = nullptr;
};

} // namespace xb
