/*
 * Finds a football team and lists the plays its StrategyLearner holds, offence first. A forward
 * navigation resolves the season, the team and the play catalogue; a return reuses them, and both
 * end in UpdateUi, which rebuilds the rows. Each row gets a StrategyDashboardCell that turns a
 * node's play id into a name.
 */
#include "ui/sports/football/StrategiesDashboardScreen.h"

#include "model/Logger.h"
#include "sports/football/FootballDataContainer.h"
#include "state/DataContainer.h"
#include "ui/framework/ContainerExtensions.h"
#include "ui/sports/football/StrategiesDashboardArgs.h"
#include "ui/sports/football/StrategyDashboardCell.h"

#include <QQmlComponent>

namespace xb {

StrategiesDashboardScreen::StrategiesDashboardScreen(QQuickItem* root) : AbstractScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(EmptyView, "EmptyView");
    if (root) StrategyCellTemplate = root->property("strategyCellTemplate").value<QQmlComponent*>();
}

void StrategiesDashboardScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    if (!fromBack) {
        FootballDataContainer& keeper = *FootballDataContainer::Instance();
        season = keeper.GetSeason();
        // The player's own team is the default, and the id in StrategiesDashboardArgs replaces it.
        // Missing args, or args of another type, make the cast null and keep the default.
        std::string teamId = DataContainer::Instance().getPlayerTeamId();
        if (const auto dashboard = std::dynamic_pointer_cast<StrategiesDashboardArgs>(args))
            teamId = dashboard->TeamId;
        selectedTeam =
            season ? std::dynamic_pointer_cast<FootballTeam>(season->GetTeamById(teamId)) : nullptr;
        try {
            // Just the address is kept, so the catalogue has to outlive this screen's use of it.
            catalogue = &keeper.getGameStrategies();
        } catch (const std::exception& e) {
            // Without the catalogue every play shows its id.
            Logger::LogException(e);
            catalogue = nullptr;
        }
    }
    UpdateUi();
}

void StrategiesDashboardScreen::UpdateUi() {
    ContainerExtensions::DestroyAllChildren(Content);
    // No season, no such team and a team with both lists empty all end alike: EmptyView shows and
    // no row is built.
    const bool hasNodes = selectedTeam && (!selectedTeam->StrategyLearner.GetListOffenseNodes().empty() ||
                                           !selectedTeam->StrategyLearner.GetListDefenseNodes().empty());
    if (EmptyView) EmptyView->setVisible(!hasNodes);
    if (!hasNodes) return;
    for (const FootballStrategyNode& node : selectedTeam->StrategyLearner.GetListOffenseNodes())
        AddStrategyCell(node, true);
    for (const FootballStrategyNode& node : selectedTeam->StrategyLearner.GetListDefenseNodes())
        AddStrategyCell(node, false);
}

void StrategiesDashboardScreen::AddStrategyCell(const FootballStrategyNode& node, bool isOffense) {
    QQuickItem* row = InstantiateTemplate(StrategyCellTemplate, Content, true);
    if (!row) return;
    row->setObjectName(QStringLiteral("StrategyRow_%1_%2")
                           .arg(isOffense ? QStringLiteral("offense") : QStringLiteral("defense"),
                                QString::fromStdString(node.StrategyId)));
    // Used when the catalogue could not be read: the cell's lookup finds no play in it and shows
    // the id. Being static, it is built once and shared by the rows.
    static const FootballGameStrategies noPlays;
    (new StrategyDashboardCell(row, row))->SetStrategyNode(node, isOffense, catalogue ? *catalogue : noPlays);
}

} // namespace xb
