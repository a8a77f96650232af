#pragma once
// The user's baseball farm team: the batters and pitchers sent down from the
// big-league club, one farm game after each of the club's games, training
// progress for its rookies, and a payroll that counts in the club's payroll.
// A player is on the club or on the farm, never on both.

#include "model/MinorTeam.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class BaseballTeam;

class BaseballMinorTeam : public MinorTeam {
public:
    BaseballMinorTeam() = default;

    double GetCurrentPayroll() const override;
    double GetNextYearPayroll() const override;
    bool HandleMinorTeam(SportsTeam& foundTeam, bool hasBigLeagueTeamWon, IStaffLetters* letters) override;
    // The batters, then the pitchers.
    std::vector<std::shared_ptr<SportsPlayer>> GetListPlayers() const override;
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override;
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& listFreeAgentPlayers) override;

    void UpgradeTeamAfterSeason(bool isPreseason, const MinorTeamServices& services) override;
    bool CanPlayerBeTrained(const SportsPlayer& player) const override { return player.TrainingBonus < 5; }
    // The coach's batting or pitching bonus; 0 without a coach.
    int GetTrainingThreshold(const SportsPlayer& player) const override;
    void ChangeTeamInCareerMode(const SportsTeam& newTeam) override;

    // The chance, in single precision, that the farm team wins tonight.
    float GetWinChance(bool hasBigLeagueTeamWon) const;
    // Sends a player of the club down; anyone not on the club is left alone.
    void AddPlayerToMinorTeam(BaseballTeam& selectedTeam,
                              const std::shared_ptr<BaseballPlayer>& selectedPlayer);
    // Brings a farm player back up to the club.
    void RecallPlayerFromMinorTeam(BaseballTeam& selectedTeam,
                                   const std::shared_ptr<BaseballPlayer>& selectedPlayer);

    std::vector<std::shared_ptr<BaseballBatter>> ListBatters;
    std::vector<std::shared_ptr<BaseballPitcher>> ListPitchers;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<MinorTeam>(this), ListBatters, ListPitchers);
        if constexpr (Archive::is_loading::value) {
            std::erase(ListBatters, nullptr);
            std::erase(ListPitchers, nullptr);
        }
    }
};

} // namespace xb
