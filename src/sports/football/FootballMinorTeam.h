#pragma once
// The user's football farm team: the players sent down from the club, one farm
// game after each of the club's games, training progress for its rookies after
// each win, and a payroll the club pays. A player is on the club or on the
// farm, never on both.

#include "model/MinorTeam.h"
#include "sports/football/FootballPlayer.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class FootballTeam;

class FootballMinorTeam : public MinorTeam {
public:
    static constexpr int TRAINING_POINTS_PER_WIN = 4;

    FootballMinorTeam() = default;
    FootballMinorTeam(const std::string& name, const std::string& color) : MinorTeam(name, color) {}

    double GetCurrentPayroll() const override;
    double GetNextYearPayroll() const override;
    bool HandleMinorTeam(SportsTeam& foundTeam, bool hasBigLeagueTeamWon, IStaffLetters* letters) override;
    std::vector<std::shared_ptr<SportsPlayer>> GetListPlayers() const override;
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override;
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& listFreeAgentPlayers) override;
    void UpgradeTeamAfterSeason(bool isPreseason, const MinorTeamServices& services) override;
    bool CanPlayerBeTrained(const SportsPlayer& player) const override;
    // The coach's batter bonus for an offensive player, his pitching bonus for the others.
    int GetTrainingThreshold(const SportsPlayer& player) const override;
    int GetTrainingPointPerWin() const override { return TRAINING_POINTS_PER_WIN; }
    // The farm roster is emptied: the club's players go back up first.
    void ChangeTeamInCareerMode(const SportsTeam& newTeam) override;

    // The chance, in single precision, that the farm team wins tonight.
    float GetWinChance(bool hasBigLeagueTeamWon) const;
    // Only a player of the club goes down; false and nothing changed otherwise.
    bool AddPlayerToMinorTeam(FootballTeam& selectedTeam,
                              const std::shared_ptr<FootballPlayer>& selectedPlayer);
    // Only a farm player comes back up; false and nothing changed otherwise.
    bool RecallPlayerFromMinorTeam(FootballTeam& selectedTeam,
                                   const std::shared_ptr<FootballPlayer>& selectedPlayer);

    std::vector<std::shared_ptr<FootballPlayer>> ListPlayers;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<MinorTeam>(this), ListPlayers);
        if constexpr (Archive::is_loading::value) std::erase(ListPlayers, nullptr);
    }
};

} // namespace xb
