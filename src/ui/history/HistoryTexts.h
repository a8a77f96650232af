#pragma once
// Small shared steps of the trophy-room screens: naming a season's team and
// its calendar year (with the widget setters).

#include "model/Season.h"
#include "ui/framework/ItemProperties.h"

#include <QQuickItem>
#include <string>

namespace xb::HistoryTexts {

// "The {city} {name}" of the season's team of that id, escaped for styled
// text; empty when the league has no such team.
std::string CompleteName(Season* season, const std::string& teamId);
// The team's city, escaped; empty when none.
std::string City(Season* season, const std::string& teamId);
// The calendar year of the save's season number.
int CalendarYear(const Season* season, int seasonNumber);

} // namespace xb::HistoryTexts
