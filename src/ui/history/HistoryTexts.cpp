/*
 * Resolves a team id or a season number against the given season for display, with an empty text
 * or a default configuration to fall back on when the lookup has nothing to work with.
 */
#include "ui/history/HistoryTexts.h"

#include "model/SportsTeam.h"
#include "sports/baseball/LeagueRecordsBook.h"
#include "text/OutsideText.h"

namespace xb::HistoryTexts {

std::string CompleteName(Season* season, const std::string& teamId) {
    const auto team = season && !teamId.empty() ? season->GetTeamById(teamId) : nullptr;
    return team ? OutsideText::Escape(team->getTeamCompleteName(false)) : std::string();
}

std::string City(Season* season, const std::string& teamId) {
    const auto team = season && !teamId.empty() ? season->GetTeamById(teamId) : nullptr;
    return team ? OutsideText::Escape(team->City) : std::string();
}

int CalendarYear(const Season* season, int seasonNumber) {
    // Without a season or its configuration, the OriginYear of a default-constructed SeasonConfig
    // is used.
    const int origin =
        season && season->SeasonConfig ? season->SeasonConfig->OriginYear : SeasonConfig{}.OriginYear;
    return LeagueRecordsBook::CalendarYear(origin, seasonNumber);
}

} // namespace xb::HistoryTexts
