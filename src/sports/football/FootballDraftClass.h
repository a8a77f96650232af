#pragma once
// The prospects of one football draft: 130 generated players, perhaps the son
// of a hall-of-famer, and football's rules for revealing a prospect, judging
// a pick and letting the scouts choose the favourites. In football the
// batting scout judges the offence and the pitching scout the defence.

#include "model/DraftClass.h"
#include "sports/football/FootballPlayer.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class DraftScouts;
class FootballSeason;
class IPostmanEngine;

class FootballDraftClass : public DraftClass {
public:
    static constexpr int PLAYERS_COUNT = 130;
    static constexpr int AUTO_SCOUTED_FAVOURITES = 16;
    static constexpr int BASE_REVEAL_CHANCE = 15;
    static constexpr int PITCHING_SCOUT_ROLL_BOUND = 50;
    static constexpr int HALL_OF_FAME_SON_MAX_ROLL = 19;
    static constexpr int PICK_QUALITY_PER_ROUND = 20;

    FootballDraftClass() = default;

    int GetPlayersCount() const override { return PLAYERS_COUNT; }
    // 130 new prospects of level 0, replacing any before; returns them.
    PlayerList GeneratePlayers() override;
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override;
    // Read from the user's draft scouts.
    int ChanceToRevealProspect() const override;
    // A d100 roll picks the scout asked; a job nobody holds adds nothing.
    static int ChanceToRevealProspect(const DraftScouts* scouts);
    int GetDraftPickQuality(const SportsPlayer& player, int draftRound) const override;
    // 2 × rating − 120: −20 at 50, 78 at 99.
    static int GetDraftRating(const SportsPlayer& player);
    // With the user's draft scouts; false, changing nothing, without all three.
    bool AutoScoutDraft();
    bool AutoScoutDraft(const DraftScouts& scouts);
    // How far the scouts may misjudge the prospect, as a fraction of his rating.
    static double ErrorMargin(const FootballPlayer& prospect, const DraftScouts& scouts);
    // May add the son of a hall-of-famer and announce him.
    void AddProspectsFromHallOfFame(FootballSeason& season, IPostmanEngine* postmanEngine);

    std::vector<std::shared_ptr<FootballPlayer>> ListPlayers;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<DraftClass>(this), ListPlayers);
        if constexpr (Archive::is_loading::value) std::erase(ListPlayers, nullptr);
    }
};

} // namespace xb
