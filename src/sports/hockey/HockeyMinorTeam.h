#pragma once
// The user's hockey farm team: the players sent down from the big-league
// club, one farm game after each of the club's regular-season games, training
// progress for its rookies after each win, and a payroll the club pays. A
// player is on the club or on the farm, never on both.

#include "model/MinorTeam.h"
#include "sports/hockey/HockeyPlayer.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class HockeyTeam;

class HockeyMinorTeam : public MinorTeam {
public:
    static constexpr int FARM_GAME_ENERGY = 25;

    HockeyMinorTeam() = default;
    HockeyMinorTeam(const std::string& name, const std::string& color) : MinorTeam(name, color) {}

    double GetCurrentPayroll() const override;
    double GetNextYearPayroll() const override;
    bool HandleMinorTeam(SportsTeam& foundTeam, bool hasBigLeagueTeamWon, IStaffLetters* letters) override;
    std::vector<std::shared_ptr<SportsPlayer>> GetListPlayers() const override;
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override;
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& listFreeAgentPlayers) override;
    // Every farm player's season ends as a full one, whatever `isPreseason` is.
    void UpgradeTeamAfterSeason(bool isPreseason, const MinorTeamServices& services) override;

    // The chance, in single precision, that the farm team wins tonight.
    float GetWinChance(bool hasBigLeagueTeamWon) const;
    // The training progress of the rookies after a win, and every player's rest.
    void GivePotentialTrainingToPlayers();
    void OnMinorTeamPlayed(HockeyPlayer& player);
    // Both take the player by value: the caller may hand the list entry the
    // move erases.
    // Sends a player of the club down. Refused (false, nothing changed) when he
    // is not on the club or the club would fall below its position minima.
    bool AddPlayerToMinorTeam(HockeyTeam& selectedTeam, std::shared_ptr<HockeyPlayer> selectedPlayer);
    // Brings a farm player back up with his contract; false when he is not on the farm.
    bool RecallPlayerFromMinorTeam(HockeyTeam& selectedTeam, std::shared_ptr<HockeyPlayer> selectedPlayer);

    std::vector<std::shared_ptr<HockeyPlayer>> ListPlayers;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<MinorTeam>(this), ListPlayers);
        if constexpr (Archive::is_loading::value) std::erase(ListPlayers, nullptr);
    }
};

} // namespace xb
