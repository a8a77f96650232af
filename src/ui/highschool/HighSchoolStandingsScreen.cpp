/*
 * Builds the championship's table from the engine's season. A fresh visit fetches the season and
 * calls UpdateUi, which empties the content item, adds the header and then one row per team in the
 * order GetStandings returns. The rank is simply the position in that order.
 */
#include "ui/highschool/HighSchoolStandingsScreen.h"

#include "model/NumberExtensions.h"
#include "model/SportsTeamStats.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/HighSchoolEngine.h"
#include "sports/baseball/HighSchoolSeason.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/highschool/HighSchoolUi.h"

#include <QQmlComponent>

namespace xb {

HighSchoolStandingsScreen::HighSchoolStandingsScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(StandingsContent, "StandingsContent");
    if (root) {
        StandingsCellTemplate = root->property("cellTemplate").value<QQmlComponent*>();
        StandingsHeaderTemplate = root->property("headerTemplate").value<QQmlComponent*>();
    }
}

void HighSchoolStandingsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back keeps the table as it was built, without fetching the season or redrawing.
    if (fromBack) return;
    schoolSeason = HighSchoolEngine::GetInstance().GetSeason();
    UpdateUi();
}

void HighSchoolStandingsScreen::UpdateUi() {
    if (!schoolSeason || !StandingsContent) return;
    // Rows are added to the content item, so without this a second call would put another table
    // below the first.
    ObjectTreeUtils::DeleteChildItems(StandingsContent);
    AddSectionCell();
    int rank = 0;
    for (const auto& team : schoolSeason->GetStandings()) {
        // The raw stats pointer is only good for the duration of this call and must not be kept by
        // the row. It is null for a team without stats, which then shows zeros.
        AddStandingCell(*team, schoolSeason->GetTeamStatsById(team->Id).get(), rank);
        ++rank;
    }
}

void HighSchoolStandingsScreen::AddSectionCell() {
    QQuickItem* header = InstantiateTemplate(StandingsHeaderTemplate, StandingsContent, true);
    if (header) header->setProperty("title", QString());
}

void HighSchoolStandingsScreen::AddStandingCell(const BaseballTeam& team, const SportsTeamStats* teamStats,
                                                int rank) {
    QQuickItem* cell = InstantiateTemplate(StandingsCellTemplate, StandingsContent, true);
    if (!cell) return;
    cell->setObjectName(QStringLiteral("StandingRow") + QString::number(rank + 1));
    cell->setProperty("teamName",
                      QString::fromStdString(std::to_string(rank + 1) + ". " + team.teamCompleteName()));
    // Despite its name, this property receives the win percentage; wins and losses go into their
    // own properties below.
    cell->setProperty("teamRecord", QString::fromStdString(NumberExtensions::ToPercentageString(
                                        teamStats ? teamStats->Percentage() : 0.0)));
    cell->setProperty("teamWins", teamStats ? teamStats->Wins : 0);
    cell->setProperty("teamLosses", teamStats ? teamStats->Loses : 0);
    cell->setProperty("isPlayerTeam", team.Id == schoolSeason->CoachTeamId);
    // Odd refers to the displayed position: rank 0 is shown as 1 and therefore counts as odd.
    cell->setProperty("isOdd", rank % 2 == 0);
    cell->setProperty("logo", HighSchoolUi::LogoSource(team));
    cell->setProperty("teamColor", ColorUtils::ParseColor(team.Color));
}

} // namespace xb
