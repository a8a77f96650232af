/*
 * Fills one cell of a cup's team offers. The constructor binds the layout's items, then one of two
 * methods fills them: SetTeam for a team with its continent, SetAlumniTeam for a team tied to a
 * university and its coach. Both draw the logo through ShowLogo and reuse the same two labels for
 * different texts.
 */
#include "ui/cups/WorldCupTeamCell.h"

#include "careers/UniversityEngine.h"
#include "model/Continent.h"
#include "model/SportsTeam.h"
#include "model/UniversityData.h"
#include "model/UniversityMetadata.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"

#include <QQuickItem>

namespace xb {

WorldCupTeamCell::WorldCupTeamCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(CellButton, "CellButton");
    BindWidget(Cellbackground, "Cellbackground");
    BindWidget(TeamLogo, "TeamLogo", WidgetKind::Image);
    BindWidget(ContinentName, "ContinentName", WidgetKind::Text);
    BindWidget(TeamName, "TeamName", WidgetKind::Text);
}

void WorldCupTeamCell::ShowLogo(const SportsTeam& team) {
    // The picture key joins the team's Id and Logo: Id "t7" and Logo "owl" give "cup_logo/t7/owl".
    PictureCache::ShowIn(TeamLogo, QStringLiteral("cup_logo/") + QString::fromStdString(team.Id + "/" + team.Logo),
                         TeamUiUtils::GetTeamLogo(team));
}

void WorldCupTeamCell::SetTeam(const SportsTeam& team, const Continent& continent) {
    ShowLogo(team);
    SetText(ContinentName, continent.Name);
    SetText(TeamName, team.teamCompleteName());
}

void WorldCupTeamCell::SetAlumniTeam(const SportsTeam& team, const UniversityData& universityData,
                                     const UniversityMetadata& universityMetadata) {
    ShowLogo(team);
    SetText(ContinentName, UniversityEngine::GetInstance().GetUniversityName(universityMetadata, &universityData));
    SetText(TeamName, GetString("coaching_coach_formatter", universityData.CoachName));
    // SetTeam leaves the background colour untouched; just the alumni variant paints it.
    if (Cellbackground) Cellbackground->setProperty("color", TeamUiUtils::GetTeamColor(team.Color));
}

} // namespace xb
