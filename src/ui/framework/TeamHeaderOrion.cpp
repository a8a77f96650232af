/*
 * Shows a team as a darkened background colour and one logo in two image items, from either a team
 * record or a bare colour and logo name. Both overloads hand their picture to ShowLogo under a key
 * for PictureCache.
 */
#include "ui/framework/TeamHeaderOrion.h"

#include "model/SportsTeam.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"

namespace xb {

TeamHeaderOrion::TeamHeaderOrion(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(Background, "Background");
    BindWidget(TeamLogo, "TeamLogo", WidgetKind::Image);
    BindWidget(TeamLogoOverlay, "TeamLogoOverlay", WidgetKind::Image);
    BindWidget(TeamName, "TeamName", WidgetKind::Text);
}

void TeamHeaderOrion::SetTeam(const SportsTeam& team, bool withName) {
    if (Background)
        Background->setProperty(
            "color", ColorUtils::Darker(ColorUtils::ParseColor(team.Color), OverlayDarkFactor, false));
    // The two overloads use different key prefixes, so a team id equal to a logo name does not
    // give the same key.
    ShowLogo(QStringLiteral("team_header/") + QString::fromStdString(team.Id),
             TeamUiUtils::GetTeamLogo(team));
    // Without withName the label keeps its earlier text, as it does in the other overload.
    if (withName && TeamName) TeamName->setProperty("text", QString::fromStdString(team.teamCompleteName()));
}

void TeamHeaderOrion::SetTeam(const std::string& color, const std::string& logo) {
    if (Background)
        Background->setProperty("color",
                                ColorUtils::Darker(ColorUtils::ParseColor(color), OverlayDarkFactor, false));
    ShowLogo(QStringLiteral("team_header_logo/") + QString::fromStdString(logo),
             TeamUiUtils::GetTeamLogo(logo));
}

void TeamHeaderOrion::ShowLogo(const QString& key, const QImage& logo) {
    PictureCache::ShowIn(TeamLogo, key, logo);
    PictureCache::ShowIn(TeamLogoOverlay, key, logo);
}

} // namespace xb
