/*
 * Lists the street teams and starts a game against the one tapped. Navigation loads the templates,
 * then UpdateUi rebuilds a row per team, and a row's tap goes by team id to OnBlacktopTeamClick.
 * There the choice is either refused with a toast or passed on to the game screen as a
 * BlacktopArgs.
 */
#include "ui/sports/basketball/BlacktopScreen.h"

#include "model/Logger.h"
#include "sports/basketball/BasketballSeason.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ContainerExtensions.h"
#include "ui/sports/basketball/BasketballScreens.h"
#include "ui/sports/basketball/BlacktopArgs.h"
#include "ui/sports/basketball/BlacktopCell.h"

#include <QQmlComponent>

namespace xb {

BlacktopScreen::BlacktopScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(Content, "Content");
    if (root) BlackTopCellTemplate = root->property("blackTopCellTemplate").value<QQmlComponent*>();
}

void BlacktopScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // A failed load leaves the optional empty, so the list stays blank and the next navigation
    // tries again.
    if (!blacktopTeams) {
        try {
            blacktopTeams = BlacktopTeams::Load();
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
    }
    UpdateUi();
}

std::shared_ptr<BasketballTeam> BlacktopScreen::CoachTeam() const {
    return std::dynamic_pointer_cast<BasketballTeam>(userTeam);
}

void BlacktopScreen::UpdateUi() {
    ContainerExtensions::DestroyAllChildren(Content);
    // AddBlacktopCell dereferences CoachTeam() unchecked, so a missing team, or one that is not a
    // basketball team, has to end here with an emptied list.
    if (!blacktopTeams || !CoachTeam()) return;
    for (const BlacktopTeam& team : blacktopTeams->ListTeams)
        AddBlacktopCell(team);
}

void BlacktopScreen::AddBlacktopCell(const BlacktopTeam& team) {
    QQuickItem* row = InstantiateTemplate(BlackTopCellTemplate, Content, true);
    if (!row) return;
    row->setObjectName(QStringLiteral("BlacktopRow_%1").arg(team.Id));
    auto* cell = new BlacktopCell(row, row);
    cell->SetTeam(team, *CoachTeam());
    // The handler keeps the id and looks the team up again at the tap, so it holds no reference
    // into ListTeams.
    const int id = team.Id;
    ClickRelay::Connect(
        row,
        [this, id] {
            if (const BlacktopTeam* tapped = blacktopTeams ? blacktopTeams->GetTeamById(id) : nullptr)
                OnBlacktopTeamClick(*tapped);
        },
        row);
}

void BlacktopScreen::OnBlacktopTeamClick(const BlacktopTeam& team) {
    if (HasGameInProgress()) {
        Toast(GetString("blacktop_game_progress_error"));
        return;
    }
    // Both casts give null for another sport's objects, which ends in the same toast as a team
    // that cannot be built.
    const auto league = std::dynamic_pointer_cast<BasketballSeason>(season);
    const auto coach = CoachTeam();
    // The game builds its own opponent; this one only tells whether five can play.
    if (!league || !coach || !BlacktopTeams::CreateBlacktopTeam(*league, *coach, team)) {
        Toast(GetString("blacktop_team_unavailable"));
        return;
    }
    NavigateToScreen(BasketballScreens::GAME_ROUTE, std::make_shared<BlacktopArgs>(team.Id));
    SendEvent("EVENT_BLACKTOP_GAME");
}

} // namespace xb
