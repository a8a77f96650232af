#pragma once
// The packaged first-steps tutorial, "Data/Shell/tutorial": numbered steps,
// each a message (a string key resolved on loading) with an icon, completed
// by reaching a screen or by an action a screen reports.

#include "model/GlobalPlayerProfile.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class IStringProvider;

struct TutorialStep {
    enum class ConditionType : int { Screen = 0, SwitchPlayers = 1, Training = 2, Strategies = 3 };

    int Id = 0;
    std::string DebugTitle;
    // With procedural tokens, "COACH" and "PLAYER".
    std::string Text;
    // An icon name of the interface, empty for the default one.
    std::string Icon;
    std::string IconColor = "#FFFFFF";
    std::string ObjectToEnable;
    bool IsEndOfTutorial = false;
    ConditionType Condition = ConditionType::Screen;
    std::string ConditionScreenName;
};

class TutorialSteps {
public:
    static constexpr const char* RESOURCE = "Data/Shell/tutorial";

    // Throws std::runtime_error naming what is wrong with the file.
    static std::shared_ptr<const TutorialSteps> Load(const IStringProvider& strings);
    static std::shared_ptr<const TutorialSteps> Packaged();

    // The step of the profile's CurrentTutorialStep, or null.
    const TutorialStep* GetCurrentStep(const GlobalPlayerProfile& profile) const;

    std::string Label;
    std::string DefaultIcon;
    std::string ConclusionText;
    std::vector<TutorialStep> ListSteps;
};

} // namespace xb
