/*
 * Fills the card from the season and the coach's team, and answers a tap with a toast of the day.
 * UpdateUi stores the day that OnStepClick names, so it has to run first.
 */
#include "ui/hub/NextStepsCard.h"

#include "sports/baseball/BaseballSeason.h"
#include "ui/framework/ColorUtils.h"
#include "ui/hub/HubTexts.h"

namespace xb {

NextStepsCard::NextStepsCard(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(NextStepsBackgroundOverlay, "NextStepsBackgroundOverlay");
    BindWidget(NextStepsTitle, "NextStepsTitle", WidgetKind::Text);
    BindWidget(NextStepsText, "NextStepsText", WidgetKind::Text);
    BindWidget(NextStepsCurrentDay, "NextStepsCurrentDay", WidgetKind::Text);
    ConnectClick("NextStepsButton", [this] { OnStepClick(); });
}

void NextStepsCard::UpdateUi(const BaseballSeason& season, const BaseballTeam& coachTeam) {
    if (NextStepsBackgroundOverlay)
        NextStepsBackgroundOverlay->setProperty("color", ColorUtils::ParseColor(coachTeam.Color));
    // A season day of 0 is told as 1. It is set before the step check, so without a next step the
    // toast still follows the season while the three texts stay as they were.
    CurrentDay = season.CurrentDay + 1;
    const auto step = SeasonHubRules::GetNextStep(season);
    if (!step) return;
    if (NextStepsTitle) NextStepsTitle->setProperty("text", HubString(*this, step->title));
    if (NextStepsText) NextStepsText->setProperty("text", HubString(*this, step->text));
    if (NextStepsCurrentDay) NextStepsCurrentDay->setProperty("text", HubString(*this, step->dayLine));
}

void NextStepsCard::OnStepClick() {
    Toast(GetString("next_step_current_day", {CurrentDay}));
}

} // namespace xb
