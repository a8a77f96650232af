/*
 * Lists the scenarios held by DataContainer as clickable cells and hands the player's choice back
 * through GoBack as a ScenarioPickResult. A click takes one of two paths: a plain scenario opens
 * the details popup, whose button completes the choice, while a modded one opens the mods screen
 * and completes in OnModChosen once OnNavigateTo receives the ModSelectionArgs. Both paths rely on
 * selectedScenario, which points into the container's list, so that list must stay in place while
 * the screen is in use.
 */
#include "ui/newgame/ScenariosScreen.h"

#include "franchise/Scenario.h"
#include "model/IStringProvider.h"
#include "model/Logger.h"
#include "model/StringExtensions.h"
#include "state/DataContainer.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GamePopup.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/UiTasks.h"
#include "ui/newgame/ScenarioCell.h"

#include <QQmlComponent>

namespace xb {

ScenariosScreen::ScenariosScreen(QQuickItem* root) : AbstractScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(SelectedScenarioTitle, "SelectedScenarioTitle", WidgetKind::Text);
    BindWidget(SelectedScenarioDescription, "SelectedScenarioDescription", WidgetKind::Text);
    BindWidget(TimeLimitedLabel, "TimeLimitedLabel", WidgetKind::Text);
    BindWidget(VictoryConditionsLabel, "VictoryConditionsLabel", WidgetKind::Text);
    if (root) ScenarioCellTemplate = root->property("scenarioCellTemplate").value<QQmlComponent*>();
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("DetailsPopup")))
        DetailsPopup = new GamePopup(popup, popup);
    ConnectClick("SelectScenarioButton", [this] { OnSelectScenarioClick(); });
}

void ScenariosScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    UpdateUi();
    const auto mod = std::dynamic_pointer_cast<ModSelectionArgs>(args);
    // Only a return that carries a mod goes on; a first visit, or a return without a chosen mod,
    // just shows the rebuilt list.
    if (!fromBack || !mod) return;
    // The mods screen's own return runs first; this screen goes back once it has.
    UiTasks::Delay(this, MOD_RETURN_DELAY_MS,
                   [this, modId = mod->ModId, modName = mod->ModName] { OnModChosen(modId, modName); });
}

void ScenariosScreen::UpdateUi() {
    if (!Content) return;
    // The old cells go first, since UpdateUi runs on each navigation to the screen and would
    // otherwise append the same scenarios again.
    ObjectTreeUtils::DeleteChildItems(Content);
    if (const auto& scenarios = DataContainer::Instance().ScenarioMetadatas)
        for (const Scenario& scenario : scenarios->ListScenarios)
            AddScenarioCell(scenario);
}

void ScenariosScreen::AddScenarioCell(const Scenario& scenario) {
    QQuickItem* row = InstantiateTemplate(ScenarioCellTemplate, Content, true);
    if (!row) return;
    // The cell is parented to its row, so Qt deletes it along with the row when the list is
    // rebuilt.
    auto* cell = new ScenarioCell(row, row);
    cell->SetScenario(scenario);
    row->setObjectName(QStringLiteral("ScenarioCell_") + QString::fromStdString(scenario.Id));
    // The click handler keeps the address of the list's own element, not of a copy, because
    // selectedScenario goes on using it after the click.
    const Scenario* picked = &scenario;
    ClickRelay::Connect(
        cell->CellButton ? cell->CellButton.data() : row, [this, picked] { OnScenarioClick(*picked); }, row);
}

std::string ScenariosScreen::DescribeVictoryConditions(const Scenario& scenario,
                                                       const IStringProvider& strings) {
    const auto texts = strings.GetStringArray("scenario_victory_conditions");
    std::string joined;
    for (const VictoryCondition& condition : scenario.ListVictoryConditions) {
        const auto type = static_cast<std::size_t>(condition.Type);
        // A type without a text is skipped. With three texts, types 0 to 2 are shown and 3 is
        // dropped; a negative value would wrap to a huge one and be dropped too.
        if (type >= texts.size()) continue;
        // The separator depends on the text so far, not on the position, so a skipped first
        // condition leaves no leading comma.
        if (!joined.empty()) joined += ", ";
        joined += StringExtensions::Format(texts[type], condition.ConditionIntValue);
    }
    return joined;
}

void ScenariosScreen::OnScenarioClick(const Scenario& scenario) {
    // Stored before the branch because both ways of finishing read it: OnSelectScenarioClick from
    // the popup and OnModChosen after the mods screen.
    selectedScenario = &scenario;
    if (scenario.SeasonConfig->IsModdedConfig) {
        try {
            NavigateToScreen("More/Mods",
                             std::make_shared<ModPickerArgs>(ModPickerArgs::ModType::FullRoster));
        } catch (const std::exception& e) {
            Logger::LogException(e);
            ToastWithTranslation("settings_mods_import_error");
        }
        // A modded scenario never opens the details popup, even when the navigation throws and
        // only the toast appears.
        return;
    }
    if (SelectedScenarioTitle)
        SelectedScenarioTitle->setProperty("text", QString::fromStdString(scenario.Name));
    if (SelectedScenarioDescription)
        SelectedScenarioDescription->setProperty("text", QString::fromStdString(scenario.Description));
    ShowGoals(*this, scenario, TimeLimitedLabel, VictoryConditionsLabel);
    if (DetailsPopup) DetailsPopup->Show();
}

// Static and fed with its labels, so that another component can show the same goals. Either label
// may be null. The texts are written even for a label that is being hidden.
void ScenariosScreen::ShowGoals(const VelkornComponent& texts, const Scenario& scenario,
                                QQuickItem* timeLimitedLabel, QQuickItem* victoryConditionsLabel) {
    const auto& config = *scenario.SeasonConfig;
    if (timeLimitedLabel) {
        timeLimitedLabel->setVisible(config.IsTimeLimited);
        timeLimitedLabel->setProperty(
            "text", QString::fromStdString(
                        texts.GetString("scenarios_time_limited", std::to_string(config.MaxSeasons))));
    }
    if (victoryConditionsLabel) {
        victoryConditionsLabel->setVisible(scenario.HasVictoryConditions);
        if (const auto& strings = DataContainer::Instance().StringProvider)
            victoryConditionsLabel->setProperty("text", QString::fromStdString(texts.GetString(
                                                            "scenarios_time_victory_conditions",
                                                            DescribeVictoryConditions(scenario, *strings))));
    }
}

void ScenariosScreen::OnModChosen(int modId, const std::string& modName) {
    // Without a selected scenario there is no Id to return, so the mod is ignored and the screen
    // stays open.
    if (!selectedScenario || !ScreenManager) return;
    ScreenManager->GoBack(true, std::make_shared<ScenarioPickResult>(selectedScenario->Id, modId, modName));
}

void ScenariosScreen::OnSelectScenarioClick() {
    // The sound comes before the check, so the button is heard even if nothing is selected.
    if (FxManager* fx = FxManager::Instance()) fx->PlaySound(FxManager::SUCCESS);
    if (!selectedScenario || !ScreenManager) return;
    if (DetailsPopup) DetailsPopup->Hide();
    ScreenManager->GoBack(true, std::make_shared<ScenarioPickResult>(selectedScenario->Id));
}

} // namespace xb
