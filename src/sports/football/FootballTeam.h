#pragma once
// The football club: its roster in playing order (offence, defence, special
// team, each side's starters first), its payrolls and needs, the extension
// offers to its best players, its retirements, its play calling with the play
// memory it learns into, and the plays its coach designed. Its conferences
// hold 16 teams in the shared standings.

#include "model/SportsTeam.h"
#include "sports/football/FootballGameStrategy.h"
#include "sports/football/FootballLineup.h"
#include "sports/football/FootballPlayer.h"
#include "sports/football/FootballStrategyLearner.h"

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

class FootballTeam : public SportsTeam {
public:
    static constexpr int TEAMS_PER_CONFERENCE = 16;
    static constexpr int DEFAULT_FIELD_POSITION = 100;
    static constexpr int PLAYERS_PER_SQUAD = 11;
    static constexpr int COACHING_OFFENSE_RUNNING = 0;
    static constexpr int COACHING_OFFENSE_PASSING_SHORT = 1;
    static constexpr int COACHING_OFFENSE_PASSING_MEDIUM = 2;
    static constexpr int COACHING_DEFENSE_RUNNING = 0;
    static constexpr int COACHING_DEFENSE_PASSING_SHORT = 1;
    static constexpr int COACHING_DEFENSE_PASSING_MEDIUM = 2;

    using Players = std::vector<std::shared_ptr<FootballPlayer>>;
    // Rosters of the packaged leagues by city.
    using RosterMap = std::map<std::string, Players>;

    FootballTeam() = default;
    FootballTeam(const std::string& city, const std::string& teamName, const std::string& color);

    int GetStandingsTeamsPerConference() const override { return TEAMS_PER_CONFERENCE; }

    std::string teamCompleteName() const override { return getTeamCompleteName(false); }
    std::string getTeamCompleteName(bool startsWithLowerCase) const override;

    // The roster itself, in playing order.
    Players& GetListPlayers() { return ListPlayers; }
    const Players& GetListPlayers() const { return ListPlayers; }
    void setListPlayers(Players list) { ListPlayers = std::move(list); }
    void onTeamOrganized(Players list) { ListPlayers = std::move(list); }
    std::vector<std::shared_ptr<SportsPlayer>> GetListAllPlayers() const override;
    // The offence in roster order; on the field only its first 11.
    Players GetListPlayersOnOffense(bool onField) const;
    Players GetListPlayersOnDefense(bool onField) const;
    Players GetListPlayersOnSpecialTeam() const;
    // None when the offence is empty.
    std::shared_ptr<FootballPlayer> GetQuarterback() const;
    // Every code a roster must fill; 8 and 9 are never played.
    static constexpr std::array<int, 15> ROSTER_POSITIONS{
        FootballPlayer::POSITION_QUATERBACK,      FootballPlayer::POSITION_HALFBACK,
        FootballPlayer::POSITION_FULLBACK,        FootballPlayer::POSITION_CENTER,
        FootballPlayer::POSITION_GUARD,           FootballPlayer::POSITION_TACKLE,
        FootballPlayer::POSITION_WIDE_RECEIVER,   FootballPlayer::POSITION_TIGHT_END,
        FootballPlayer::POSITION_DEFENSIVE_END,   FootballPlayer::POSITION_DEFENSIVE_TACLE,
        FootballPlayer::POSITION_LINEBACKER,      FootballPlayer::POSITION_CORNER_BACK,
        FootballPlayer::POSITION_SAFETY,          FootballPlayer::POSITION_KICKER,
        FootballPlayer::POSITION_KICKOFF_RETURNER};
    static int GetRequireNumberOfPlayersAtPosition(int position);
    static int GetRequireNumberOfPlayersAtPositionOnField(int position);

    std::shared_ptr<SportsPlayer> getPlayerById(const std::string& playerId) const override;
    std::shared_ptr<FootballPlayer> getFootballPlayerById(const std::string& playerId) const;
    // Compared without regard to case.
    std::shared_ptr<SportsPlayer> getPlayerByName(const std::string& playerName) const override;
    // The highest rated, the first in roster order among equals.
    std::shared_ptr<SportsPlayer> GetBestPlayer() const override;
    Players getPotentialReplacementPlayers(const FootballPlayer& playerToReplace, int position) const;
    // From the last player up to the second, the first of level 1..3 rated
    // above 75; else the last player.
    std::shared_ptr<FootballPlayer> getBatterForTrade() const;

    // std::bad_cast for a player of another sport; nothing is added then.
    void AddNewPlayer(const std::shared_ptr<SportsPlayer>& newPlayer, bool reorganizePitchingStaff) override;
    void RemovePlayerById(const std::string& playerId) override;
    void releasePlayer(const FootballPlayer& player) { RemovePlayerById(player.Id); }
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& listPlayersToRemove) override;
    void removeGivenPlayers(const Players& listPlayers);
    // A failure is logged and leaves the roster as it was.
    void swapPlayers(const std::shared_ptr<FootballPlayer>& playerToReplace,
                     const std::shared_ptr<FootballPlayer>& replacementPlayer);
    void OrganizePositions();

    void AddPointsScored(int points) { PointsScored += points; }
    void AddPointsAllowed(int points) { PointsAllowed += points; }
    void AddChampionTitleToPlayers();
    void upgradeTeamAfterSeason(bool shouldChangeStrategy, bool isPreseason);
    void ApplyCoachingTeamBuildingBonus();
    void ApplyStadiumBonus(int bonus);
    void ApplyMoraleBonus(int bonus) override;
    void ApplyEnergyBonus(int bonus) override;
    void sendMessagesForExpiringContract(IPostmanEngine& postmanEngine);

    // The user's club adds its farm team's.
    double currentPayroll() const override;
    double nextYearPayroll() const override;
    double getMoneyForFreeAgents() const { return moneyForFreeAgents(); }
    double getMoneyForExtension() const { return moneyForExtension(); }
    static bool IsPlayerWorthyOfExtension(const FootballPlayer& player) {
        return player.GetPlayerRating() > 84;
    }
    void offersExtensionToBestPlayers();

    // By position code in the order each first appears on the roster.
    TeamNeeds listTeamNeeds() const override;
    // Removes and returns the players old enough to retire.
    Players RetireOldPlayers(bool isPlayerTeam);

    void GenerateTeam(const std::vector<std::string>& listLastNames, const RosterMap* listExistingPlayers,
                      bool useRandomRosters, const SeasonConfig* seasonConfig);
    std::shared_ptr<FootballPlayer> AddRandomPlayer(const std::vector<std::string>& listLastNames,
                                                    int positionIndex, int level, double coeff);
    // A drawn level and the level's coefficient.
    std::shared_ptr<FootballPlayer> AddRandomPlayer(const std::vector<std::string>& listLastNames,
                                                    int positionIndex);
    // The level first; a position of -1 is drawn. Named apart from the
    // position-first form, which the same whole-number arguments would call.
    std::shared_ptr<FootballPlayer> AddRandomPlayerOfLevel(const std::vector<std::string>& listLastNames,
                                                           int level, double coeff, int position);
    void FillEmptyPlayerSpots(const std::vector<std::string>& listLastNames, bool isCollegeMode);
    bool DoesItHaveEnoughPlayersAtPosition(int position) const;
    static void AddContractToPlayerAtTeamGen(FootballPlayer& player);
    static void AddContractToPlayerAtTeamGen(FootballPlayer& player, int contractPrice);

    // The play to call; none only for an empty list.
    const FootballGameStrategy*
    GetOffensiveStrategy(int driveNumber, int driveDistance, int distanceToGoal,
                         const std::vector<FootballGameStrategy>& listOffenseStrategies,
                         bool isOvertime) const;
    const FootballGameStrategy*
    GetDefensiveStrategy(int driveNumber, int driveDistance, int distanceToGoal,
                         const std::vector<FootballGameStrategy>& listDefenseStrategies) const;
    void UpdateTeamStrategy(const std::vector<FootballStrategyContext>& gameResults);
    std::vector<FootballGameStrategy>& GetListCustomStrategies() { return ListCustomStrategies; }
    void AddNewCustomStrategy(FootballGameStrategy play) { ListCustomStrategies.push_back(std::move(play)); }
    // An offensive play's node leaves the memory with it.
    void RemoveCustomStrategyById(const std::string& id);

    Players ListPlayers;
    std::vector<FootballGameStrategy> ListCustomStrategies;
    int PointsScored = 0;
    int PointsAllowed = 0;
    int CoachingOffenseStrategy = COACHING_OFFENSE_RUNNING;
    int CoachingDefenseStrategy = COACHING_DEFENSE_RUNNING;
    std::string FirstPickTeamGivenToId;
    std::string SecondPickTeamGivenToId;
    std::string ThirdPickTeamGivenToId;
    std::string FourthPickTeamGivenToId;
    int MvpCount = 0;
    int RookieYearCount = 0;
    FootballStrategyLearner StrategyLearner;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<SportsTeam>(this), ListPlayers, ListCustomStrategies, PointsScored,
           PointsAllowed, CoachingOffenseStrategy, CoachingDefenseStrategy, FirstPickTeamGivenToId,
           SecondPickTeamGivenToId, ThirdPickTeamGivenToId, FourthPickTeamGivenToId, MvpCount,
           RookieYearCount, StrategyLearner);
    }

    // The team's players for a game, kept until its roster's order or a
    // player's position changes. Not to be read by two games at once.
    std::shared_ptr<const FootballLineup> GameLineup() const;

private:
    void DrawCoachingStrategies();
    // In roster order, at most `most` of them.
    template <class Keep> Players PlayersWhere(Keep keep, std::size_t most = SIZE_MAX) const;

    mutable std::shared_ptr<const FootballLineup> gameLineup_;
};

} // namespace xb
