#pragma once
// The engines the controller reaches through an interface while their
// subsystems are not part of the build: the host attaches those it has, by
// name (every engine defaults to none), tests attach fakes, and a step whose
// engine is missing is skipped with a log line. The controller hands them to
// a game day through its context.

#include <memory>
#include <string>

namespace xb {

class ICareerEngines;
class IFranchiseEngines;
class IInternationalScouting;
class ISeasonDayEngine;
class ISeasonEndEngine;
class ISeasonLeaders;
class IStadiumEngine;

struct ControllerEngines {
    std::shared_ptr<ISeasonDayEngine> seasonDay{};
    std::shared_ptr<IStadiumEngine> stadium{};
    std::shared_ptr<ICareerEngines> careers{};
    std::shared_ptr<IFranchiseEngines> franchise{};
    std::shared_ptr<ISeasonEndEngine> seasonEnd{};
    // The statistics a finished season's history row is filled with.
    std::shared_ptr<ISeasonLeaders> leaders{};
    // The scouts abroad, who work the late days of the regular season.
    std::shared_ptr<IInternationalScouting> internationalScouting{};

    // A copy of what is attached, safe to take from any thread.
    static ControllerEngines Get();
    // Replaces every engine at once; an empty member detaches that engine.
    static void Attach(ControllerEngines engines);
    // The log line of a step left out because its engine is missing.
    static void LogSkipped(const std::string& step, const char* engine);
};

} // namespace xb
