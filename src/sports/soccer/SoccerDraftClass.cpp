/*
 * Fills the draft list from the soccer generator and finds, values and removes prospects by id.
 * ListPlayers is the state the methods share, so a prospect removed from it is no longer found by
 * GetPlayerById.
 */
#include "sports/soccer/SoccerDraftClass.h"

#include "sports/soccer/SoccerDataContainer.h"
#include "sports/soccer/SoccerGenerator.h"
#include "sports/soccer/SoccerRatingHelper.h"
#include "store/RecordRegistration.h"

#include <stdexcept>
#include <string>

namespace xb {

// Without a current season the prospects are men. The returned list is separate but shares the
// players, so a later removal from ListPlayers does not shorten it.
DraftClass::PlayerList SoccerDraftClass::GeneratePlayers() {
    const auto season = SoccerDataContainer::Instance()->GetSeason();
    const bool isWomen = season && season->IsWomenLeague();
    ListPlayers = SoccerGenerator::FromHub().GenerateListPlayers(PLAYERS_COUNT, 0, isWomen);
    return {ListPlayers.begin(), ListPlayers.end()};
}

std::shared_ptr<SportsPlayer> SoccerDraftClass::GetPlayerById(const std::string& playerId) const {
    for (const auto& player : ListPlayers)
        if (player->Id == playerId) return player;
    return nullptr;
}

// A rating of 70 in round 2 gives 70 + 10 * 2 = 90.
int SoccerDraftClass::GetDraftPickQuality(const SportsPlayer& player, int draftRound) const {
    return GetDraftRating(player) + PICK_QUALITY_PER_ROUND * draftRound;
}

int SoccerDraftClass::GetDraftRating(const SportsPlayer& player) {
    const auto* soccer = dynamic_cast<const SoccerPlayer*>(&player);
    if (!soccer) throw std::invalid_argument("A soccer draft rates soccer players only");
    return SoccerRatingHelper::GetDraftRating(*soccer);
}

void SoccerDraftClass::RemovePlayerFromList(const SoccerPlayer& player) {
    // By value: the player may be one of the list's own, freed as the erase moves the others down.
    const std::string id = player.Id;
    std::erase_if(ListPlayers, [&id](const auto& prospect) { return prospect->Id == id; });
}

} // namespace xb

XB_REGISTER_RECORD(xb::SoccerDraftClass)
