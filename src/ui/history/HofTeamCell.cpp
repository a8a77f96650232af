/*
 * Shows a team's logo and coloured name above one row per player, each made from a QML template.
 * The constructor takes the template from the container's "cellTemplate" property, so the
 * container has to be bound first. SetTeamAndPlayers can be called again for another team, as it
 * removes the earlier rows before making new ones and gives each new HofPlayerCell the click
 * callback.
 */
#include "ui/history/HofTeamCell.h"

#include "text/OutsideText.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/history/HistoryTexts.h"

#include <QQmlComponent>

namespace xb {

HofTeamCell::HofTeamCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(TeamImage, "TeamImage", WidgetKind::Image);
    BindWidget(TeamName, "TeamName", WidgetKind::Text);
    BindWidget(PlayersContainer, "PlayersContainer");
    if (PlayersContainer)
        playerCellTemplate = PlayersContainer->property("cellTemplate").value<QQmlComponent*>();
}

void HofTeamCell::SetTeamAndPlayers(const std::shared_ptr<SportsTeam>& team,
                                    const std::vector<std::shared_ptr<SportsPlayer>>& players,
                                    const HofPlayerCell::ClickCallback& clickCallback) {
    if (!team) return;
    if (TeamImage)
        PictureCache::ShowIn(TeamImage, QStringLiteral("hof_logo/") + QString::fromStdString(team->Id),
                             TeamUiUtils::GetTeamLogo(*team));
    SetText(TeamName, OutsideText::Escape(team->getTeamCompleteName(false)));
    if (TeamName) TeamName->setProperty("color", TeamUiUtils::GetTeamColor(team->Color, IsDarkMode()));
    if (!PlayersContainer) return;
    // deleteLater only deletes once control is back in the event loop, so each old row is detached
    // first; otherwise it would still sit in the container beside the new rows. childItems returns
    // a list by value, which lets the loop detach items while walking it.
    for (QQuickItem* child : PlayersContainer->childItems()) {
        child->setParentItem(nullptr);
        child->deleteLater();
    }
    int index = 0;
    for (const auto& player : players) {
        QQuickItem* row = InstantiateTemplate(playerCellTemplate, PlayersContainer, true);
        if (!row || !player) continue;
        // The index grows only for rows that receive a player, which keeps the object names
        // consecutive.
        row->setObjectName(QStringLiteral("HofPlayer_") + QString::fromStdString(team->Id) + "_" +
                           QString::number(index++));
        auto* cell = new HofPlayerCell(row, row);
        cell->SetPlayer(player, team, clickCallback);
    }
}

} // namespace xb
