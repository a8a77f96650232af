/*
 * Looks prospects up by Id in plain lists and one title map, so a copy of a player record gives
 * the same answers as the original.
 */
#include "model/DraftClass.h"

#include "model/ListExtensions.h"
#include "model/SportsPlayer.h"

#include <algorithm>

namespace xb {

void DraftClass::AddFavoritePlayer(const SportsPlayer& player) {
    listFavoritePlayers.push_back(player.Id);
    ListExtensions::Shuffle(listFavoritePlayers);
}

void DraftClass::RemoveFavoritePlayer(const SportsPlayer& player) {
    // Drops every copy of the id, since AddFavoritePlayer appends without checking for an earlier
    // one.
    std::erase(listFavoritePlayers, player.Id);
}

bool DraftClass::IsFavorite(const SportsPlayer& player) const {
    return std::find(listFavoritePlayers.begin(), listFavoritePlayers.end(), player.Id) !=
           listFavoritePlayers.end();
}

bool DraftClass::IsRevealed(const SportsPlayer& player) const {
    return std::find(listRevealedPlayers.begin(), listRevealedPlayers.end(), player.Id) !=
           listRevealedPlayers.end();
}

std::optional<ScoutingReport> DraftClass::GetProspectScoutingReport(const SportsPlayer& player) const {
    // The earliest report added for a prospect is the one returned.
    for (const auto& report : listScoutingReports)
        if (report.PlayerId == player.Id) return report;
    return std::nullopt;
}

int DraftClass::GetPlayerTitleId(const std::string& playerId) const {
    const auto found = MapPlayerIdAndTitles.find(playerId);
    return found == MapPlayerIdAndTitles.end() ? -1 : found->second;
}

bool DraftClass::GiveTitle(const SportsPlayer& player, int titleId) {
    // emplace leaves an existing entry untouched and yields false, so the first title given stays.
    return MapPlayerIdAndTitles.emplace(player.Id, titleId).second;
}

} // namespace xb
