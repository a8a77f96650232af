/*
 * Finds the newly arrived player in the coach team by id and dresses the screen in that team's
 * name, pictures and colours. OnNavigateTo splits the work: UpdateUi needs both player and team,
 * while UpdateTeamUi needs the team alone and also runs when the player was not found. In that
 * case a delayed Finish closes the screen again. Pictures go through PictureCache under keys built
 * from team data.
 */
#include "ui/player/PlayerArrivalScreen.h"

#include "model/SportsPlayer.h"
#include "online/PlayfabService.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/UiTasks.h"

#include <QVariantList>
#include <nlohmann/json.hpp>

namespace xb {

PlayerArrivalScreen::PlayerArrivalScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(TeamBackgroundImage, "TeamBackgroundImage", WidgetKind::Image);
    BindWidget(TeamColorBackground, "TeamColorBackground");
    BindWidget(TeamLogo, "TeamLogo", WidgetKind::Image);
    BindWidget(PlayerArrivalTitle, "PlayerArrivalTitle", WidgetKind::Text);
    BindWidget(TeamCity, "TeamCity", WidgetKind::Text);
    BindWidget(TeamName, "TeamName", WidgetKind::Text);
    BindWidget(ExplosionParticles, "ExplosionParticles");
    if (root)
        for (const QVariant& item : root->property("teamDecorationBackgrounds").toList())
            if (auto* decoration = item.value<QQuickItem*>()) TeamDecorationBackgrounds.emplace_back(decoration);
}

void PlayerArrivalScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (fromBack) return;
    const auto details = std::dynamic_pointer_cast<PlayerDetailsArgs>(args);
    // Without a team or with another argument type selectedPlayer stays null, which leads to the
    // same exit as an unknown id.
    if (coachTeam && details) selectedPlayer = coachTeam->getPlayerById(details->PlayerId);
    if (selectedPlayer) {
        UpdateUi();
        // Reported only for a player who was found, since the event carries his name.
        PlayfabService::GetInstance().SendEvent("SCREEN_PLAYER_ARRIVAL", {{"player", selectedPlayer->Name}});
    } else {
        // The stack is still opening this screen: leave once it is on top.
        const QPointer<PlayerArrivalScreen> self(this);
        // The screen may be destroyed during the wait, so the callback tests the QPointer before
        // it calls Finish.
        UiTasks::Delay(this, LEAVE_DELAY_MS, [self] { if (self) self->Finish(true); });
    }
    UpdateTeamUi();
}

void PlayerArrivalScreen::UpdateUi() {
    if (!coachTeam || !selectedPlayer) return;
    // City and custom background are both part of the key, so changing either one asks for a
    // different picture.
    PictureCache::ShowIn(TeamBackgroundImage,
                         QStringLiteral("arrival_background/%1/%2").arg(QString::fromStdString(coachTeam->City), QString::fromStdString(coachTeam->CustomBackgroundUrl)),
                         TeamUiUtils::GetTeamBackground(coachTeam->CustomBackgroundUrl, coachTeam->City));
    SetText(PlayerArrivalTitle, selectedPlayer->Name);
}

void PlayerArrivalScreen::UpdateTeamUi() {
    if (!coachTeam) return;
    PictureCache::ShowIn(TeamLogo, QStringLiteral("arrival_logo/") + QString::fromStdString(coachTeam->Id),
                         TeamUiUtils::GetTeamLogo(*coachTeam));
    SetText(TeamCity, coachTeam->City);
    SetText(TeamName, coachTeam->Name);
    const QColor teamColor = ColorUtils::ParseColor(coachTeam->Color);
    // The shapes take the plain team colour and the background below takes a darkened one, so they
    // remain distinct although both come from the same value.
    for (const auto& decoration : TeamDecorationBackgrounds)
        if (decoration) decoration->setProperty("color", teamColor);
    if (TeamColorBackground)
        TeamColorBackground->setProperty("color", ColorUtils::Darker(teamColor, TEAM_COLOR_DARK_FACTOR, false));
}

} // namespace xb
