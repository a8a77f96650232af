#pragma once
// What one football game day works with, gathered once where the day ends:
// the season, the user's profile and team id, the analytics and the engines
// the day may call. Nothing here is owned. Any engine may be absent; a step
// whose engine is missing is left out.

#include <string>

namespace xb {

class FootballSeason;
class IAnalyticsSender;
class IDifficultyDirector;
class IFranchisePlayerCareer;
class IMinorTeamKeeper;
class INeverendingEngine;
class IPersonaEngine;
class IPostmanEngine;
class IQuilloEngine;
class ISkillPointsEvents;
class IStringProvider;
class PlayerProfile;

struct FootballDay {
    FootballSeason& season;
    PlayerProfile* profile = nullptr;
    std::string userTeamId;
    IAnalyticsSender* analytics = nullptr;
    const IStringProvider* strings = nullptr;

    IPostmanEngine* mail = nullptr;
    IPersonaEngine* feed = nullptr;
    IQuilloEngine* magazine = nullptr;
    INeverendingEngine* storyline = nullptr;

    IMinorTeamKeeper* minorTeams = nullptr;
    ISkillPointsEvents* skillPoints = nullptr;
    IDifficultyDirector* difficultyDirector = nullptr;
    IFranchisePlayerCareer* franchisePlayer = nullptr;
};

} // namespace xb
