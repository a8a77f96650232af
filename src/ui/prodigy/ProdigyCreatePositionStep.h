#pragma once
// The position step of a prodigy's creation: pitcher, or batter and then one
// of the eight fielding positions; the groups not picked fade to half, and a
// hint says what is chosen. The creation screen reads ChosenPosition.

#include "ui/framework/VelkornComponent.h"

#include <array>
#include <string>

namespace xb {

class ProdigyCreatePositionStep : public VelkornComponent {
    Q_OBJECT

public:
    static constexpr std::array<const char*, 8> POSITIONS = {"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    static constexpr double DISABLED_OPACITY = 0.5;

    ProdigyCreatePositionStep(QQuickItem* root, QObject* parent);

    void OnBatterClick();
    void OnPitcherClick();
    void OnBatterPositionClick(int index);
    void UpdatePickedPositionMessage();
    // Shows the group and fades it to full opacity; the other fades it to half.
    static void EnableCanvas(QQuickItem* canvas);
    static void DisableCanvas(QQuickItem* canvas);

    // Empty until picked; "P" for a pitcher.
    std::string ChosenPosition;

    QPointer<QQuickItem> BatterButton;
    QPointer<QQuickItem> PitcherButton;
    QPointer<QQuickItem> BatterPositions;
    std::array<QPointer<QQuickItem>, 8> PositionButtons;
    QPointer<QQuickItem> PickedPositionHint;
    QPointer<QQuickItem> ValidateButton;
};

} // namespace xb
