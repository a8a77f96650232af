/*
 * Fills one row of the street team list from a team template and the user's own team. A bench
 * template borrows the user's colour and logo, while the other types bring their own.
 */
#include "ui/sports/basketball/BlacktopCell.h"

#include "model/SportsTeam.h"
#include "sports/basketball/BlacktopTeams.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"

namespace xb {

BlacktopCell::BlacktopCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(TeamName, "TeamName", WidgetKind::Text);
    BindWidget(TeamDescription, "TeamDescription", WidgetKind::Text);
    BindWidget(TeamBackground, "TeamBackground", WidgetKind::Rect);
    BindWidget(TeamImage, "TeamImage", WidgetKind::Image);
}

void BlacktopCell::SetTeam(const BlacktopTeam& team, const SportsTeam& coachTeam) {
    if (TeamName) TeamName->setProperty("text", QString::fromStdString(team.Name));
    if (TeamDescription) TeamDescription->setProperty("text", QString::fromStdString(team.Description));
    // Name and description come from the template in both cases; just the colour and the picture
    // depend on the type. A BENCH team takes the coach team's Color, another type has its
    // TeamColor text parsed.
    const bool isBench = team.Type == BlacktopTeam::TeamType::BENCH;
    const QColor color =
        isBench ? TeamUiUtils::GetTeamColor(coachTeam.Color) : ColorUtils::ParseColor(team.TeamColor);
    if (TeamBackground) TeamBackground->setProperty("color", color);
    // With no image item there is nothing left to do, so the logo lookup is skipped for both
    // kinds.
    if (!TeamImage) return;
    if (isBench) {
        PictureCache::ShowIn(TeamImage,
                             QStringLiteral("blacktop_logo/") + QString::fromStdString(coachTeam.Id),
                             TeamUiUtils::GetTeamLogo(coachTeam));
    } else {
        PictureCache::ShowIn(TeamImage, QStringLiteral("blacktop_logo/") + QString::fromStdString(team.Image),
                             TeamUiUtils::GetTeamLogo(team.Image));
    }
}

} // namespace xb
