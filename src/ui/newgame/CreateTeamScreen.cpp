/*
 * Collects the choices of a new career and turns them into a season. A click on a city cell opens
 * the details pane, where names, logo, colour and conference are set; logo and colour are kept in
 * fields, while typed names and the conference stay in their items until GatherChoices reads them.
 * OnValidateClick may first ask for a game mode, then lets NewCareer refuse or create, and on
 * success opens the hub. A return from another screen goes through OnNavigateTo, which updates the
 * scenario and its mod but does not rebuild the page.
 */
#include "ui/newgame/CreateTeamScreen.h"

#include "franchise/Scenario.h"
#include "model/Logger.h"
#include "model/Season.h"
#include "model/SportsTeam.h"
#include "model/Strings.h"
#include "state/AnalyticsConstants.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/TeamLogoPicker.h"
#include "ui/framework/UiTasks.h"
#include "ui/newgame/CityCell.h"
#include "ui/newgame/ConfigureGameSheet.h"
#include "ui/settings/ModsUi.h"
#include "ui/start/SceneStart.h"

#include <QQmlComponent>
#include <algorithm>

namespace xb {
namespace {

const City CUSTOM_CITY(City::CUSTOM, "ten", "#002244", 0);

} // namespace

CreateTeamScreen::CreateTeamScreen(QQuickItem* root) : AbstractScreen(root) {
    BindWidget(InstructionsCanvas, "InstructionsCanvas");
    BindWidget(CitiesScrollView, "CitiesScrollView");
    BindWidget(CitiesScrollViewContent, "CitiesScrollViewContent");
    BindWidget(CityDetailsLayout, "CityDetailsLayout");
    BindWidget(CityDetailsHeader, "CityDetailsHeader");
    BindWidget(CityDetailsCity, "CityDetailsCity", WidgetKind::Text);
    BindWidget(CityDetailsName, "CityDetailsName", WidgetKind::Text);
    BindWidget(CityDetailsLogo, "CityDetailsLogo", WidgetKind::Image);
    BindWidget(CityDetailsLogoOverlay, "CityDetailsLogoOverlay", WidgetKind::Image);
    BindWidget(CityDetailsOverlay, "CityDetailsOverlay");
    BindWidget(CustomTeamLogoHelp, "CustomTeamLogoHelp");
    BindWidget(CustomConference, "CustomConference");
    BindWidget(CustomConferenceSpinner, "CustomConferenceSpinner");
    BindWidget(CustomColor, "CustomColor");
    BindWidget(CustomColorLabel, "CustomColorLabel", WidgetKind::Text);
    BindWidget(CustomColorSpinner, "CustomColorSpinner");
    BindWidget(CityNameInput, "CityNameInput", WidgetKind::Text);
    BindWidget(TeamNameInput, "TeamNameInput", WidgetKind::Text);
    BindWidget(CoachNameInput, "CoachNameInput", WidgetKind::Text);
    BindWidget(ConfigureButton, "ConfigureButton");
    BindWidget(ScenarioButtonText, "ScenarioButtonText", WidgetKind::Text);
    if (root) CityCellTemplate = root->property("cityCellTemplate").value<QQmlComponent*>();
    // The members TeamLogoPicker and ConfigureGameSheet hide the classes of the same names inside
    // this class, so the types need the ::xb:: prefix.
    if (auto* picker = qobject_cast<QQuickItem*>(FindObject("TeamLogoPicker")))
        TeamLogoPicker = new ::xb::TeamLogoPicker(picker, picker);
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("ConfigureGameSheet")))
        ConfigureGameSheet = new ::xb::ConfigureGameSheet(sheet, root, this);

    ConnectClick("InstructionsCanvas", [this] { OnInstructionsScreenClick(); });
    ConnectClick("DetailsBackButton", [this] { OnBackClick(); });
    ConnectClick("SelectLogoButton", [this] { OnSelectLogoClick(); });
    ConnectClick("CustomColorSpinner", [this] { OnColorSelected(); });
    ConnectClick("CustomConferenceSpinner", [this] { OnConferenceSelected(); });
    ConnectClick("ForceMyPlayerButton", [this] { OnForceMyPlayerModeClick(); });
    ConnectClick("ConfigureButton", [this] {
        OnConfigureClick();
        if (ConfigureGameSheet) ConfigureGameSheet->Show();
    });
    ConnectClick("ScenarioButton", [this] { OnSelectScenarioClick(); });
    ConnectClick("ValidateButton", [this] { OnValidateClick(); });
    // The inputs are held as plain QQuickItem pointers, a type without a textChanged signal, so
    // the signal is looked up by name at run time. The receivers must therefore stay declared as
    // slots under exactly these names.
    if (CityNameInput) connect(CityNameInput, SIGNAL(textChanged()), this, SLOT(OnCityInputChanged()));
    if (TeamNameInput) connect(TeamNameInput, SIGNAL(textChanged()), this, SLOT(OnTeamInputChanged()));
}

void CreateTeamScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    if (fromBack) {
        // Arguments of another type, or none, make the cast give null, and the lookup then runs
        // with an empty id.
        const auto picked = std::dynamic_pointer_cast<ScenarioPickResult>(args);
        OnScenarioPicked(picked ? picked->ScenarioId : std::string());
        // The old mod goes before a new one is looked for, so a scenario without a mod, or with
        // one that fails to load, does not inherit the roster of the previous pick.
        scenarioMod = {};
        scenarioModData.reset();
        if (selectedScenario && selectedScenario->SeasonConfig->IsModdedConfig) {
            // A mod id above 0 in the pick wins over the scenario's own. If SeasonConfig holds 3,
            // a pick with ModId 7 loads 7 and a pick with ModId 0 loads 3; when both are 0,
            // nothing is loaded.
            scenarioMod = picked && picked->ModId > 0 ? std::pair{picked->ModId, picked->ModName}
                                                      : std::pair{selectedScenario->SeasonConfig->ModId,
                                                                  selectedScenario->SeasonConfig->ModName};
            if (scenarioMod.first > 0) LoadModFromScenario();
        }
        return;
    }
    DisplayCities();
    if (CityDetailsLayout) CityDetailsLayout->setVisible(false);
    // After three seconds the instructions fade out over one more, unless a click has hidden them
    // by then. The canvas is checked again in both lambdas because they run later, when the item
    // may be gone and the QPointer null.
    UiTasks::Delay(this, INSTRUCTIONS_DELAY_MS, [this] {
        if (!InstructionsCanvas || !InstructionsCanvas->isVisible()) return;
        AnimationUtils::Tween(InstructionsCanvas, "opacity", 0, 1000, AnimationUtils::GetHideEase(), [this] {
            if (InstructionsCanvas) InstructionsCanvas->setVisible(false);
        });
    });
    InitColorsSpinner();
    // Called with no id, this also gives the scenario button its text and sets whether the
    // configure button shows.
    OnScenarioPicked({});
    if (FxManager* fx = FxManager::Instance()) fx->PlayMusic(FxManager::MAIN, false);
}

// The content is emptied first, so a second visit does not list the cities twice. The custom city
// comes ahead of the listed ones.
void CreateTeamScreen::DisplayCities() {
    if (!CitiesScrollViewContent) return;
    ObjectTreeUtils::DeleteChildItems(CitiesScrollViewContent);
    AddCityCell(CUSTOM_CITY, CitiesScrollViewContent);
    for (const City& city : DataContainer::Instance().GetTeamData()->listCities)
        AddCityCell(city, CitiesScrollViewContent);
}

void CreateTeamScreen::AddCityCell(const City& city, QQuickItem* parent) {
    QQuickItem* item = InstantiateTemplate(CityCellTemplate, parent, true);
    if (!item) return;
    auto* cell = new CityCell(item, item);
    const std::string name = city.IsCustom() ? GetString("create_team_custom_city") : city.name;
    cell->SetCity(city, QString::fromStdString(name));
    // The object name is built from city.name and not from the text shown, so the custom city's
    // cell keeps its name whatever its label says.
    item->setObjectName(QStringLiteral("CityCell_") + QString::fromStdString(city.name));
    // The lambda holds its own copy of the city, since the reference passed in need not outlive
    // this call.
    ClickRelay::Connect(
        item, [this, city] { OnCityClick(city); }, item);
}

void CreateTeamScreen::InitColorsSpinner() {
    auto& hub = DataContainer::Instance();
    // The spinner entries follow the order of sortedColors_, because OnColorSelected uses the
    // spinner's index to find the colour in that vector. Sorting or filtering one without the
    // other would pick the wrong colour.
    sortedColors_ = hub.GetTeamData()->GetSortedListColors(hub.GetListCustomColors());
    if (!CustomColorSpinner) return;
    QVariantList entries;
    for (const TeamColor& color : sortedColors_)
        entries.append(QVariantMap{{QStringLiteral("name"), QString::fromStdString(color.name)},
                                   {QStringLiteral("code"), QString::fromStdString(color.code)}});
    CustomColorSpinner->setProperty("model", entries);
    // No colour is picked at the start; OnColorSelected ignores an index below 0.
    CustomColorSpinner->setProperty("currentIndex", -1);
}

void CreateTeamScreen::OnCityClick(const City& city) {
    selectedCity = city;
    SendEvent(AnalyticsConstants::EVENT_TEAM_CREATION_CITY);
    const bool isCustom = city.IsCustom();
    if (CityDetailsCity)
        CityDetailsCity->setProperty("text", isCustom ? QString() : QString::fromStdString(city.name));
    if (CityDetailsName) CityDetailsName->setProperty("text", QString());
    // A team name typed for one city is not carried over to the next.
    if (TeamNameInput) TeamNameInput->setProperty("text", QString());
    // A logo picked earlier returns when the custom city is opened again, but is never put on a
    // listed city.
    const std::string logo = isCustom && !selectedCustomLogo.empty() ? selectedCustomLogo : city.logo;
    const std::string color = selectedCustomColor ? selectedCustomColor->code : city.color;
    for (QQuickItem* image : {CityDetailsLogo.data(), CityDetailsLogoOverlay.data()}) {
        if (!image) continue;
        image->setProperty("teamColor", QString::fromStdString(color));
        image->setProperty("logo", QString::fromStdString(logo));
    }
    SetCityColorOnOverlay(QString::fromStdString(color));
    for (QQuickItem* customOnly :
         {CityNameInput.data(), CustomTeamLogoHelp.data(), CustomConference.data(), CustomColor.data()})
        if (customOnly) customOnly->setVisible(isCustom);
    if (CityDetailsLayout) {
        CityDetailsLayout->setVisible(true);
        // Starting from 0 makes the pane fade in afresh even if it was already open for another
        // city.
        CityDetailsLayout->setOpacity(0);
        AnimationUtils::Tween(CityDetailsLayout, "opacity", 1, AnimationUtils::MEDIUM_ANIMATION_TIME_MS,
                              AnimationUtils::GetShowEase());
    }
    if (CityDetailsLogo) {
        CityDetailsLogo->setScale(0.2);
        AnimationUtils::Tween(CityDetailsLogo, "scale", 1, 500, QEasingCurve(QEasingCurve::OutBack));
    }
}

void CreateTeamScreen::SetCityColorOnOverlay(const QString& color) {
    if (!CityDetailsOverlay) return;
    QColor tint = ColorUtils::Darker(ColorUtils::ParseColor(color), DARKER_OVERLAY, false);
    // The alpha is set last, over whatever Darker returned. It is read from the root item, and 1
    // serves only when there is no root.
    tint.setAlphaF(Root() ? Root()->property("cityDetailsOverlayAlpha").toFloat() : 1.0f);
    CityDetailsOverlay->setProperty("color", tint);
}

QString CreateTeamScreen::Text(const QQuickItem* input) const {
    return input ? input->property("text").toString() : QString();
}

void CreateTeamScreen::OnTeamCityChange() {
    const std::string city = Strings::CleanInput(Text(CityNameInput).toStdString());
    // A city name that is empty once cleaned also clears the team name on show, though the team
    // input keeps its text. The next usable city name brings both back.
    if (city.empty()) {
        if (CityDetailsCity) CityDetailsCity->setProperty("text", QString());
        if (CityDetailsName) CityDetailsName->setProperty("text", QString());
        return;
    }
    if (CityDetailsCity) CityDetailsCity->setProperty("text", QString::fromStdString(city));
    if (CityDetailsName) CityDetailsName->setProperty("text", Text(TeamNameInput));
}

// Only the preview gets the cleaned name. The input is left as typed, and GatherChoices passes
// that raw text on.
void CreateTeamScreen::OnTeamNameChanged() {
    if (CityDetailsName)
        CityDetailsName->setProperty(
            "text", QString::fromStdString(Strings::CleanInput(Text(TeamNameInput).toStdString())));
}

void CreateTeamScreen::OnBackClick() {
    if (!CityDetailsLayout) return;
    // In Qt Quick an item at opacity 0 still takes input, so the pane has to be made invisible
    // once the fade ends, or it would go on catching clicks.
    AnimationUtils::Tween(CityDetailsLayout, "opacity", 0, AnimationUtils::MEDIUM_ANIMATION_TIME_MS,
                          AnimationUtils::GetHideEase(), [this] {
                              if (CityDetailsLayout) CityDetailsLayout->setVisible(false);
                          });
}

void CreateTeamScreen::OnInstructionsScreenClick() {
    if (!InstructionsCanvas) return;
    AnimationUtils::Tween(InstructionsCanvas, "opacity", 0, AnimationUtils::MEDIUM_ANIMATION_TIME_MS,
                          AnimationUtils::GetHideEase(), [this] {
                              if (InstructionsCanvas) InstructionsCanvas->setVisible(false);
                          });
}

void CreateTeamScreen::OnSelectLogoClick() {
    // A listed city keeps its own crest. The picker gets this screen as its listener, and the
    // chosen logo arrives in onLogoClick.
    if (selectedCity.IsCustom() && TeamLogoPicker) TeamLogoPicker->Show(this, false, 0);
}

void CreateTeamScreen::onLogoClick(const std::string& logo) {
    // Kept as well as shown, because OnCityClick puts the logo back on reopening and GatherChoices
    // hands it to the new career.
    selectedCustomLogo = logo;
    for (QQuickItem* image : {CityDetailsLogo.data(), CityDetailsLogoOverlay.data()})
        if (image) image->setProperty("logo", QString::fromStdString(logo));
}

void CreateTeamScreen::OnColorSelected() {
    if (!CustomColorSpinner) return;
    const int index = CustomColorSpinner->property("currentIndex").toInt();
    // With 12 colours, indexes 0 to 11 pass; -1, the spinner's starting value, and 12 leave the
    // current colour unchanged.
    if (index < 0 || index >= static_cast<int>(sortedColors_.size())) return;
    selectedCustomColor = sortedColors_[static_cast<std::size_t>(index)];
    const QString code = QString::fromStdString(selectedCustomColor->code);
    if (CustomColorLabel) {
        CustomColorLabel->setProperty("text", QString::fromStdString(selectedCustomColor->name));
        CustomColorLabel->setProperty("color", ColorUtils::ParseColor(code));
    }
    for (QQuickItem* image : {CityDetailsLogo.data(), CityDetailsLogoOverlay.data()})
        if (image) image->setProperty("teamColor", code);
    SetCityColorOnOverlay(code);
}

void CreateTeamScreen::OnConferenceSelected() {
    // The spinner keeps its own value; it is read at validation.
}

void CreateTeamScreen::OnForceMyPlayerModeClick() {
    hasSelectedGameMode = true;
    ToastWithTranslation("my_player_creation_hint");
    if (!ConfigureGameSheet) return;
    // The mode is written directly and not through ChangeGameMode, so OnModeSelected is not called
    // and a validation waiting for a mode does not start by itself. It has to precede Show, which
    // writes the labels from it.
    ConfigureGameSheet->SelectedGameMode = NewCareer::GameMode::MY_PLAYER;
    ConfigureGameSheet->Show();
}

// Opening the options already counts as having settled the mode, so validation does not ask for it
// afterwards.
void CreateTeamScreen::OnConfigureClick() {
    hasSelectedGameMode = true;
}

// A validation that stopped to ask for a mode resumes here. Without such a stop, the pick merely
// stays in the sheet.
void CreateTeamScreen::OnModeSelected() {
    if (isWaitingForModeSelection) OnValidateClick();
}

void CreateTeamScreen::OnSelectScenarioClick() {
    NavigateToScreen("Creation/Scenarios");
}

// On failure scenarioModData stays empty, as OnNavigateTo has just reset it, while scenarioMod
// keeps the id and name, which still go into the choices.
void CreateTeamScreen::LoadModFromScenario() {
    const auto mod = NewCareer::LoadModRoster(ModsUi::Service()->GetInstalledMods(), scenarioMod.first);
    if (!mod.roster) {
        Logger::LogError(mod.error);
        ToastWithTranslation("settings_mods_import_error");
        return;
    }
    scenarioModData = mod.roster;
}

void CreateTeamScreen::OnScenarioPicked(const std::string& id) {
    const auto& scenarios = DataContainer::Instance().ScenarioMetadatas;
    // This is a plain pointer that the screen does not own, so the scenario has to outlive its use
    // here. Null means that no scenario is selected.
    selectedScenario = scenarios ? scenarios->GetScenarioById(id) : nullptr;
    if (ScenarioButtonText)
        ScenarioButtonText->setProperty(
            "text",
            QString::fromStdString(selectedScenario ? GetString("scenarios_selected", selectedScenario->Name)
                                                    : GetString("scenarios_title")));
    // A scenario that bars configuration hides the button. OnValidateClick does not ask for a mode
    // then either, since any selected scenario skips that question.
    if (ConfigureButton)
        ConfigureButton->setVisible(!selectedScenario || selectedScenario->SeasonConfig->CanConfigureSave);
    if (!selectedScenario || !selectedScenario->SeasonConfig->IsForcingTeam) return;
    const auto& cities = DataContainer::Instance().GetTeamData()->listCities;
    const auto forced = std::find_if(cities.begin(), cities.end(), [&](const City& city) {
        return city.name == selectedScenario->SeasonConfig->ForcedTeam;
    });
    // The forced city is opened as if it had been clicked, which clears the team name. When it is
    // already selected this is skipped, so a name typed for it survives.
    if (forced == cities.end() || forced->name == selectedCity.name) return;
    OnCityClick(*forced);
    Toast(GetString("scenarios_forced_team", forced->name));
}

// Takes a snapshot of the fields and items, with the typed names uncleaned. OnValidateClick passes
// the same copy to Refusal and Create, so the choices that were checked are the ones used.
NewCareer::Choices CreateTeamScreen::GatherChoices() const {
    NewCareer::Choices choices;
    choices.city = selectedCity;
    choices.typedCity = Text(CityNameInput).toStdString();
    choices.teamName = Text(TeamNameInput).toStdString();
    choices.coachName = Text(CoachNameInput).toStdString();
    choices.customLogo = selectedCustomLogo;
    choices.customColor = selectedCustomColor;
    if (CustomConferenceSpinner)
        choices.customConference = CustomConferenceSpinner->property("currentIndex").toInt();
    if (ConfigureGameSheet) ConfigureGameSheet->FillChoices(choices);
    choices.scenario = selectedScenario;
    choices.modId = scenarioMod.first;
    choices.modName = scenarioMod.second;
    choices.modRoster = scenarioModData;
    return choices;
}

void CreateTeamScreen::OnValidateClick() {
    // The first click without a settled mode or a scenario opens the mode chooser and stops. A
    // second click finds the waiting flag set and goes on, so a user who closed the chooser
    // without picking gets the sheet's current mode instead of the same question again.
    if (!hasSelectedGameMode && !isWaitingForModeSelection && !selectedScenario) {
        isWaitingForModeSelection = true;
        if (ConfigureGameSheet) ConfigureGameSheet->OnSelectGameModeClick();
        return;
    }
    const NewCareer::Choices choices = GatherChoices();
    // Refusal returns the key of the message to show, or an empty string when the choices are
    // accepted.
    if (const std::string refusal = NewCareer::Refusal(choices); !refusal.empty()) {
        ToastWithTranslation(refusal);
        return;
    }
    // The flag is cleared only on failure, so the user can try again. After a success it stays
    // set, and another click while the screen closes cannot make a second career.
    if (isCreatingTeam) return;
    isCreatingTeam = true;
    try {
        const auto season = NewCareer::Create(choices, DataContainer::Instance().AnalyticsSender.get());
        if (season->SeasonConfig && season->SeasonConfig->AreAutoPortraitsEnabled) {
            for (const auto& team : season->GetListTeams())
                for (const auto& player : team->GetListAllPlayers())
                    SetDefaultAvatarToPlayer(*player, season->SeasonConfig->IsWomenLeague, false);
            // The avatars are saved once, after the loops over all teams, and not player by
            // player.
            DataContainer::Instance().SavePlayerAvatars();
            SendEvent(AnalyticsConstants::EVENT_DEFAULT_AVATARS);
        }
    } catch (const std::exception& e) {
        isCreatingTeam = false;
        Logger::LogException(e);
        ToastWithTranslation("create_team_error_failed");
        return;
    }
    if (const auto& analytics = DataContainer::Instance().AnalyticsSender)
        analytics->SetUserProperty(AnalyticsConstants::PROPERTY_CITY_NAME,
                                   choices.city.IsCustom() ? Strings::CleanInput(choices.typedCity)
                                                           : choices.city.name);
    ::xb::ScreenManager* screens = ScreenManager;
    // The manager was copied into a local before this call, so the hub can be opened without
    // reading a member of a screen that has just been finished.
    Finish(false);
    if (screens) screens->LoadScreen(SceneStart::HUB_ROUTE, nullptr, true);
}

} // namespace xb
