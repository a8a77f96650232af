#pragma once
// A new career in the current slot: the user picks a city (or makes one),
// names the team and the coach, may pick a scenario and the league options,
// and validates. The career is made by NewCareer; this screen gathers the
// choices, shows the refusals and opens the season hub.

#include "model/City.h"
#include "model/TeamColor.h"
#include "state/NewCareer.h"
#include "ui/framework/AbstractScreen.h"
#include "ui/framework/ITeamLogoPickerListener.h"

#include <optional>
#include <vector>

class QQmlComponent;

namespace xb {

class ConfigureGameSheet;
class TeamLogoPicker;
struct Scenario;

class CreateTeamScreen : public AbstractScreen, public ITeamLogoPickerListener {
    Q_OBJECT

public:
    static constexpr int INSTRUCTIONS_DELAY_MS = 3000;
    static constexpr float DARKER_OVERLAY = 0.85f;

    explicit CreateTeamScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_TEAM_CREATION"; }
    void onLogoClick(const std::string& logo) override;

    void DisplayCities();
    void AddCityCell(const City& city, QQuickItem* parent);
    void InitColorsSpinner();
    void OnCityClick(const City& city);
    void SetCityColorOnOverlay(const QString& color);
    void OnTeamCityChange();
    void OnTeamNameChanged();
    void OnBackClick();
    void OnInstructionsScreenClick();
    void OnSelectLogoClick();
    void OnColorSelected();
    void OnConferenceSelected();
    void OnForceMyPlayerModeClick();
    void OnConfigureClick();
    void OnModeSelected();
    void OnSelectScenarioClick();
    void OnScenarioPicked(const std::string& id);
    // The installed mod of a modded scenario, read as its league's roster; a
    // toast when it cannot be read, and the packaged rosters serve.
    void LoadModFromScenario();
    void OnValidateClick();

    // The choices as they stand on the screen.
    NewCareer::Choices GatherChoices() const;

    QPointer<QQuickItem> InstructionsCanvas;
    QPointer<QQuickItem> CitiesScrollView;
    QPointer<QQuickItem> CitiesScrollViewContent;
    QPointer<QQmlComponent> CityCellTemplate;
    QPointer<QQuickItem> CityDetailsLayout;
    QPointer<QQuickItem> CityDetailsHeader;
    QPointer<QQuickItem> CityDetailsCity;
    QPointer<QQuickItem> CityDetailsName;
    QPointer<QQuickItem> CityDetailsLogo;
    QPointer<QQuickItem> CityDetailsLogoOverlay;
    QPointer<QQuickItem> CityDetailsOverlay;
    QPointer<QQuickItem> CustomTeamLogoHelp;
    QPointer<QQuickItem> CustomConference;
    QPointer<QQuickItem> CustomConferenceSpinner;
    QPointer<QQuickItem> CustomColor;
    QPointer<QQuickItem> CustomColorLabel;
    QPointer<QQuickItem> CustomColorSpinner;
    QPointer<QQuickItem> CityNameInput;
    QPointer<QQuickItem> TeamNameInput;
    QPointer<QQuickItem> CoachNameInput;
    QPointer<QQuickItem> ConfigureButton;
    QPointer<QQuickItem> ScenarioButtonText;
    QPointer<::xb::TeamLogoPicker> TeamLogoPicker;
    QPointer<::xb::ConfigureGameSheet> ConfigureGameSheet;

    City selectedCity;
    std::string selectedCustomLogo;
    std::optional<TeamColor> selectedCustomColor;
    const Scenario* selectedScenario = nullptr;
    // The mod of a modded scenario, by id and name, and its roster when it could be read.
    std::pair<int, std::string> scenarioMod;
    std::shared_ptr<const CustomRoster> scenarioModData;
    bool hasSelectedGameMode = false;
    bool isWaitingForModeSelection = false;
    bool isCreatingTeam = false;

private slots:
    void OnCityInputChanged() { OnTeamCityChange(); }
    void OnTeamInputChanged() { OnTeamNameChanged(); }

private:
    QString Text(const QQuickItem* input) const;
    std::vector<TeamColor> sortedColors_;
};

} // namespace xb
