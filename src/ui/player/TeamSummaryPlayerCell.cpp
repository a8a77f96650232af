/*
 * Shows one statistic's leader in a cell and opens his card on a tap. SetPlayer looks the leader
 * up, stores him with his team, and fills the texts and picture; OnPlayerClick later uses that
 * stored pair, so a tap matches what the cell last showed.
 */
#include "ui/player/TeamSummaryPlayerCell.h"

#include "sports/baseball/BaseballPlayer.h"
#include "sports/baseball/BaseballTeam.h"
#include "ui/framework/AbstractScreen.h"
#include "ui/framework/AvatarView.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"

#include <QQuickItem>

namespace xb {

TeamSummaryPlayerCell::TeamSummaryPlayerCell(QQuickItem* root, QObject* parent, AbstractScreen* parentScreen)
    : VelkornComponent(root, parent), parentScreen_(parentScreen) {
    BindWidget(CellButton, "CellButton");
    BindWidget(TeamLogo, "TeamLogo", WidgetKind::Image);
    BindWidget(PlayerName, "PlayerName", WidgetKind::Text);
    BindWidget(StatsLabel, "StatsLabel", WidgetKind::Text);
    BindWidget(StatsValue, "StatsValue", WidgetKind::Text);
    if (auto* avatar = qobject_cast<QQuickItem*>(FindObject("AvatarView"))) avatar_ = new AvatarView(avatar, this);
    ConnectClick("CellButton", [this] { OnPlayerClick(); });
}

void TeamSummaryPlayerCell::SetPlayer(const std::shared_ptr<BaseballTeam>& team, TeamSummaryRules::Leader leader) {
    team_ = team;
    // Without a team a default line is used, so the cell can still be filled; a line with no
    // player shows "-" as the name.
    const auto line = team ? TeamSummaryRules::FindLeader(*team, leader) : TeamSummaryRules::LeaderLine{};
    player_ = line.Player;
    SetText(StatsLabel, GetString(TeamSummaryRules::LabelKey(leader)));
    SetText(StatsValue, line.ValueText);
    SetText(PlayerName, player_ ? player_->Name + " (" + player_->GetPositionLetter() + ")" : std::string("-"));
    // False when there is no avatar view, no player or no portrait for him. The logo takes over in
    // all three cases, so portrait and logo are never shown together.
    const bool hasPortrait = avatar_ && player_ && avatar_->SetPlayer(player_);
    if (avatar_) SetVisible(avatar_->Root(), hasPortrait);
    SetVisible(TeamLogo, !hasPortrait);
    if (!hasPortrait && TeamLogo && team)
        PictureCache::ShowIn(TeamLogo, QStringLiteral("summary_logo/") + QString::fromStdString(team->Id),
                             TeamUiUtils::GetTeamLogo(*team));
}

void TeamSummaryPlayerCell::OnPlayerClick() {
    if (!parentScreen_ || !team_ || !player_) return;
    parentScreen_->SeePlayerDetails(team_, player_, false);
}

} // namespace xb
