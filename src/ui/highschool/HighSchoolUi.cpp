/*
 * Supplies the school screens with team logos and record texts, drawing each logo once and serving
 * it from PictureCache afterwards.
 */
#include "ui/highschool/HighSchoolUi.h"

#include "model/NumberExtensions.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/HighSchoolSeason.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"

namespace xb::HighSchoolUi {

QString LogoSource(const BaseballTeam& team) {
    // A colour's "#" would end the picture's address.
    const QString key =
        QString::fromStdString("school_logo/" + team.Logo + "_" + team.Color).remove(QLatin1Char('#'));
    // The key holds both logo and colour, so a recoloured team gets a new picture instead of the
    // old one. A logo "bear" in "#FF0000" is stored under "school_logo/bear_FF0000".
    if (!PictureCache::Find(key))
        PictureCache::Store(key, TeamUiUtils::GetTeamLogo(team.Logo, ColorUtils::ParseColor(team.Color)));
    return PictureCache::SourceOf(key);
}

std::string RecordText(const HighSchoolSeason& school, const std::string& teamId) {
    const auto stats = school.GetTeamStatsById(teamId);
    const int wins = stats ? stats->Wins : 0;
    const int losses = stats ? stats->Loses : 0;
    return std::to_string(wins) + "-" + std::to_string(losses) + " (" +
           NumberExtensions::ToPercentageString(stats ? stats->Percentage() : 0.0) + ")";
}

} // namespace xb::HighSchoolUi
