/*
 * Lets the user edit three strategy indices of CoachTeam through spinners. The owner sets
 * CoachTeam before Show, which opens the sheet and loads the lists and current values through
 * UpdateUi. Nothing is written to the team until OnValidateClick reads the spinners back, saves
 * the season if ShouldSave is set, closes the sheet and emits Validated.
 */
#include "ui/office/CoachingStyleSheet.h"

#include "model/Logger.h"
#include "sports/baseball/BaseballTeam.h"
#include "ui/framework/IGameSession.h"
#include "ui/framework/UiEnvironment.h"

#include <QQuickItem>
#include <QStringList>

namespace xb {
namespace {

void Select(QQuickItem* spinner, int index) {
    if (spinner) spinner->setProperty("selectedIndex", index);
}

// The chosen entry, or `current` while the list has none chosen.
int Selected(QQuickItem* spinner, int current) {
    // A missing spinner gives index -1 and count 0, so the range test fails and the current value
    // is kept. With three options, index 2 is accepted and 3 falls back to `current`.
    const int index = spinner ? spinner->property("selectedIndex").toInt() : -1;
    const int count = spinner ? static_cast<int>(spinner->property("options").toStringList().size()) : 0;
    return index >= 0 && index < count ? index : current;
}

} // namespace

CoachingStyleSheet::CoachingStyleSheet(QQuickItem* root, QObject* parent) : GameBottomSheet(root, parent) {
    BindWidget(CoachingStyleLabel, "CoachingStyleLabel", WidgetKind::Text);
    BindWidget(StealStrategyLabel, "StealStrategyLabel", WidgetKind::Text);
    BindWidget(PitchingStrategyLabel, "PitchingStrategyLabel", WidgetKind::Text);
    BindWidget(CoachingStyleSpinner, "CoachingStyleSpinner");
    BindWidget(StealStrategySpinner, "StealStrategySpinner");
    BindWidget(PitchingStrategySpinner, "PitchingStrategySpinner");
    // The isValid test separates a layout that lacks the property from one that sets it to false.
    // Without it a missing property would convert to false and turn saving off.
    if (root && root->property("shouldSave").isValid()) ShouldSave = root->property("shouldSave").toBool();
    ConnectClick("ValidateCoachingStyleButton", [this] { OnValidateClick(); });
}

void CoachingStyleSheet::Show() {
    GameBottomSheet::Show();
    UpdateUi();
    SendEvent("EVENT_COACHING_STRATEGY_CHANGE");
}

void CoachingStyleSheet::UpdateUi() {
    if (!CoachTeam) return;
    // Each list is filled before its index is set, so that the index refers to the new options.
    SetSpinnerData(CoachingStyleSpinner, "coaching_styles");
    Select(CoachingStyleSpinner, CoachTeam->CoachingStyle);
    SetSpinnerData(StealStrategySpinner, "steal_strategies");
    Select(StealStrategySpinner, CoachTeam->stealStrategy);
    SetSpinnerData(PitchingStrategySpinner, "pitching_strategies");
    Select(PitchingStrategySpinner, CoachTeam->pitchingStrategy);
}

void CoachingStyleSheet::SetSpinnerData(QQuickItem* spinner, const std::string& arrayResKey) {
    if (!spinner) return;
    QStringList options;
    for (const std::string& entry : GetStringArray(arrayResKey))
        options << QString::fromStdString(entry);
    spinner->setProperty("options", options);
}

void CoachingStyleSheet::OnValidateClick() {
    if (!CoachTeam) return;
    CoachTeam->CoachingStyle = Selected(CoachingStyleSpinner, CoachTeam->CoachingStyle);
    CoachTeam->stealStrategy = Selected(StealStrategySpinner, CoachTeam->stealStrategy);
    CoachTeam->pitchingStrategy = Selected(PitchingStrategySpinner, CoachTeam->pitchingStrategy);
    if (ShouldSave) {
        // A failed save is only logged: the team keeps the new values in memory, the sheet still
        // closes and Validated is still emitted.
        try {
            if (const auto& session = UiEnvironment::Instance().GameSession()) session->SaveSeason(false);
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
    }
    SendEvent("EVENT_COACHING_STRATEGY_CHANGE_VALIDATE");
    Hide(true);
    emit Validated();
}

} // namespace xb
