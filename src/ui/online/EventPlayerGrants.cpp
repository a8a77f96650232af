/*
 * Moves event players from a pending list in the save slot into a team. Grant appends one player
 * to that list and tries him at once, GrantPending walks the whole list, and both end in Fulfil,
 * which handles a single index. Fulfil works on the caller's list by reference and shortens it
 * after a successful commit, so a player who fails remains in that list.
 */
#include "ui/online/EventPlayerGrants.h"

#include "model/Logger.h"
#include "sports/baseball/BaseballPlayer.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/BaseballVornEngine.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "store/SlotChanges.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace xb {
namespace {

void Store(const PendingEventPlayers& pending) {
    // An empty list is stored as null, which Pending reads back as an empty list.
    DataContainer::Instance().Saver().Save(
        PendingEventPlayers::PREFS_PENDING_EVENT_PLAYERS,
        pending.ListPlayers.empty() ? nullptr : std::make_shared<PendingEventPlayers>(pending));
}

// The ids of the team's players made from that event player.
std::vector<std::string> MadeFrom(const BaseballTeam& team, const std::string& eventId) {
    std::vector<std::string> ids;
    // The lambda is generic so that one body serves both lists; null entries are skipped.
    const auto collect = [&](const auto& players) {
        for (const auto& player : players)
            if (player && player->EventId == eventId) ids.push_back(player->Id);
    };
    collect(team.listBatters);
    collect(team.listPitchers);
    return ids;
}

} // namespace

PendingEventPlayers EventPlayerGrants::Pending() {
    try {
        // A load that throws is logged and ends in the same empty list as a null one, so callers
        // need no catch of their own.
        if (const auto stored = DataContainer::Instance().Saver().Load<PendingEventPlayers>(
                PendingEventPlayers::PREFS_PENDING_EVENT_PLAYERS))
            return *stored;
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    return {};
}

std::shared_ptr<BaseballPlayer> EventPlayerGrants::Grant(const std::shared_ptr<BaseballSeason>& season,
                                                         BaseballTeam* team, const MpEventPlayer& player) {
    PendingEventPlayers pending = Pending();
    pending.ListPlayers.push_back(player);
    try {
        // A failed write does not stop the grant, because Fulfil works from the list in memory.
        Store(pending);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    return Fulfil(season, team, pending, pending.ListPlayers.size() - 1);
}

std::vector<MpEventPlayer> EventPlayerGrants::GrantPending(const std::shared_ptr<BaseballSeason>& season,
                                                           BaseballTeam* team) {
    std::vector<MpEventPlayer> joined;
    PendingEventPlayers pending = Pending();
    std::size_t index = 0;
    // Success erases the entry, so the next player slides into the same index; failure steps past
    // it. With A, B, C and B failing, A joins at 0, B fails at 0, C joins at 1, and B is left.
    while (index < pending.ListPlayers.size()) {
        // This is a copy because Fulfil replaces the list on success, which would leave a
        // reference dangling.
        const MpEventPlayer player = pending.ListPlayers[index];
        if (Fulfil(season, team, pending, index))
            joined.push_back(player);
        else
            ++index;
    }
    return joined;
}

std::shared_ptr<BaseballPlayer> EventPlayerGrants::Fulfil(const std::shared_ptr<BaseballSeason>& season,
                                                          BaseballTeam* team, PendingEventPlayers& pending,
                                                          std::size_t index) {
    const MpEventPlayer player = pending.ListPlayers[index];
    if (!team) {
        Logger::LogError("No team for the event player " + player.EventId + "; he stays pending");
        return nullptr;
    }
    // The team may already have a player from this event. If the ids were {7} before and {7, 12}
    // after a failure, the cleanup removes just 12.
    const std::vector<std::string> before = MadeFrom(*team, player.EventId);
    try {
        SlotChanges changes(DataContainer::Instance().Saver());
        auto created = BaseballVornEngine::AddEventPlayer(season, *team, player);
        // Throwing on null sends this case through the same cleanup as a failed save.
        if (!created)
            throw std::runtime_error("The event player " + player.EventId + " could not be created");
        // The entry is erased from a copy, so a throw from Store or Commit leaves the caller's
        // list whole.
        PendingEventPlayers rest = pending;
        rest.ListPlayers.erase(rest.ListPlayers.begin() + static_cast<std::ptrdiff_t>(index));
        Store(rest);
        changes.Commit();
        pending = std::move(rest);
        return created;
    } catch (const std::exception& e) {
        Logger::LogException(e);
        // A player made in memory whose save failed would join twice: now and from the pending record.
        for (const auto& id : MadeFrom(*team, player.EventId))
            if (std::find(before.begin(), before.end(), id) == before.end()) team->RemovePlayerById(id);
        return nullptr;
    }
}

} // namespace xb
