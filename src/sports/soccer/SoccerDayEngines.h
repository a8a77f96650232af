#pragma once
// What one soccer day works with: the user's profile and club, the strings,
// the text engines, the analytics and the engines of the day's side work.
// Nothing here is owned; any engine may be absent, and a step whose engine
// is missing is left out.

#include <string>

namespace xb {

class IAnalyticsSender;
class IDifficultyDirector;
class IFranchisePlayerCareer;
class IInternationalScouting;
class INeverendingEngine;
class IPersonaEngine;
class IPostmanEngine;
class IQuilloEngine;
class IStringProvider;
class IUniversityRankings;
class PlayerProfile;
class SoccerDayEvents;

struct SoccerDayEngines {
    PlayerProfile* profile = nullptr;
    std::string userTeamId;
    const IStringProvider* strings = nullptr;
    IPersonaEngine* feed = nullptr;
    IQuilloEngine* magazine = nullptr;
    IPostmanEngine* mail = nullptr;
    INeverendingEngine* storyline = nullptr;
    IAnalyticsSender* analytics = nullptr;
    IUniversityRankings* universities = nullptr;
    // Read only when the save uses the dynamic difficulty.
    IDifficultyDirector* difficulty = nullptr;
    // Read only in the franchise-player mode.
    IFranchisePlayerCareer* career = nullptr;
    IInternationalScouting* scouting = nullptr;
    SoccerDayEvents* events = nullptr;
};

} // namespace xb
