#pragma once
// The packaged scenarios of a new career: a tap shows one's story, limit and
// conditions; choosing it returns it to the creation screen.

#include "ui/framework/AbstractScreen.h"

class QQmlComponent;

namespace xb {

class GamePopup;
class IStringProvider;
struct Scenario;

class ScenariosScreen : public AbstractScreen {
    Q_OBJECT

public:
    static constexpr int MOD_RETURN_DELAY_MS = 16;

    explicit ScenariosScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_SCENARIOS"; }

    void UpdateUi();
    void AddScenarioCell(const Scenario& scenario);
    void OnScenarioClick(const Scenario& scenario);
    void OnSelectScenarioClick();
    // The selected modded scenario goes back to the new game with the mod chosen for it.
    void OnModChosen(int modId, const std::string& modName);

    // The conditions as the details show them: each type's text with its
    // value, joined by ", ".
    static std::string DescribeVictoryConditions(const Scenario& scenario, const IStringProvider& strings);
    // The season limit and the conditions, each label shown only when the
    // scenario has one: on the details and on the running career's dialog.
    static void ShowGoals(const VelkornComponent& texts, const Scenario& scenario,
                          QQuickItem* timeLimitedLabel, QQuickItem* victoryConditionsLabel);

    QPointer<QQuickItem> Content;
    QPointer<QQmlComponent> ScenarioCellTemplate;
    QPointer<GamePopup> DetailsPopup;
    QPointer<QQuickItem> SelectedScenarioTitle;
    QPointer<QQuickItem> SelectedScenarioDescription;
    QPointer<QQuickItem> TimeLimitedLabel;
    QPointer<QQuickItem> VictoryConditionsLabel;
    const Scenario* selectedScenario = nullptr;
};

} // namespace xb
