/*
 * Gathers the free-agent contracts of all clubs, ranks them by money and passes the top ones to
 * the postman with each player's team. Nothing in the season is changed.
 */
#include "sports/football/FootballNewsRoom.h"

#include "sports/football/FootballSeason.h"
#include "text/IPostmanEngine.h"

#include <algorithm>

namespace xb {

void FootballNewsRoom::SendBiggestFaSignatures(FootballSeason& season, IPostmanEngine& postmanEngine) {
    std::vector<std::shared_ptr<SportsPlayer>> signings;
    for (const auto& team : season.ListTeams)
        for (const auto& player : team->GetListAllPlayers()) {
            const auto& contract = player->CurrentContract;
            // The limit is strict: a contract at exactly 3.0 is left out. The null test here also
            // covers the sort below, which reads the contract unchecked.
            if (contract && contract->IsRestrictedByFa && contract->money > LEAST_SIGNING_MONEY)
                signings.push_back(player);
        }
    // Stable, so equal contracts keep the order of the clubs.
    std::stable_sort(signings.begin(), signings.end(), [](const auto& first, const auto& second) {
        return first->CurrentContract->money > second->CurrentContract->money;
    });
    if (signings.size() > static_cast<std::size_t>(MOST_SIGNINGS_LISTED)) signings.resize(MOST_SIGNINGS_LISTED);
    if (signings.size() < static_cast<std::size_t>(LEAST_SIGNINGS_FOR_A_LETTER)) return;
    IPostmanEngine::TeamAndPlayerList lines;
    for (const auto& player : signings)
        lines.push_back({season.getPlayerTeamById(player->Id), player});
    postmanEngine.SendBiggestFaSignedMessage(lines, season.IsCollegeMode());
}

} // namespace xb
