#pragma once
// Event players the maker's server was paid for but who have not joined the
// save's team yet. The record lives in the save slot, so a purchase that could
// not create its player is never lost: the shop creates him on its next opening.

#include "model/MpEventPlayer.h"

#include <cereal/types/vector.hpp>
#include <vector>

namespace xb {

struct PendingEventPlayers {
    static constexpr const char* PREFS_PENDING_EVENT_PLAYERS = "PREFS_PENDING_EVENT_PLAYERS";

    // In the order they were bought; the same player may be listed twice.
    std::vector<MpEventPlayer> ListPlayers;

    template <class Archive> void serialize(Archive& ar) { ar(ListPlayers); }
};

} // namespace xb
