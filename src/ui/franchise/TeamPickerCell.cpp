/*
 * Fills one row of the picker from a team, skipping widgets the row template does not have.
 */
#include "ui/franchise/TeamPickerCell.h"

#include "model/DotNetFormat.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"

namespace xb {

TeamPickerCell::TeamPickerCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(TeamBackground, "TeamBackground");
    BindWidget(TeamLogo, "TeamLogo", WidgetKind::Image);
    BindWidget(TeamName, "TeamName", WidgetKind::Text);
    BindWidget(TeamPayroll, "TeamPayroll", WidgetKind::Text);
}

void TeamPickerCell::SetTeam(const SportsTeam& team) {
    if (TeamBackground) TeamBackground->setProperty("color", TeamUiUtils::GetTeamColor(team.Color));
    // The picture key contains the team's id, so each club has its own entry.
    if (TeamLogo)
        PictureCache::ShowIn(TeamLogo, QStringLiteral("picker_logo/") + QString::fromStdString(team.Id),
                             TeamUiUtils::GetTeamLogo(team));
    if (TeamName) TeamName->setProperty("text", QString::fromStdString(team.teamCompleteName()));
    // The amount is formatted with one decimal before it goes into the translated text, so 7
    // becomes "7.0".
    if (TeamPayroll)
        TeamPayroll->setProperty(
            "text",
            QString::fromStdString(GetString(
                "trade_team_payroll", {DotNetFormat::Format("{0:0.0}", {team.moneyForFreeAgents()})})));
}

} // namespace xb
