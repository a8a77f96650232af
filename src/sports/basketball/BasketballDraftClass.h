#pragma once
// The prospects of one basketball draft: 75 generated rookies, judged by
// their truncated draft rating and the round they are picked in.

#include "model/DraftClass.h"
#include "sports/basketball/BasketballPlayer.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class BasketballDraftClass : public DraftClass {
public:
    static constexpr int PLAYERS_COUNT = 75;
    static constexpr int PICK_QUALITY_PER_ROUND = 10;

    BasketballDraftClass() = default;

    int GetPlayersCount() const override { return PLAYERS_COUNT; }
    // 75 new prospects of level 0, replacing any before; returns them.
    PlayerList GeneratePlayers() override;
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override;
    int GetDraftPickQuality(const SportsPlayer& player, int draftRound) const override;
    // The rating formulas' draft rating, truncated.
    static int GetDraftRating(const BasketballPlayer& player);

    std::vector<std::shared_ptr<BasketballPlayer>> ListPlayers;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<DraftClass>(this), ListPlayers);
        if constexpr (Archive::is_loading::value) std::erase(ListPlayers, nullptr);
    }
};

} // namespace xb
