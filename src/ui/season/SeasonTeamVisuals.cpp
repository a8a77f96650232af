/*
 * Supplies a team's logo source and colour to list models, drawing a logo only when the picture
 * cache has none under the team's key.
 */
#include "ui/season/SeasonTeamVisuals.h"

#include "model/SportsTeam.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"

namespace xb {

// SeasonStatsCell builds the same key from the team's id, so a change to its form belongs in both
// places.
QString SeasonTeamVisuals::LogoSource(const SportsTeam& team) {
    const QString key = QStringLiteral("season_logo/") + QString::fromStdString(team.Id);
    if (!PictureCache::Find(key)) PictureCache::Store(key, TeamUiUtils::GetTeamLogo(team));
    return PictureCache::SourceOf(key);
}

QColor SeasonTeamVisuals::Color(const SportsTeam& team) {
    return ColorUtils::ParseColor(team.Color);
}

} // namespace xb
