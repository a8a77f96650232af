#pragma once
// The player card's position-change sheet: what a new preferred position
// costs a batter's club in training points, and the picker of the positions
// a batter may move to (never catcher or designated hitter).

#include "ui/framework/GameBottomSheet.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class BaseballBatter;
class GenericStringPickerPopup;
class SportsTeam;

class ChangePositionDialog : public GameBottomSheet {
    Q_OBJECT

public:
    explicit ChangePositionDialog(QQuickItem* root, QObject* parent = nullptr);

    void SetPlayer(const BaseballBatter& player, const SportsTeam& team);
    void OnChangePositionClick();
    // The positions offered, in the order of the game's list.
    std::vector<std::string> GetPositions() const;

    // Raised with the sheet and the acronym picked; a dismissed picker raises nothing.
    std::function<void(ChangePositionDialog&, const std::string&)> OnPositionPicked;

    QPointer<QQuickItem> TrainingHint;
    QPointer<QQuickItem> TrainingPointsLabel;
    QPointer<QQuickItem> TrainButton;
    GenericStringPickerPopup* PositionPopup = nullptr;
};

} // namespace xb
