/*
 * Picks a random packaged legend the team lacks, prepares him and adds him to its roster. The
 * packaged records are changed in place, so the keeper's rosters are reset once the player has
 * joined.
 */
#include "sports/basketball/BasketballLegendGrant.h"

#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "model/SportsContract.h"
#include "sports/basketball/BasketballDataContainer.h"

#include <algorithm>

namespace xb {

std::shared_ptr<BasketballPlayer> BasketballLegendGrant::AddLegendaryPlayerToTeam(BasketballTeam& team,
                                                                                  bool isFromShop,
                                                                                  const std::string& specificLegendId) {
    auto& keeper = *BasketballDataContainer::Instance();
    const auto& rosters = keeper.getExistingPlayers();
    const auto entry = rosters.find(BasketballDataContainer::FREE_AGENTS_ENTRY);
    if (entry == rosters.end()) return nullptr;
    BasketballTeam::Players candidates;
    for (const auto& legend : entry->second) {
        // An empty id accepts any legend; otherwise only the one with that UniqueId can pass.
        if (!legend->IsLegendary() || (!specificLegendId.empty() && legend->UniqueId != specificLegendId)) continue;
        const bool isHeld = std::any_of(team.ListPlayers.begin(), team.ListPlayers.end(),
                                        [&legend](const auto& player) { return player->UniqueId == legend->UniqueId; });
        if (!isHeld) candidates.push_back(legend);
    }
    if (candidates.empty()) return nullptr;
    auto legend = ListExtensions::Sample(candidates);
    legend->GenerateNewId();
    legend->CalculateBaseStats();
    // A roll of 5 makes the legend shiny, a roll of 6 does not.
    if (RandomExtension::RollD100() <= SHINY_CHANCE) legend->IsShiny = true;
    // A legend from the shop signs for 5 years, a gift for 2.
    legend->CurrentContract =
        std::make_shared<SportsContract>(isFromShop ? SHOP_LEGEND_YEARS : GIFT_LEGEND_YEARS, 0, false, false);
    team.AddNewPlayer(legend, false);
    const auto season = keeper.GetSeason();
    // With no season loaded the legend is made male, as in a league that is not a women's one.
    if (!season || !season->IsWomenLeague()) legend->Gender = SportsPlayer::GENDER_MALE;
    // The record now belongs to the team: the next reader gets fresh ones.
    keeper.ResetExistingPlayers();
    return legend;
}

} // namespace xb
