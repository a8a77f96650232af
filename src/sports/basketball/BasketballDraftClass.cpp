/*
 * Fills a draft with generated rookies, finds them by id and scores a pick as the prospect's
 * truncated draft rating plus a fixed amount for each round.
 */
#include "sports/basketball/BasketballDraftClass.h"

#include "sports/basketball/BasketballGenerator.h"
#include "sports/basketball/BasketballRatingHelper.h"
#include "store/RecordRegistration.h"

#include <stdexcept>

namespace xb {

DraftClass::PlayerList BasketballDraftClass::GeneratePlayers() {
    ListPlayers = BasketballGenerator::generateListPlayers(PLAYERS_COUNT, SportsPlayer::PLAYER_LEVEL_ROOKIE);
    // The returned list shares its players with ListPlayers, so a change to one shows in both.
    return {ListPlayers.begin(), ListPlayers.end()};
}

std::shared_ptr<SportsPlayer> BasketballDraftClass::GetPlayerById(const std::string& playerId) const {
    for (const auto& prospect : ListPlayers)
        if (prospect->Id == playerId) return prospect;
    return nullptr;
}

int BasketballDraftClass::GetDraftRating(const BasketballPlayer& player) {
    return static_cast<int>(BasketballRatingHelper::GetDraftRating(player));
}

int BasketballDraftClass::GetDraftPickQuality(const SportsPlayer& player, int draftRound) const {
    const auto* prospect = dynamic_cast<const BasketballPlayer*>(&player);
    if (!prospect) throw std::invalid_argument("A basketball draft judges basketball players only");
    // A prospect rated 64.8 counts as 64, so in round 2 he scores 64 + 10 * 2 = 84.
    return GetDraftRating(*prospect) + PICK_QUALITY_PER_ROUND * draftRound;
}

} // namespace xb

XB_REGISTER_RECORD(xb::BasketballDraftClass)
