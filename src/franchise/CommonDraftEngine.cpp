/*
 * Credits a university for its drafted player and computes the win share that orders the teams
 * while no DraftOrder is fixed.
 */
#include "franchise/CommonDraftEngine.h"

#include "model/RandomExtension.h"
#include "model/SportsPlayer.h"
#include "model/UniversityData.h"

namespace xb {

void CommonDraftEngine::AddUniversityDraftedPlayer(
    const SportsPlayer& player, const std::vector<std::shared_ptr<UniversityData>>& universities) {
    const auto university = std::find_if(universities.begin(), universities.end(), [&](const auto& entry) {
        return entry && entry->Id == player.UniversityId;
    });
    if (university == universities.end()) return;
    // A rating of 80 earns from 60 to 99 points, the fraction being cut off.
    const double factor =
        RandomExtension::NextDouble(UNIVERSITY_CREDIT_MIN_FACTOR, UNIVERSITY_CREDIT_MAX_FACTOR);
    (*university)->AddRankingPoints(static_cast<int>(player.GetPlayerRating() * factor));
    ++(*university)->DraftedPlayers;
}

double CommonDraftEngine::WinPercentage(Season& season, const SportsTeam& team) {
    const auto stats = season.GetTeamStatsById(team.Id);
    if (!stats) return 0.0;
    const int games = stats->Wins + stats->Loses;
    // Without the cast, 30 wins in 40 games would divide to 0 instead of 0.75.
    return games > 0 ? static_cast<double>(stats->Wins) / games : 0.0;
}

} // namespace xb
