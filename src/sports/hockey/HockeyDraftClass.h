#pragma once
// The prospects of one hockey draft: 100 generated players, and hockey's
// rules for revealing a watched prospect, judging a pick and letting the
// scouts choose the favourites. The batting scout judges the forwards and
// the pitching scout the defencemen.

#include "model/DraftClass.h"
#include "sports/hockey/HockeyPlayer.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class DraftScouts;

class HockeyDraftClass : public DraftClass {
public:
    static constexpr int PLAYERS_COUNT = 100;
    static constexpr int PICK_QUALITY_PER_ROUND = 10;
    static constexpr int AUTO_SCOUTED_FAVOURITES = 20;
    static constexpr int PITCHING_SCOUT_MAX_ROLL = 49;
    static constexpr int MISSING_SCOUT_CHANCE = 40;

    HockeyDraftClass() = default;

    int GetPlayersCount() const override { return PLAYERS_COUNT; }
    // 100 new prospects, replacing any before; returns them.
    PlayerList GeneratePlayers() override;
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override;
    // Read from the user's draft scouts.
    int ChanceToRevealProspect() const override;
    static int ChanceToRevealProspect(const DraftScouts* scouts);
    int GetDraftPickQuality(const SportsPlayer& player, int draftRound) const override;
    static int GetDraftRating(const SportsPlayer& player);
    void RemovePlayerFromList(const HockeyPlayer& player);
    // With the user's draft scouts; false, changing nothing, without all three.
    bool AutoScoutDraft();
    bool AutoScoutDraft(const DraftScouts& scouts);

    std::vector<std::shared_ptr<HockeyPlayer>> ListPlayers;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<DraftClass>(this), ListPlayers);
        if constexpr (Archive::is_loading::value) std::erase(ListPlayers, nullptr);
    }
};

} // namespace xb
