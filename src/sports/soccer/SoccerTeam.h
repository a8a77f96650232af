#pragma once
// The soccer club. Its roster order is not its lineup: each player carries
// the line and wing he holds, and the line organisation places eleven of them
// on that grid by the club's formation. Beside its payroll money the club has
// a transfer budget it pays other clubs from.
//
// The match needs 2 goalkeepers, 4 defenders, 3 midfielders and 3 attackers:
// every roster move that would take a line below its minimum is refused
// (KeepsPositionMinimaWithout), and a generated or filled roster reaches them.

#include "model/SportsTeam.h"
#include "sports/soccer/SoccerGameStrategies.h"
#include "sports/soccer/SoccerPlayer.h"

#include <array>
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
class SeasonConfig;
class SoccerBadges;
class SoccerTeamStats;

class SoccerTeam : public SportsTeam {
public:
    using PlayerList = std::vector<std::shared_ptr<SoccerPlayer>>;
    // Packaged real players by city.
    using ExistingPlayers = std::map<std::string, PlayerList>;
    using PositionType = SoccerPlayer::PositionType;
    using WingPosition = SoccerPlayer::WingPosition;

    enum class FormationPattern : std::int32_t {
        Formation433 = 0,
        Formation424 = 1,
        Formation343 = 2,
        Formation442 = 3,
        Formation451 = 4,
        Formation352 = 5
    };
    enum class TeamMentality : std::int32_t { Balanced = 0, FocusOffense = 1, FocusDefense = 2 };

    static constexpr int STARTERS = 11;
    // Goalkeepers, defenders, midfielders, attackers.
    static constexpr std::array<int, 4> POSITION_MINIMA = {2, 4, 3, 3};
    static constexpr int GENERATED_ROSTER_SIZE = 16;
    static constexpr int USER_TEAM_RETIREMENT_AGE = 42;
    static constexpr int COMPUTER_TEAM_RETIREMENT_AGE = 38;

    SoccerTeam() = default;
    // Draws the club's tactics.
    SoccerTeam(const std::string& city, const std::string& teamName, const std::string& color);

    // Throws std::invalid_argument for a record of another sport.
    double GetStandingsPoints(const SportsTeamStats& record) const override;
    std::string teamCompleteName() const override { return getTeamCompleteName(false); }
    std::string getTeamCompleteName(bool startsWithLowerCase) const override;
    // The user's club also pays its soccer youth team; payroll moved into the
    // transfer budget counts this season.
    double currentPayroll() const override;
    double nextYearPayroll() const override;
    // "Goalkeeper", "Defense", "Middle", "Attack": the weaker the line, the greater the need.
    TeamNeeds listTeamNeeds() const override;
    static double CalculateTeamNeedsForPlayersAtPosition(const PlayerList& players, PositionType position);
    std::shared_ptr<SportsPlayer> getPlayerById(const std::string& playerId) const override;
    std::shared_ptr<SportsPlayer> getPlayerByName(const std::string& playerName) const override;
    std::shared_ptr<SportsPlayer> GetBestPlayer() const override;
    std::vector<std::shared_ptr<SportsPlayer>> GetListAllPlayers() const override;
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& players);
    void RemovePlayerById(const std::string& playerId) override;
    // Joins the bench. Throws std::invalid_argument for a player of another
    // sport; a player already on the roster is ignored.
    void AddNewPlayer(const std::shared_ptr<SportsPlayer>& newPlayer, bool reorganizePitchingStaff) override;
    void ApplyMoraleBonus(int bonus) override;
    void ApplyEnergyBonus(int bonus) override;
    void ApplyStadiumBonus(int bonus);

    std::shared_ptr<SoccerPlayer> GetSoccerPlayerById(const std::string& playerId) const;
    // True when the player's line stays at its minimum without him.
    bool KeepsPositionMinimaWithout(const SoccerPlayer& player) const;
    bool MeetsPositionMinima() const;
    // Refused (false, nothing changed) when it would break the position minima.
    bool ReleasePlayer(const SoccerPlayer& player);
    void SetListPlayers(PlayerList players) { ListPlayers = std::move(players); }
    void AddPointsScored(int goals) { PointsScored += goals; }
    void AddPointsAllowed(int goals) { PointsAllowed += goals; }

    PlayerList GetGoaliePlayers() const { return GetListPlayersAtPosition(PositionType::Goalkeeper); }
    PlayerList GetListPlayingPlayers() const;
    PlayerList GetListStarters() const { return GetListPlayingPlayers(); }
    PlayerList GetListPlayersAtPosition(PositionType position) const;
    PlayerList GetListPlayersAtPositionSortedByRating(PositionType position) const;
    // Bench players too: they keep their last line.
    PlayerList GetListPlayingPlayersAtPosition(PositionType position) const;
    std::shared_ptr<SoccerPlayer> GetPlayerAtCoords(WingPosition x, PositionType y) const;
    // The player at the spot, else one of the nearest on that line; none on an empty line.
    std::shared_ptr<SoccerPlayer> GetPlayerClosestTooCoords(WingPosition x, PositionType y) const;
    std::shared_ptr<SoccerPlayer> GetPlayingGoalie() const;

    // Rebuilds the lineup grid from the ratings; a roster of fewer than 11
    // places its goalkeeper only.
    void OrganizePositions();
    void OrganiseDefense();
    void OrganiseMiddle();
    void OrganiseAttack();
    static WingPosition GetWingFromLineCountAndIndex(int count, int index);
    // Reorganises when fewer than 11 are playing.
    void CheckLineupSanity();
    // Swaps the two players' slots and their places in the roster.
    void InsertAtPlayerPosition(const std::shared_ptr<SoccerPlayer>& from, const std::shared_ptr<SoccerPlayer>& to);

    // Created and drawn on first use.
    SoccerGameStrategies& GetStrategies();
    void SetStrategies(std::shared_ptr<SoccerGameStrategies> newStrategies) { strategies = std::move(newStrategies); }
    void ChangeStrategy();

    void AddTransferMoney(double amount) { TransferMoney += amount; }
    // Moves up to the money free of payroll into the transfer budget.
    void AddMoneyFromPayrollToTransferMoney(double amount);
    void ResetTransferMoney() { MoneyPayrollToTransferBalance = 0; }
    bool IsPlayerWorthyOfExtension(const SoccerPlayer& player) const;
    void ConsiderRebuildAtMidSeason(const SoccerTeamStats& stats);
    double GetMoneyForExtension() const { return moneyForExtension(); }
    double GetMoneyForFreeAgents() const { return moneyForFreeAgents(); }
    void AddChampionTitleToPlayers();
    void SaveSeasonWar();
    void UpgradeTeamAfterSeason(bool reinitStatsForNewSeason, bool shouldChangeStrategy, bool isPreseason);

    // Real players of the club's city unless the roster is random, random
    // players up to 16, then the line minima.
    void GenerateTeam(const std::vector<std::string>& listLastNames, const ExistingPlayers* listExistingPlayers,
                      bool useRandomRoster, const SoccerBadges* badges);
    // Copies of the city's real players. Throws std::invalid_argument for a
    // copy with values out of range, before the roster changes.
    void AddExistingPlayersToTeam(const ExistingPlayers* listExistingPlayers);
    std::shared_ptr<SoccerPlayer> AddRandomPlayer(const std::vector<std::string>& listLastNames,
                                                  const SoccerBadges* badges);
    std::shared_ptr<SoccerPlayer> AddRandomPlayer(const std::vector<std::string>& listLastNames,
                                                  PositionType position, double coeff, const SoccerBadges* badges);
    // Weak players on one-year contracts of no money up to the line minima.
    void FillEmptyPlayerSpots(const std::vector<std::string>& listLastNames);
    // Of ten generated youth players, the best few join on two-year contracts
    // of no money, with a goalkeeper when the club's best is weak; all ten are returned.
    PlayerList AddFakeMinorPlayers(const SeasonConfig& seasonConfig, int playersToTake, bool includesGoalie,
                                   const std::vector<std::string>& listLastNames, const SoccerBadges* badges);
    void OffersExtensionToBestPlayers();
    // The players who retire, already removed from the roster.
    std::vector<std::shared_ptr<SportsPlayer>> RetireOldPlayers(bool isPlayerTeam);
    // One letter at most of a player whose contract ends, who then sulks.
    void SendMessagesForExpiringContract(IPostmanEngine& postmanEngine);

    PlayerList ListPlayers;
    // Goals let in and scored over every game the club plays.
    std::int32_t PointsAllowed = 0;
    std::int32_t PointsScored = 0;
    std::int32_t MvpCount = 0;
    std::int32_t RookieYearCount = 0;
    std::string TeamCaptainId;
    double TransferMoney = 0;
    // Payroll money moved into the transfer budget this season.
    double MoneyPayrollToTransferBalance = 0;
    FormationPattern CurrentFormation = FormationPattern::Formation433;
    TeamMentality Mentality = TeamMentality::Balanced;
    std::shared_ptr<SoccerGameStrategies> strategies;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<SportsTeam>(this), ListPlayers, PointsAllowed, PointsScored, MvpCount, RookieYearCount,
           TeamCaptainId, TransferMoney, MoneyPayrollToTransferBalance, CurrentFormation, Mentality, strategies);
        if constexpr (Archive::is_loading::value) std::erase(ListPlayers, nullptr);
    }

private:
    // Defenders, midfielders and attackers of the formation.
    std::array<int, 3> LineSizes() const;
    void OrganiseLine(PositionType line, int count, bool placedOfPositionOnly);
    int CountAtPosition(PositionType position) const;
};

} // namespace xb
