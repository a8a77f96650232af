#pragma once
// A team's logo and colour as the season lists bind them: the logo drawn
// once into the picture cache and named by its image source.

#include <QColor>
#include <QString>

namespace xb {

class SportsTeam;

class SeasonTeamVisuals {
public:
    static QString LogoSource(const SportsTeam& team);
    static QColor Color(const SportsTeam& team);
};

} // namespace xb
