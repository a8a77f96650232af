/*
 * Lets the user choose between pitcher and a batter's position, and keeps the choice in
 * ChosenPosition. The batter button only reveals the position buttons; a position click, or the
 * pitcher button, sets the choice and enables validation. Each handler ends by rewriting the hint
 * from ChosenPosition, so the choice must be stored before that call.
 */
#include "ui/prodigy/ProdigyCreatePositionStep.h"

#include "careers/ProdigyCharacter.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ItemProperties.h"

namespace xb {
namespace {

void FadeTo(QQuickItem* canvas, double opacity) {
    if (canvas)
        AnimationUtils::Tween(canvas, "opacity", opacity, AnimationUtils::MEDIUM_ANIMATION_TIME_MS,
                              AnimationUtils::GetShowEase());
}

} // namespace

ProdigyCreatePositionStep::ProdigyCreatePositionStep(QQuickItem* root, QObject* parent)
    : VelkornComponent(root, parent) {
    BindWidget(BatterButton, "BatterButton");
    BindWidget(PitcherButton, "PitcherButton");
    BindWidget(BatterPositions, "BatterPositions");
    BindWidget(PickedPositionHint, "PickedPositionHint", WidgetKind::Text);
    BindWidget(ValidateButton, "PositionValidateButton");
    for (std::size_t i = 0; i < POSITIONS.size(); ++i) {
        const std::string name = std::string("PositionButton_") + POSITIONS[i];
        BindWidget(PositionButtons[i], name.c_str());
        // The index is captured by value, so each button reports its own place in POSITIONS.
        ConnectClick(name.c_str(), [this, i] { OnBatterPositionClick(static_cast<int>(i)); });
    }
    ConnectClick("BatterButton", [this] { OnBatterClick(); });
    ConnectClick("PitcherButton", [this] { OnPitcherClick(); });
    UpdatePickedPositionMessage();
}

void ProdigyCreatePositionStep::EnableCanvas(QQuickItem* canvas) {
    if (!canvas) return;
    // Made visible before the fade, since an invisible item would not show its opacity rising.
    canvas->setVisible(true);
    FadeTo(canvas, 1);
}

void ProdigyCreatePositionStep::DisableCanvas(QQuickItem* canvas) {
    // Dims the item without hiding it, so it stays on screen as the option not taken.
    FadeTo(canvas, DISABLED_OPACITY);
}

void ProdigyCreatePositionStep::OnBatterClick() {
    if (BatterPositions) {
        // Starts from fully transparent so that the panel fades in even if its opacity was already
        // 1.
        BatterPositions->setOpacity(0);
        EnableCanvas(BatterPositions);
    }
    DisableCanvas(PitcherButton);
    EnableCanvas(BatterButton);
    // No single position is singled out at this stage, so all of them are brought back to full
    // opacity, undoing any dimming from an earlier position click.
    for (const auto& button : PositionButtons)
        EnableCanvas(button);
    UpdatePickedPositionMessage();
}

void ProdigyCreatePositionStep::OnPitcherClick() {
    ChosenPosition = ProdigyCharacter::PITCHER_POSITION;
    if (BatterPositions) AnimationUtils::FadeOut(BatterPositions);
    DisableCanvas(BatterButton);
    EnableCanvas(PitcherButton);
    if (ValidateButton) ValidateButton->setProperty("enabled", true);
    UpdatePickedPositionMessage();
}

void ProdigyCreatePositionStep::OnBatterPositionClick(int index) {
    if (index < 0 || index >= static_cast<int>(POSITIONS.size())) return;
    ChosenPosition = POSITIONS[static_cast<std::size_t>(index)];
    // Lights the clicked position and dims the others: index 2 leaves only PositionButtons[2] at
    // full opacity.
    for (std::size_t i = 0; i < PositionButtons.size(); ++i)
        if (static_cast<int>(i) == index)
            EnableCanvas(PositionButtons[i]);
        else
            DisableCanvas(PositionButtons[i]);
    if (ValidateButton) ValidateButton->setProperty("enabled", true);
    UpdatePickedPositionMessage();
}

void ProdigyCreatePositionStep::UpdatePickedPositionMessage() {
    if (ChosenPosition.empty()) {
        SetText(PickedPositionHint, GetString("prodigy_create_position_no_pick_yet"));
        return;
    }
    // Pitcher has its own text and is handled before the loop, which looks only through POSITIONS.
    if (ChosenPosition == ProdigyCharacter::PITCHER_POSITION) {
        SetText(PickedPositionHint, GetString("prodigy_create_position_pitcher_picked"));
        return;
    }
    const auto picked = GetStringArray("prodigy_create_position_picked");
    // The hint array runs parallel to POSITIONS, so its entries must keep the same order. If it is
    // too short for the chosen position, the hint keeps its former text.
    for (std::size_t i = 0; i < POSITIONS.size(); ++i)
        if (ChosenPosition == POSITIONS[i] && i < picked.size()) SetText(PickedPositionHint, picked[i]);
}

} // namespace xb
