#pragma once
// The hockey club. Its roster order is its lineup: forward line n is the
// (3n+1)-th to (3n+3)-th forwards of the roster, defence pair n the (2n+1)-th
// and (2n+2)-th defencemen, and the starting goalie the first goalie. Beside
// the roster it keeps one strategy per forward line and per defence pair.
//
// The match needs four full lines, three full pairs and two goalies: every
// roster move that would take a position group below those minima is refused
// (KeepsPositionMinimaWithout).

#include "model/SportsTeam.h"
#include "sports/hockey/HockeyPlayer.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class IPostmanEngine;

class HockeyTeam : public SportsTeam {
public:
    using PlayerList = std::vector<std::shared_ptr<HockeyPlayer>>;
    // Packaged real players by city.
    using ExistingPlayers = std::map<std::string, PlayerList>;

    static constexpr int OFFENSE_LINES = 4;
    static constexpr int DEFENSE_PAIRS = 3;
    static constexpr int USER_TEAM_RETIREMENT_AGE = 42;
    static constexpr int COMPUTER_TEAM_RETIREMENT_AGE = 38;

    // No strategies drawn: every line reads 0 until ChangeStrategy.
    HockeyTeam() = default;
    // Draws the seven line strategies.
    HockeyTeam(const std::string& city, const std::string& teamName, const std::string& color);

    // Throws std::invalid_argument for a record of another sport.
    double GetStandingsPoints(const SportsTeamStats& record) const override;
    std::string teamCompleteName() const override { return getTeamCompleteName(false); }
    // The user's club also pays its hockey farm team.
    double currentPayroll() const override;
    double nextYearPayroll() const override;
    // Keyed "0" to "4" by position; a higher value is a greater need.
    TeamNeeds listTeamNeeds() const override;
    std::string getTeamCompleteName(bool startsWithLowerCase) const override;
    std::shared_ptr<SportsPlayer> getPlayerById(const std::string& playerId) const override;
    std::shared_ptr<SportsPlayer> getPlayerByName(const std::string& playerName) const override;
    std::shared_ptr<SportsPlayer> GetBestPlayer() const override;
    std::vector<std::shared_ptr<SportsPlayer>> GetListAllPlayers() const override;
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& players) override;
    void RemovePlayerById(const std::string& playerId) override;
    // Throws std::invalid_argument for a player of another sport; a player already on the roster is ignored.
    void AddNewPlayer(const std::shared_ptr<SportsPlayer>& newPlayer, bool reorganizePitchingStaff) override;
    void ApplyMoraleBonus(int bonus) override;
    void ApplyEnergyBonus(int bonus) override;
    void ApplyStadiumBonus(int bonus);

    std::shared_ptr<HockeyPlayer> GetHockeyPlayerById(const std::string& playerId) const;
    // The match's minimum of the position's group: forwards count together.
    static int MinimumOfGroup(int position);
    // True when the player's position group stays at its minimum without him.
    bool KeepsPositionMinimaWithout(const HockeyPlayer& player) const;
    // Refused (false, nothing changed) when it would break the position minima.
    bool ReleasePlayer(const HockeyPlayer& player);
    void SetListPlayers(PlayerList players) { ListPlayers = std::move(players); }
    void AddPointsScored(int goals) { PointsScored += goals; }
    void AddPointsAllowed(int goals) { PointsAllowed += goals; }

    PlayerList GetOffensePlayers() const;
    PlayerList GetDefensePlayers() const;
    PlayerList GetGoaliePlayers() const;
    PlayerList GetCurrentOffensiveLine(int line) const;
    PlayerList GetCurrentDefensiveLine(int line) const;
    std::shared_ptr<HockeyPlayer> GetCurrentGoalie() const;

    // Lines of the three best of each forward position, then the rest; `optimized` is unused.
    void OrganizePositions(bool shouldSort, bool optimized);
    // Each player's Order becomes his index; true when one changed.
    bool SetLineupOrder();
    void ResortByOrder();
    // Swaps the two players' places; nothing when either is not on the roster.
    void InsertAtPlayerPosition(const std::shared_ptr<HockeyPlayer>& from, const std::shared_ptr<HockeyPlayer>& to);

    void ChangeStrategy();
    void SetStrategyForLine(int line, bool isOffense, int strategy);
    // Inline: the match asks it on every action.
    int GetStrategyForLine(int line, bool isOffense) const {
        const auto& strategies = isOffense ? listOffenseStrategies : listDefenseStrategies;
        if (line < 0 || static_cast<std::size_t>(line) >= strategies.size()) return 0;
        return strategies[static_cast<std::size_t>(line)];
    }

    // The mean rating; 0 for an empty roster.
    int GetProjectedWins() const;
    bool IsPlayerWorthyOfExtension(const HockeyPlayer& player) const { return player.GetPlayerRating() > 84; }
    double GetMoneyForExtension() const { return moneyForExtension(); }
    double GetMoneyForFreeAgents() const { return moneyForFreeAgents(); }
    void AddChampionTitleToPlayers();
    void SaveSeasonWar();
    void UpgradeTeamAfterSeason(bool reinitStatsForNewSeason, bool shouldChangeStrategy, bool isPreseason);

    // Real players of the team's city, then random ones up to 5 per forward
    // position, 6 defencemen and 2 goalies; then sorted into lines.
    void GenerateTeam(const std::vector<std::string>& listLastNames, const ExistingPlayers* listExistingPlayers);
    // Copies of the city's real players. Throws std::invalid_argument for a
    // copy with values out of range, before the roster changes.
    void AddExistingPlayersToTeam(const ExistingPlayers* listExistingPlayers);
    // A level of -1 draws one.
    std::shared_ptr<HockeyPlayer> AddRandomPlayer(const std::vector<std::string>& listLastNames, int positionIndex,
                                                  int level);
    static void AddContractToPlayerAtTeamGen(HockeyPlayer& player);
    static void AddContractToPlayerAtTeamGen(HockeyPlayer& player, double contractPrice);
    // Rookies without potential up to 4 per forward position, 6 defencemen and 2 goalies.
    void FillEmptyPlayerSpots(const std::vector<std::string>& listLastNames);
    void OffersExtensionToBestPlayers();
    // The players who retire, already removed from the roster.
    std::vector<std::shared_ptr<SportsPlayer>> RetireOldPlayers(bool isPlayerTeam);
    void SendMessagesForExpiringContract(IPostmanEngine& postmanEngine);

    PlayerList ListPlayers;
    std::int32_t PointsAllowed = 0;
    std::int32_t PointsScored = 0;
    // Empty while the pick is the team's own.
    std::string FirstPickTeamGivenToId;
    std::string SecondPickTeamGivenToId;
    std::int32_t MvpCount = 0;
    std::int32_t RookieYearCount = 0;
    std::vector<std::int32_t> listOffenseStrategies;
    std::vector<std::int32_t> listDefenseStrategies;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<SportsTeam>(this), ListPlayers, PointsAllowed, PointsScored, FirstPickTeamGivenToId,
           SecondPickTeamGivenToId, MvpCount, RookieYearCount, listOffenseStrategies, listDefenseStrategies);
        if constexpr (Archive::is_loading::value) std::erase(ListPlayers, nullptr);
    }

private:
    int CountAtPosition(int position) const;
    void AddMissingPlayers(const std::vector<std::string>& listLastNames, const std::vector<int>& targets,
                           int level);
};

} // namespace xb
