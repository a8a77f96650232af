#pragma once
// What the school screens share: the championship's teams drawn as the rest
// of the game draws teams, and the record texts.

#include <QString>
#include <string>

namespace xb {

class BaseballTeam;
class HighSchoolSeason;

namespace HighSchoolUi {

// The logo picture of a school team, cached under its logo and colour.
QString LogoSource(const BaseballTeam& team);
// "7-3 (0.700)"; a team without a record reads "0-0 (0.000)".
std::string RecordText(const HighSchoolSeason& school, const std::string& teamId);

} // namespace HighSchoolUi
} // namespace xb
