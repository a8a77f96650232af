#pragma once
// The sheet that edits a club: name, city, coach, logo or a custom logo
// picture, colour and background. Names are checked before anything is
// written; a custom logo is stored only once its picture has downloaded.

#include "model/TeamColor.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/ITeamLogoPickerListener.h"

#include <memory>
#include <optional>
#include <vector>

namespace xb {

class GenericStringPickerPopup;
class Season;
class SportsTeam;
class TeamLogoPicker;

class EditTeamSheet : public GameBottomSheet, public ITeamLogoPickerListener {
    Q_OBJECT

public:
    explicit EditTeamSheet(QQuickItem* root, QObject* parent = nullptr);

    void SetTeams(std::shared_ptr<SportsTeam> editedTeam, std::shared_ptr<SportsTeam> coach);
    void Show() override;

    void OnValidateClick();
    void OnColorSelected();
    void OnSelectLogoClick();
    void onLogoClick(const std::string& logo) override;
    void OnDeleteCustomLogoClick();
    void OnEditTeamBackgroundClick();

    QPointer<QQuickItem> TeamLogo;
    QPointer<QQuickItem> TeamNameInput;
    QPointer<QQuickItem> CityNameInput;
    QPointer<QQuickItem> CoachNameInput;
    QPointer<QQuickItem> CustomLogoInput;
    QPointer<QQuickItem> DeleteCustomLogoButton;
    QPointer<QQuickItem> CustomColorLabel;
    QPointer<QQuickItem> CustomColorSpinner;
    QPointer<QQuickItem> LoadingIcon;
    std::shared_ptr<SportsTeam> EditedTeam;
    GenericStringPickerPopup* TeamBackgroundPicker = nullptr;
    ::xb::TeamLogoPicker* TeamLogoPicker = nullptr;
    std::optional<std::string> selectedLogo;
    std::optional<TeamColor> selectedCustomColor;
    std::shared_ptr<Season> season;
    std::shared_ptr<SportsTeam> coachTeam;

private:
    void ShowLogo(const std::string& logo);
    void FillColors();
    // Marks the season changed, for an edit of a team that is not saved at once.
    static void MarkSeasonEdited();
    void SaveSeason();
    void DownloadCustomLogo(const std::string& address);

    std::vector<TeamColor> sortedColors_;
};

} // namespace xb
