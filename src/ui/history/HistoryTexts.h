#pragma once
// Small shared steps of the trophy-room screens: setting a label, showing a
// widget, and naming a season's team and calendar year.

#include "model/Season.h"

#include <QQuickItem>
#include <string>

namespace xb::HistoryTexts {

inline void SetText(QQuickItem* item, const std::string& text) {
    if (item) item->setProperty("text", QString::fromStdString(text));
}

inline void SetVisible(QQuickItem* item, bool visible) {
    if (item) item->setVisible(visible);
}

// "The {city} {name}" of the season's team of that id, escaped for styled
// text; empty when the league has no such team.
std::string CompleteName(Season* season, const std::string& teamId);
// The team's city, escaped; empty when none.
std::string City(Season* season, const std::string& teamId);
// The calendar year of the save's season number.
int CalendarYear(const Season* season, int seasonNumber);

} // namespace xb::HistoryTexts
