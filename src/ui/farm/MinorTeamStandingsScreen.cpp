/*
 * Lists the farm league's standings, one numbered row per team, in the order GetStandings returns
 * them. The farm is loaded and the rows built on a forward visit; AddStandingCell then fills each
 * row, taking the farm's own look from minorTeam and the others' from their entry. Logos go
 * through PictureCache, which hands QML an address instead of a picture.
 */
#include "ui/farm/MinorTeamStandingsScreen.h"

#include "model/NumberExtensions.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "state/DataContainer.h"
#include "ui/farm/FarmUi.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"

#include <QQmlComponent>

namespace xb {

MinorTeamStandingsScreen::MinorTeamStandingsScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(StandingsContent, "StandingsContent");
    if (root) StandingsCellTemplate = root->property("cellTemplate").value<QQmlComponent*>();
}

void MinorTeamStandingsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // A return neither reloads nor redraws: the rows from the first visit stay.
    if (fromBack) return;
    minorTeam = FarmUi::LoadFarm();
    UpdateUi();
}

void MinorTeamStandingsScreen::UpdateUi() {
    if (!minorTeam || !coachTeam || !StandingsContent) return;
    ObjectTreeUtils::DeleteChildItems(StandingsContent);
    int rank = 0;
    // The rank goes up only for entries that exist, so a null one leaves no gap: team, null, team
    // gives ranks 1 and 2.
    for (const auto& team : minorTeam->GetStandings(*coachTeam))
        if (team) AddStandingCell(*team, ++rank);
}

void MinorTeamStandingsScreen::AddStandingCell(const AiMinorTeam& team, int rank) {
    QQuickItem* cell = InstantiateTemplate(StandingsCellTemplate, StandingsContent, true);
    if (!cell) return;
    cell->setObjectName(QStringLiteral("StandingRow") + QString::number(rank));
    // In the standings the farm's entry carries the parent team's id, which is how its row is
    // recognised.
    const bool isFarm = team.Id == coachTeam->Id;
    cell->setProperty("teamName",
                      QString::fromStdString(std::to_string(rank) + ". The " + team.City + " " + team.Name));
    cell->setProperty("teamRecord", QString::fromStdString(NumberExtensions::ToPercentageString(team.GetWinPercentage())));
    cell->setProperty("teamWins", team.Wins);
    cell->setProperty("teamLosses", team.Loses);
    cell->setProperty("isPlayerTeam", isFarm);
    cell->setProperty("isOdd", rank % 2 == 1);
    const std::string& logo = isFarm ? minorTeam->Logo : team.Logo;
    const std::string& color = isFarm ? minorTeam->Color : team.Color;
    // A colour's "#" would end the picture's address.
    const QString key = QString::fromStdString("farm_logo/" + logo + "_" + color).remove(QLatin1Char('#'));
    // Logo and colour together form the key, so a picture is made once per pair and reused later.
    // Logo "bear" with "#FF0000" is stored as "farm_logo/bear_FF0000"; a changed colour gives a
    // new key and so a new picture.
    if (!PictureCache::Find(key)) PictureCache::Store(key, TeamUiUtils::GetTeamLogo(logo, ColorUtils::ParseColor(color)));
    cell->setProperty("logo", PictureCache::SourceOf(key));
    cell->setProperty("teamColor", ColorUtils::ParseColor(color));
}

} // namespace xb
