/*
 * Fills one comparison row of the matchup: two clubs facing each other in a single statistic, each
 * with a player, a value and a logo. SetTeams asks TeamMatchupRules for the duel once, then runs
 * DisplayTeam for each club with that club's widgets bundled in a Side. It finishes by showing one
 * of the two logo overlays. The constructor must have bound the widgets first, and an avatar
 * missing from the layout is made up for by the plain team logo.
 */
#include "ui/season/TeamMatchupCell.h"

#include "model/DotNetFormat.h"
#include "sports/baseball/BaseballTeam.h"
#include "ui/framework/AvatarView.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"

#include <QQuickItem>

namespace xb {
TeamMatchupCell::TeamMatchupCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(ComparisonLabel, "ComparisonLabel", WidgetKind::Text);
    BindWidget(VisitorBackground, "VisitorBackground");
    BindWidget(VisitorPlayerName, "VisitorPlayerName", WidgetKind::Text);
    BindWidget(VisitorStats, "VisitorStats", WidgetKind::Text);
    BindWidget(VisitorTeamLogo, "VisitorTeamLogo", WidgetKind::Image);
    BindWidget(VisitorTeamLogoOverlay, "VisitorTeamLogoOverlay", WidgetKind::Image);
    BindWidget(HomeBackground, "HomeBackground");
    BindWidget(HomePlayerName, "HomePlayerName", WidgetKind::Text);
    BindWidget(HomeStats, "HomeStats", WidgetKind::Text);
    BindWidget(HomeTeamLogo, "HomeTeamLogo", WidgetKind::Image);
    BindWidget(HomeTeamLogoOverlay, "HomeTeamLogoOverlay", WidgetKind::Image);
    // The avatar is optional: when the layout has no such item, the pointer stays null and
    // DisplayTeam shows the club logo instead.
    if (auto* avatar = qobject_cast<QQuickItem*>(FindObject("VisitorPlayerAvatar")))
        visitorAvatar_ = new AvatarView(avatar, avatar);
    if (auto* avatar = qobject_cast<QQuickItem*>(FindObject("HomePlayerAvatar")))
        homeAvatar_ = new AvatarView(avatar, avatar);
}

// The home club comes first here, although the widgets are declared visitor first. Both arguments
// have the same type, so the compiler would accept them swapped.
void TeamMatchupCell::SetTeams(const std::string& comparisonLabel, const BaseballTeam& homeTeam,
                               const BaseballTeam& visitorTeam, TeamMatchupRules::DuelKind kind) {
    SetText(ComparisonLabel, comparisonLabel);
    // One duel supplies both players, both values and the verdict, so the overlay cannot disagree
    // with the figures shown.
    const auto duel = TeamMatchupRules::MakeDuel(kind, homeTeam, visitorTeam);
    DisplayTeam(homeTeam,
                {HomeBackground, HomePlayerName, HomeStats, homeAvatar_, HomeTeamLogo, HomeTeamLogoOverlay},
                duel.Home, kind);
    DisplayTeam(visitorTeam,
                {VisitorBackground, VisitorPlayerName, VisitorStats, visitorAvatar_, VisitorTeamLogo,
                 VisitorTeamLogoOverlay},
                duel.Visitor, kind);
    // The two overlays take opposite values of one flag, so whenever both exist exactly one is
    // visible. A false IsHomeBetter marks the visitor.
    if (HomeTeamLogoOverlay) HomeTeamLogoOverlay->setVisible(duel.IsHomeBetter);
    if (VisitorTeamLogoOverlay) VisitorTeamLogoOverlay->setVisible(!duel.IsHomeBetter);
}

void TeamMatchupCell::DisplayTeam(const BaseballTeam& team, const Side& side,
                                  const TeamMatchupRules::DuelSide& duelSide,
                                  TeamMatchupRules::DuelKind kind) {
    if (side.background)
        side.background->setProperty(
            "color", ColorUtils::Darker(ColorUtils::ParseColor(team.Color), BackgroundDarkFactor, false));
    // A club may have no player for this duel. The name is then empty and the statistic shows "-";
    // with a player named Name and position letter P the label reads "Name (P)".
    const auto& player = duelSide.Player;
    SetText(side.playerName,
            player ? DotNetFormat::Format("{0} ({1})", {player->Name, player->GetPositionLetter()})
                   : std::string());
    SetText(side.stats, player ? TeamMatchupRules::ValueText(kind, duelSide.Value) : std::string("-"));
    // The order of the tests matters: SetPlayer runs only when both the avatar and the player
    // exist, and its result decides whether the logo has to stand in.
    const bool hasAvatar = side.avatar && player && side.avatar->SetPlayer(player);
    const QImage logo = TeamUiUtils::GetTeamLogo(team);
    // TeamMatchupScreen builds the same key for the same picture, so the two must stay in step if
    // either changes.
    const QString key = QStringLiteral("matchup_logo/") + QString::fromStdString(team.Id);
    if (side.teamLogo) {
        side.teamLogo->setVisible(!hasAvatar);
        PictureCache::ShowIn(side.teamLogo, key, logo);
    }
    if (side.teamLogoOverlay) PictureCache::ShowIn(side.teamLogoOverlay, key, logo);
}

} // namespace xb
