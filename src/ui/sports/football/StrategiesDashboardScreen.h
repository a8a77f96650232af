#pragma once
// What a football team's play memory has learned: one row per offensive play
// it has results for, then one per defensive play, each with its success
// rate. Read-only; the rows are built once per navigation.

#include "ui/framework/AbstractScreen.h"

#include <memory>

class QQmlComponent;

namespace xb {

class FootballGameStrategies;
class FootballSeason;
class FootballStrategyNode;
class FootballTeam;

class StrategiesDashboardScreen : public AbstractScreen {
    Q_OBJECT

public:
    explicit StrategiesDashboardScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_STRATEGIES"; }

    void UpdateUi();
    void AddStrategyCell(const FootballStrategyNode& node, bool isOffense);

    QPointer<QQuickItem> Content;
    std::shared_ptr<FootballSeason> season;
    std::shared_ptr<FootballTeam> selectedTeam;

private:
    QPointer<QQmlComponent> StrategyCellTemplate;
    QPointer<QQuickItem> EmptyView;
    const FootballGameStrategies* catalogue = nullptr;
};

} // namespace xb
