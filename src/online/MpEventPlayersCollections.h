#pragma once
// Every collection of live-event players: the packaged ones first, then those
// of the live-operations content. The remote collections are outside data:
// they are read with their types and sizes checked, and one bad record
// refuses the whole remote list, leaving the packaged collections alone.

#include "online/MpEventPlayers.h"

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class LiveOpsManager;

class MpEventPlayersCollections {
public:
    static constexpr const char* RESOURCE_FOLDER = "Data/Scriptables/MP/EventPlayers";
    static constexpr std::size_t MAX_REMOTE_COLLECTIONS = 100;
    static constexpr std::size_t MAX_PLAYERS = 200;
    static constexpr std::size_t MAX_TEXT = 200;
    static constexpr std::size_t MAX_ICON = 2048;
    static constexpr int MAX_AGE = 99;
    static constexpr int MAX_JERSEY_NUMBER = 99;

    std::vector<MpEventPlayers> ListCollections;

    // Rebuilds the packaged list from the collection files of RESOURCE_FOLDER,
    // in name order; files of another kind are skipped.
    void RefreshPlayersCollections();

    std::vector<MpEventPlayers> GetListAllCollections(const LiveOpsManager& liveOpsManager) const;
    // The first match, as a copy; none otherwise.
    std::optional<MpEventPlayers> GetCollectionById(const LiveOpsManager& liveOpsManager,
                                                    const std::string& id) const;
    std::optional<MpEventPlayer> GetPlayerById(const LiveOpsManager& liveOpsManager,
                                               const std::string& playerId) const;

    // The remote list checked whole; throws std::invalid_argument naming the
    // first fault.
    static std::vector<MpEventPlayers> ReadRemoteCollections(const nlohmann::json& list);
};

} // namespace xb
