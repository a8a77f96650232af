/*
 * Loads the tutorial's steps from JSON, with texts already resolved, and finds the one a player
 * profile has reached. The profile holds just a step number; the steps themselves are shared and
 * constant.
 */
#include "ui/shell/TutorialSteps.h"

#include "ui/framework/TranslationService.h"
#include "ui/shell/ShellData.h"

#include <stdexcept>

namespace xb {

std::shared_ptr<const TutorialSteps> TutorialSteps::Load(const IStringProvider& strings) {
    const nlohmann::json document = ShellData::Read(RESOURCE);
    auto tutorial = std::make_shared<TutorialSteps>();
    tutorial->Label = ShellData::Translated(document, "Label", strings);
    tutorial->DefaultIcon = ShellData::Text(document, "DefaultIcon");
    tutorial->ConclusionText = ShellData::Translated(document, "ConclusionText", strings);
    const auto steps = document.find("ListSteps");
    // The list must exist and be an array, though an empty array passes.
    if (steps == document.end() || !steps->is_array()) throw std::runtime_error("The tutorial has no steps");
    for (const auto& entry : *steps) {
        TutorialStep step;
        // Read before the condition, so that the error below can name the step.
        step.Id = ShellData::Int(entry, "Id");
        step.DebugTitle = ShellData::Text(entry, "DebugTitle");
        step.Text = ShellData::Translated(entry, "Text", strings);
        step.Icon = ShellData::Text(entry, "Icon");
        if (const std::string color = ShellData::Text(entry, "IconColor"); !color.empty()) step.IconColor = color;
        step.ObjectToEnable = ShellData::Text(entry, "ObjectToEnable");
        step.IsEndOfTutorial = ShellData::Bool(entry, "IsEndOfTutorial", false);
        const int condition = ShellData::Int(entry, "Condition");
        // The check relies on the enum running without gaps from 0 to Strategies, its last value:
        // 3 passes, 4 throws. A condition added after Strategies needs this bound moved. A missing
        // field reads as 0, Screen.
        if (condition < 0 || condition > static_cast<int>(TutorialStep::ConditionType::Strategies))
            throw std::runtime_error("The tutorial step " + std::to_string(step.Id) + " has no such condition");
        step.Condition = static_cast<TutorialStep::ConditionType>(condition);
        step.ConditionScreenName = ShellData::Text(entry, "ConditionScreenName");
        tutorial->ListSteps.push_back(std::move(step));
    }
    return tutorial;
}

std::shared_ptr<const TutorialSteps> TutorialSteps::Packaged() {
    // The texts are those the TranslationService gave at the first successful load; later calls
    // return the same object.
    static const std::shared_ptr<const TutorialSteps> tutorial = Load(*TranslationService::Instance());
    return tutorial;
}

// The number is compared with each Id, not used as an index, so Ids may have gaps. With duplicates
// the first in file order wins. TutorialView takes null to mean that no step is left to show.
const TutorialStep* TutorialSteps::GetCurrentStep(const GlobalPlayerProfile& profile) const {
    for (const TutorialStep& step : ListSteps)
        if (step.Id == profile.CurrentTutorialStep) return &step;
    return nullptr;
}

} // namespace xb
