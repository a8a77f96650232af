#include "ui/highschool/HighSchoolStandingsScreen.h"

#include "careers/HighSchoolEngine.h"
#include "model/NumberExtensions.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/highschool/HighSchoolUi.h"

#include <QQmlComponent>

namespace xb {

HighSchoolStandingsScreen::HighSchoolStandingsScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(StandingsContent, "StandingsContent");
    if (root) StandingsCellTemplate = root->property("cellTemplate").value<QQmlComponent*>();
}

void HighSchoolStandingsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (fromBack) return;
    schoolSeason = HighSchoolEngine::GetInstance().GetSeason();
    UpdateUi();
}

void HighSchoolStandingsScreen::UpdateUi() {
    if (!schoolSeason || !StandingsContent) return;
    ObjectTreeUtils::DeleteChildItems(StandingsContent);
    int rank = 0;
    for (const auto& team : schoolSeason->GetStandings()) {
        QQuickItem* cell = InstantiateTemplate(StandingsCellTemplate, StandingsContent, true);
        if (!cell) continue;
        ++rank;
        const auto stats = schoolSeason->GetTeamStatsById(team->Id);
        cell->setObjectName(QStringLiteral("StandingRow") + QString::number(rank));
        cell->setProperty("teamName",
                          QString::fromStdString(std::to_string(rank) + ". " + team->teamCompleteName()));
        cell->setProperty("teamRecord", QString::fromStdString(NumberExtensions::ToPercentageString(
                                            stats ? stats->Percentage() : 0.0)));
        cell->setProperty("teamWins", stats ? stats->Wins : 0);
        cell->setProperty("teamLosses", stats ? stats->Loses : 0);
        cell->setProperty("isPlayerTeam", team->Id == schoolSeason->CoachTeamId);
        cell->setProperty("isOdd", rank % 2 == 1);
        cell->setProperty("logo", HighSchoolUi::LogoSource(*team));
        cell->setProperty("teamColor", ColorUtils::ParseColor(team->Color));
    }
}

} // namespace xb
