#pragma once
// The prospects of a soccer draft: 100 generated players of the league's
// gender, valued as picks by their draft rating. A soccer league holds no
// draft; this is what the shared draft works with for soccer.

#include "model/DraftClass.h"
#include "sports/soccer/SoccerPlayer.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class SoccerDraftClass : public DraftClass {
public:
    static constexpr int PLAYERS_COUNT = 100;
    static constexpr int PICK_QUALITY_PER_ROUND = 10;

    SoccerDraftClass() = default;

    int GetPlayersCount() const override { return PLAYERS_COUNT; }
    // 100 new prospects, women in a women's league, replacing any before; returns them.
    PlayerList GeneratePlayers() override;
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override;
    int GetDraftPickQuality(const SportsPlayer& player, int draftRound) const override;
    // Throws std::invalid_argument for a player of another sport.
    static int GetDraftRating(const SportsPlayer& player);
    void RemovePlayerFromList(const SoccerPlayer& player);

    std::vector<std::shared_ptr<SoccerPlayer>> ListPlayers;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<DraftClass>(this), ListPlayers);
        if constexpr (Archive::is_loading::value) std::erase(ListPlayers, nullptr);
    }
};

} // namespace xb
