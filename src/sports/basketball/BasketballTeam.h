#pragma once
// The basketball club: its roster in one list whose order is the depth chart
// (the first five start, point guard to center), its payrolls and needs, the
// extension offers to its best players, its retirements, and the strategies
// and per-quarter rotations its games are played with.

#include "model/SportsTeam.h"
#include "sports/basketball/BasketballPlayer.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace xb {

class IPostmanEngine;

class BasketballTeam : public SportsTeam {
public:
    static constexpr int STARTERS = 5;

    // How readily tired players leave the floor in a quarter.
    enum class RotationStrategy : std::int32_t {
        Classic = 0,
        MakeBenchPlay = 1,
        MakeRookiesPlay = 2,
        KeepStarters = 3,
        ForceKeepStarters = 4,
    };

    using Players = std::vector<std::shared_ptr<BasketballPlayer>>;
    using PlayerList = Players;
    // Rosters of the packaged leagues by city.
    using RosterMap = std::map<std::string, Players>;

    // Strategies drawn; the fourth quarter keeps the starters.
    BasketballTeam();
    BasketballTeam(const std::string& city, const std::string& teamName, const std::string& color);

    std::string teamCompleteName() const override { return getTeamCompleteName(false); }
    std::string getTeamCompleteName(bool startsWithLowerCase) const override;

    std::vector<std::shared_ptr<SportsPlayer>> GetListAllPlayers() const override;
    std::shared_ptr<SportsPlayer> getPlayerById(const std::string& playerId) const override;
    std::shared_ptr<BasketballPlayer> getBasketballPlayerById(const std::string& playerId) const;
    std::shared_ptr<SportsPlayer> getPlayerByName(const std::string& playerName) const override;
    // The highest rated, the first in roster order among equals; none for an empty roster.
    std::shared_ptr<SportsPlayer> GetBestPlayer() const override;
    // The mean rating in whole points; the roster must not be empty.
    int GetProjectedWins() const;
    static bool IsPlayerWorthyOfExtension(const BasketballPlayer& player) {
        return player.GetPlayerRating() > 84;
    }
    // The first five of the roster, fewer for a shorter one, over the live list.
    std::span<const std::shared_ptr<BasketballPlayer>> GetStarters() const;

    // The user's club adds its farm team's.
    double currentPayroll() const override;
    double nextYearPayroll() const override;
    double getMoneyForFreeAgents() const { return moneyForFreeAgents(); }
    double getMoneyForExtension() const { return moneyForExtension(); }
    // Per position code 0..4 and any other met, the need grows as the ratings fall short of 200.
    TeamNeeds listTeamNeeds() const override;

    // Appends; the depth chart waits for the next OrganizePositions. Nothing
    // for a player already on the roster; std::bad_cast for one of another sport.
    void AddNewPlayer(const std::shared_ptr<SportsPlayer>& newPlayer, bool reorganizePitchingStaff) override;
    std::shared_ptr<BasketballPlayer> AddRandomPlayer(const std::vector<std::string>& listLastNames,
                                                      int position, int level, double coeff);
    // A drawn level, with the level's coefficient.
    std::shared_ptr<BasketballPlayer> AddRandomPlayer(const std::vector<std::string>& listLastNames,
                                                      int position);
    // The level first; a negative position is drawn. Named apart from the
    // position-first form, which the same whole-number arguments would call.
    std::shared_ptr<BasketballPlayer> AddRandomPlayerOfLevel(const std::vector<std::string>& listLastNames,
                                                             int level, double coeff, int position);
    void RemovePlayerById(const std::string& playerId) override;
    void ReleasePlayer(const BasketballPlayer& player) { RemovePlayerById(player.Id); }
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& listPlayersToRemove) override;
    // std::invalid_argument unless both are on the roster; nothing changes then.
    void SwapPlayers(const std::shared_ptr<BasketballPlayer>& playerToReplace,
                     const std::shared_ptr<BasketballPlayer>& replacementPlayer);
    void SetListPlayers(Players list) { ListPlayers = std::move(list); }
    void AddPointsScored(int points) { PointsScored += points; }
    void AddPointsAllowed(int points) { PointsAllowed += points; }

    void ApplyStadiumBonus(int bonus);
    void ApplyMoraleBonus(int bonus) override;
    void ApplyEnergyBonus(int bonus) override;

    // The depth chart: the best at each position in slots 0..4, then the bench.
    void OrganizePositions();
    void GenerateTeam(const std::vector<std::string>& listNames, const RosterMap* listExistingPlayers);
    // Money is the price at most 25, 0 for a rookie.
    static void AddContractToPlayerAtTeamGen(BasketballPlayer& player);
    static void addContractToPlayerAtTeamGen(BasketballPlayer& player, int contractPrice);
    void OffersExtensionToBestPlayers();
    // Removes and returns the players old enough to retire.
    Players RetireOldPlayers(bool isPlayerTeam);
    void FillEmptyPlayerSpots(const std::vector<std::string>& listLastNames);
    void SendMessagesForExpiringContract(IPostmanEngine& postmanEngine);
    void UpgradeTeamAfterSeason(bool reinitStatsForNewSeason, bool shouldChangeStrategy, bool isPreseason);

    // New strategy ids; a star's team plays his main offence.
    void ChangeStrategy();
    // Quarters 2..4 have their own; the first quarter's serves 1 and overtime.
    RotationStrategy GetRotationStrategyForQuarter(int quarter) const;

    Players ListPlayers;
    std::int32_t PointsScored = 0;
    std::int32_t PointsAllowed = 0;
    std::int32_t MainOffenseStrategy = 1;
    std::int32_t SecondaryOffenseStrategy = 1;
    std::int32_t MainDefenseStrategy = 1;
    std::int32_t SecondaryDefenseStrategy = 1;
    RotationStrategy FirstQuarterRotationStrategy = RotationStrategy::Classic;
    RotationStrategy SecondQuarterRotationStrategy = RotationStrategy::Classic;
    RotationStrategy ThirdQuarterRotationStrategy = RotationStrategy::Classic;
    RotationStrategy FourthQuarterRotationStrategy = RotationStrategy::KeepStarters;
    // The team holding this team's pick after a trade; empty for none.
    std::string FirstPickTeamGivenToId;
    std::string SecondPickTeamGivenToId;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<SportsTeam>(this), ListPlayers, PointsScored, PointsAllowed,
           MainOffenseStrategy, SecondaryOffenseStrategy, MainDefenseStrategy, SecondaryDefenseStrategy,
           FirstQuarterRotationStrategy, SecondQuarterRotationStrategy, ThirdQuarterRotationStrategy,
           FourthQuarterRotationStrategy, FirstPickTeamGivenToId, SecondPickTeamGivenToId);
        if constexpr (Archive::is_loading::value) std::erase(ListPlayers, nullptr);
    }

private:
    void DrawStrategies(int mainOffense);
};

} // namespace xb
