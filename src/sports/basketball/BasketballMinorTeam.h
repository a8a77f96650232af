#pragma once
// The user's basketball farm team: the players sent down from the club, one
// farm game after each of the club's regular-season games, and a payroll the
// club pays. A player is on the club or on the farm, never on both.

#include "model/MinorTeam.h"
#include "sports/basketball/BasketballPlayer.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class BasketballTeam;

class BasketballMinorTeam : public MinorTeam {
public:
    static constexpr int FARM_GAME_ENERGY = 25;

    BasketballMinorTeam() = default;
    BasketballMinorTeam(const std::string& name, const std::string& color) : MinorTeam(name, color) {}

    double GetCurrentPayroll() const override;
    double GetNextYearPayroll() const override;
    bool HandleMinorTeam(SportsTeam& foundTeam, bool hasBigLeagueTeamWon, IStaffLetters* letters) override;
    std::vector<std::shared_ptr<SportsPlayer>> GetListPlayers() const override;
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override;
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& listFreeAgentPlayers) override;
    // Farm players' seasons always end as full ones, also in preseason.
    void UpgradeTeamAfterSeason(bool isPreseason, const MinorTeamServices& services) override;

    // In single precision: each farm player adds a sixteenth.
    float GetWinChance(bool hasBigLeagueTeamWon) const;
    void OnMinorTeamPlayed(BasketballPlayer& player);
    // Both take the player by value: the caller may hand the list entry the
    // move erases. False, nothing changed, when he is not where he leaves from.
    bool AddPlayerToMinorTeam(BasketballTeam& selectedTeam, std::shared_ptr<BasketballPlayer> selectedPlayer);
    bool RecallPlayerFromMinorTeam(BasketballTeam& selectedTeam, std::shared_ptr<BasketballPlayer> selectedPlayer);

    std::vector<std::shared_ptr<BasketballPlayer>> ListPlayers;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<MinorTeam>(this), ListPlayers);
        if constexpr (Archive::is_loading::value) std::erase(ListPlayers, nullptr);
    }
};

} // namespace xb
