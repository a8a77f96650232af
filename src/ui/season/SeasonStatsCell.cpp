/*
 * Binds four widgets by prefixed name and fills them from one leader line. SetStatsUi keeps a copy
 * of that line and of the screen, and the tap handler set up in the constructor reads them later,
 * so a tap follows the latest fill. Before the first fill there is no screen and a tap does
 * nothing.
 */
#include "ui/season/SeasonStatsCell.h"

#include "ui/framework/AbstractScreen.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"

#include <QQuickItem>

namespace xb {

SeasonStatsCell::SeasonStatsCell(QQuickItem* root, QObject* parent, const char* prefix)
    : VelkornComponent(root, parent) {
    // The prefix lets several cells share one root: "BestRuns" and "Title" give "BestRunsTitle".
    // The joined name is a temporary that lives until BindWidget returns.
    const auto bind = [&](QPointer<QQuickItem>& field, const char* name, WidgetKind kind) {
        BindWidget(field, (QByteArray(prefix) + name).constData(), kind);
    };
    bind(TeamLogo, "TeamLogo", WidgetKind::Image);
    bind(Title, "Title", WidgetKind::Text);
    bind(Label, "Label", WidgetKind::Text);
    bind(Stats, "Stats", WidgetKind::Text);
    // The logo's button opens whoever leads when it is tapped.
    if (TeamLogo && TeamLogo->parentItem())
        ClickRelay::Connect(
            TeamLogo->parentItem(),
            [this] {
                if (parentScreen_) parentScreen_->SeePlayerDetails(leader_.Team, leader_.Player, false);
            },
            this);
}

// May be called repeatedly on the same cell. A line without a team makes the title's tint
// transparent.
void SeasonStatsCell::SetStatsUi(AbstractScreen* parent, const SeasonStatsBoard::LeaderLine& leader) {
    parentScreen_ = parent;
    leader_ = leader;
    // The layout shows the tint in the light look only, following a change of look.
    if (Title)
        Title->setProperty("tint", leader.Team ? TeamUiUtils::GetTeamColor(leader.Team->Color)
                                               : QColor(Qt::transparent));
    if (TeamLogo && leader.Team)
        PictureCache::ShowIn(TeamLogo,
                             QStringLiteral("season_logo/") + QString::fromStdString(leader.Team->Id),
                             TeamUiUtils::GetTeamLogo(*leader.Team));
    // A line without a player blanks the name, so the previous leader's does not remain.
    if (Label)
        Label->setProperty("text", leader.Player ? QString::fromStdString(leader.Player->Name) : QString());
    if (Stats) Stats->setProperty("text", QString::fromStdString(leader.ValueText));
}

} // namespace xb
