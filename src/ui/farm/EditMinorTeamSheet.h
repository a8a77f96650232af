#pragma once
// The farm team's edit sheet: name, city, colour and logo. A refused name
// changes nothing; a city too short keeps the old one.

#include "model/TeamColor.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/ITeamLogoPickerListener.h"

#include <string>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace xb {

class MinorTeam;
class TeamLogoPicker;

class EditMinorTeamSheet : public GameBottomSheet, public ITeamLogoPickerListener {
    Q_OBJECT

public:
    explicit EditMinorTeamSheet(QQuickItem* root, QObject* parent = nullptr);

    void Show() override;
    void InitColorsSpinner();
    void OnValidateClick();
    void OnSelectLogoClick();
    void onLogoClick(const std::string& logo) override;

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
    QPointer<QQuickItem> TeamLogo;
    QPointer<::xb::TeamLogoPicker> TeamLogoPicker;

private:
    std::vector<TeamColor> listColors;
    void ShowLogo();

    std::optional<TeamColor> selectedCustomColor;
    std::optional<std::string> selectedLogo;
};

} // namespace xb
