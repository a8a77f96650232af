/*
 * Makes one scouting try on the stored draft class and records its result. The try picks a
 * favorite, rolls against the class's chance and, on success, passes the prospect to the forced
 * reveal, which can also be called directly. Both change only the class in memory; storing it is
 * left to the caller.
 */
#include "franchise/DraftClassUpkeep.h"

#include "franchise/IFranchiseEngines.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"

#include <algorithm>

namespace xb {

void DraftClassUpkeep::OnDraftProspectRevealed(IFranchiseEngines* franchise) {
    if (!franchise) {
        Logger::Log("The draft scouts are not stored: no franchise engine is attached");
        return;
    }
    franchise->SaveDraftScouts();
}

bool DraftClassUpkeep::PotentiallySendScoutReport(DraftClass& draftClass, const SportsTeam* playerTeam,
                                                  IPostmanEngine* postmanEngine, IFranchiseEngines* franchise) {
    const auto& favorites = draftClass.listFavoritePlayers;
    // Favorites are tried in list order, so a later one waits until those before him are revealed.
    const auto unrevealed = std::find_if(favorites.begin(), favorites.end(), [&](const auto& id) {
        return std::find(draftClass.listRevealedPlayers.begin(), draftClass.listRevealedPlayers.end(), id) ==
               draftClass.listRevealedPlayers.end();
    });
    if (unrevealed == favorites.end()) return false;
    // The roll comes first: a sport's chance may roll dice of its own.
    const int roll = RandomExtension::RollD100();
    // The roll must be below the chance: with a chance of 30, 29 reveals and 30 does not.
    if (roll >= draftClass.ChanceToRevealProspect()) return false;
    const auto player = draftClass.GetPlayerById(*unrevealed);
    if (!player) return false;
    ForceRevealPlayer(draftClass, playerTeam, *player, postmanEngine, franchise);
    return true;
}

void DraftClassUpkeep::ForceRevealPlayer(DraftClass& draftClass, const SportsTeam* coachTeam,
                                         const SportsPlayer& player, IPostmanEngine* postmanEngine,
                                         IFranchiseEngines* franchise) {
    // Recorded before the engine check, so the reveal stands even when no report can be written.
    draftClass.listRevealedPlayers.push_back(player.Id);
    if (!franchise) {
        Logger::Log("The scouting report is left out: no franchise engine is attached");
        return;
    }
    if (const auto report = franchise->OnDraftProspectScouted(player, coachTeam, postmanEngine))
        draftClass.AddScoutingReport(*report);
}

} // namespace xb
