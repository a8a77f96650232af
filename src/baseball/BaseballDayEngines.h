#pragma once
// The feature engines of the save that the day's games report to, attached by
// the start-up once they exist. A step whose engine is not attached is skipped:
// no personality, coach, skill-point, farm-team or franchise-player effect.
// The save's chronicle is attached from the start, since it always exists.

#include <memory>

namespace xb {

class IBaseballGamePersonalities;
class IChronicleRecorder;
class IFranchisePlayerCareer;
class IFrontOfficeEvents;
class IMinorTeamKeeper;
class IPersonalityEvents;
class ISkillPointsEvents;

struct BaseballDayEngines {
    static BaseballDayEngines& GetInstance();
    // Back to a new set: only the chronicle attached.
    static void Reset();

    BaseballDayEngines();

    // The notable events of every simulated game; not owned.
    IChronicleRecorder* chronicles;
    // The deeds of the user's players during a game.
    std::shared_ptr<IPersonalityEvents> gamePersonalities;
    // The user's finished games.
    std::shared_ptr<IBaseballGamePersonalities> personalities;
    std::shared_ptr<IFrontOfficeEvents> frontOffice;
    std::shared_ptr<ISkillPointsEvents> skillPoints;
    std::shared_ptr<IMinorTeamKeeper> minorTeams;
    std::shared_ptr<IFranchisePlayerCareer> franchisePlayer;
};

} // namespace xb
