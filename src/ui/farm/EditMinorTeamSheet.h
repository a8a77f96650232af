#pragma once
// The farm team's edit sheet: name, city and colour. A refused name changes
// nothing; a city too short keeps the old one.

#include "model/TeamColor.h"
#include "ui/framework/GameBottomSheet.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace xb {

class MinorTeam;

class EditMinorTeamSheet : public GameBottomSheet {
    Q_OBJECT

public:
    explicit EditMinorTeamSheet(QQuickItem* root, QObject* parent = nullptr);

    void Show() override;
    void InitColorsSpinner();
    void OnValidateClick();

public slots:
    // The drop-down's change.
    void OnColorSelected();

public:

    // Set by the screen.
    std::shared_ptr<::xb::MinorTeam> MinorTeam;
    std::function<bool()> HasGameInProgress;
    // After a saved edit.
    std::function<void()> OnSaved;

    QPointer<QQuickItem> TeamNameInput;
    QPointer<QQuickItem> TeamCityInput;
    QPointer<QQuickItem> CustomColorLabel;
    QPointer<QQuickItem> CustomColorSpinner;

private:
    std::vector<TeamColor> listColors;
    std::optional<TeamColor> selectedCustomColor;
};

} // namespace xb
