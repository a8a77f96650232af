#pragma once
// The club of every sport: identity and visuals, conference, money and points,
// popularity, Elo, streaks and all-time record, rivalry, award titles, economy
// strategy of the computer teams, jersey and collected rings. Each sport derives
// its team from it and supplies the roster operations.
//
// Subclasses serialise their own fields after cereal::base_class<SportsTeam>
// and register with XB_REGISTER_RECORD (store/RecordRegistration.h) in their source file.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <cereal/types/optional.hpp>
#include <cereal/types/polymorphic.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include "model/GameConsts.h"
#include "model/ITeam.h"

namespace xb {

class SportsTeamStats;

class SportsTeam : public ITeam {
public:
    static constexpr int CONFERENCE_WEST = 0;
    static constexpr int CONFERENCE_EAST = 1;
    static constexpr int CONFERENCE_CENTRAL = 2;
    static constexpr const char* FREE_AGENTS_NAME = "Free Agents";
    static constexpr const char* SPECIAL_TEAM_NAME = "Special";
    static constexpr int COACHING_TEAM_BUILDING = 0;
    static constexpr const char* TEAM_NAME_FORMATTER = "The {0} {1}";
    static constexpr const char* TEAM_NAME_LOWER_FORMATTER = "the {0} {1}";
    static constexpr const char* SHARP = "#";
    static constexpr int AWARD_COACH_YEAR = 5;
    static constexpr int AWARD_ALUMNI_CUP = 6;
    static constexpr int AWARD_CONFERENCE_CHAMPION = 8;
    static constexpr int AWARD_BASEBALL_CUP_CHAMPION = 10;
    static constexpr int AWARD_FOLWEN_AWARD = 11;
    static constexpr int AWARD_BREMMIK_AWARD = 12;
    static constexpr int AWARD_WORLD_CUP = 13;
    static constexpr int ECONOMY_STRATEGY_REGULAR = 0;
    static constexpr int ECONOMY_STRATEGY_RESTRICTIVE = 1;
    static constexpr int ECONOMY_STRATEGY_VERY_RESTRICTIVE = 2;
    static constexpr int ECONOMY_STRATEGY_NO_LONG_CONTRACT = 3;
    static constexpr int ECONOMY_STRATEGY_SABERMETRICS = 4;
    static constexpr int ECONOMY_STRATEGY_NEGOTIATE = 5;
    static constexpr int ELO_START = 1200;

    static constexpr int POPULARITY_MIN = 1;
    static constexpr int POPULARITY_MAX = GameConsts::MAX_FANS_POPULARITY;
    // The storyline's rival coaches carry this surname and keep their names.
    static constexpr const char* RIVAL_COACH_SURNAME = "Morvath";
    // A league's conference size in the shared standings unless a sport says otherwise.
    static constexpr int STANDINGS_TEAMS_PER_CONFERENCE = 10;

    using TeamNeeds = std::vector<std::pair<std::string, double>>;

    const std::string& GetId() const override { return Id; }

    // Supplied by each sport.
    virtual std::string teamCompleteName() const = 0;
    virtual double currentPayroll() const = 0;
    virtual double nextYearPayroll() const = 0;
    // (position, weight) pairs; a higher weight is a greater need.
    virtual TeamNeeds listTeamNeeds() const = 0;
    virtual std::string getTeamCompleteName(bool startsWithLowerCase) const = 0;
    virtual std::shared_ptr<SportsPlayer> getPlayerById(const std::string& playerId) const = 0;
    virtual std::shared_ptr<SportsPlayer> getPlayerByName(const std::string& playerName) const = 0;
    virtual std::shared_ptr<SportsPlayer> GetBestPlayer() const = 0;
    virtual std::vector<std::shared_ptr<SportsPlayer>> GetListAllPlayers() const = 0;
    virtual void RemovePlayerById(const std::string& playerId) = 0;
    virtual void AddNewPlayer(const std::shared_ptr<SportsPlayer>& player, bool reorganizePitchingStaff) = 0;
    virtual void ApplyMoraleBonus(int bonus) = 0;
    virtual void ApplyEnergyBonus(int bonus) = 0;

    // Counts a game in the all-time record, the streak and the last ten results.
    virtual void UpdateStreak(bool win, bool isPlayoffs, bool isTie);
    // A new coach, a newly drawn economy strategy, and a rebuilding season.
    virtual void ChangeCoach(const std::string& newCoachName);
    virtual std::string ToString() const;
    // The shared standings rank this team's record by win percentage and, when
    // it heads the league, give each conference 10 teams; a sport may differ.
    virtual double GetStandingsPoints(const SportsTeamStats& record) const;
    virtual int GetStandingsTeamsPerConference() const { return STANDINGS_TEAMS_PER_CONFERENCE; }
    // Whether the team picker may order the sport's clubs by payroll room.
    virtual bool OrdersByPayrollRoom() const { return false; }
    // Whether the stadium sells jerseys of the club's players by name, beside the generic ones.
    virtual bool SellsPlayerJerseys() const { return false; }

    // The two groups of players the events and the storylines draw from: the
    // starters in their playing order (a batting order) and the specialists
    // (a pitching staff) in the staff's order.
    struct LineupAndStaff {
        std::vector<std::shared_ptr<SportsPlayer>> lineup;
        std::vector<std::shared_ptr<SportsPlayer>> staff;
    };
    // None for a sport that keeps no such groups.
    virtual std::optional<LineupAndStaff> GetLineupAndStaff() const { return std::nullopt; }
    // The all-star the epic tiers' champion may take as his reward, named from
    // `lastNames`; none for a sport that gives no player.
    virtual std::shared_ptr<SportsPlayer> GenerateRewardPlayer(const std::vector<std::string>&) const {
        return nullptr;
    }

    double TeamMoney() const { return teamMoney_; }
    // Never stores less than 0.
    void SetTeamMoney(double money);
    // Adds to the money as it is, so a deduction may leave a debt.
    void AddMoneyBonus(double bonusMoney);
    double moneyForFreeAgents() const { return TeamMoney() - currentPayroll(); }
    double moneyForExtension() const { return TeamMoney() - nextYearPayroll(); }

    int TrainingPoints() const { return trainingPoints_; }
    void SetTrainingPoints(int points);
    void AddTrainingPoints(int points);
    int SkillPoints() const { return skillPoints_; }
    void SetSkillPoints(int points);
    void AddSkillPoints(int points);
    int Popularity() const { return popularity_; }
    void SetPopularity(int popularity);
    void AddPopularity(int bonus);

    // The first three letters of the city, upper-cased.
    std::string Trigram() const;

    // Adds the bonus truncated toward zero.
    void addElo(double bonus);
    void reinitElo() { Elo = ELO_START; }
    void createNewRival(const std::string& teamId) { RivalTeamId = teamId; }
    void HasPlayedAgainstRival(bool hasPlayed, bool hasWon);
    void AddAwardTitle(int award) { ListTeamTitles.push_back(award); }
    bool hasAward(int award) const;
    int GetAwardsCount(int award) const;
    void StartRebuilding() { EconomyIsRebuilding = true; }
    void StopRebuilding() { EconomyIsRebuilding = false; }
    bool HasPlayer(const std::shared_ptr<SportsPlayer>& player) const;
    // Clears the free-agency restriction of every current contract; gives how many were set.
    int ResetFaContracts();
    // Each colour as "RRGGBB" or "#RRGGBB" (alpha digits after them are dropped);
    // anything else throws std::invalid_argument and changes nothing.
    void EditJerseyColors(const std::string& mainColor, const std::string& secondaryColor,
                          const std::string& accentColor);
    void AddRing(const std::string& id);
    bool IsFreeAgentsTeam() const { return Name == FREE_AGENTS_NAME; }

    std::string Id;
    std::string City;
    std::string Name;
    std::string Color;
    std::string Logo;
    std::string CustomLogoUrl;
    std::string CustomBackgroundUrl;
    int Conference = CONFERENCE_WEST;
    std::string CoachName = "coach";
    int CoachingStyle = COACHING_TEAM_BUILDING;
    double OriginalTeamMoney = 0;
    // "W" or "L" and the length; "/" before the first game.
    std::string Streak = "/";
    // The last ten results, oldest first, each "W#" or "L#".
    std::string L10;
    std::vector<int> ListTeamTitles;
    int Elo = ELO_START;
    std::string RivalTeamId;
    int RivalryWins = 0;
    int RivalryLosses = 0;
    // None when the last game day had no game against the rival.
    std::optional<bool> HasRecentlyWonAgainstRival;
    int OverallWins = 0;
    int OverallLosses = 0;
    int OverallPlayoffsWins = 0;
    int OverallPlayoffsLosses = 0;
    int OverallTies = 0;
    // Position in the draft order, 0 first; -1 for none.
    int DraftOrder = -1;
    int EconomyStrategy = ECONOMY_STRATEGY_REGULAR;
    bool EconomyIsRebuilding = false;
    int PayrollBoostersUsed = 0;
    int PreviousPowerRanking = -1;
    std::string JerseyMainColor;
    std::string JerseySecondaryColor;
    std::string JerseyAccentColor;
    int JerseyPattern = 0;
    bool IsFreeAgents = false;
    std::vector<std::string> ListCollectedRings;

    template <class Archive> void serialize(Archive& ar) {
        ar(Id, City, Name, Color, Logo, CustomLogoUrl, CustomBackgroundUrl, Conference, trainingPoints_,
           CoachName, CoachingStyle, teamMoney_, OriginalTeamMoney, Streak, L10, ListTeamTitles, popularity_,
           Elo, RivalTeamId, RivalryWins, RivalryLosses, HasRecentlyWonAgainstRival, OverallWins,
           OverallLosses, OverallPlayoffsWins, OverallPlayoffsLosses, OverallTies, DraftOrder,
           EconomyStrategy, EconomyIsRebuilding, PayrollBoostersUsed, PreviousPowerRanking, skillPoints_,
           JerseyMainColor, JerseySecondaryColor, JerseyAccentColor, JerseyPattern, IsFreeAgents,
           ListCollectedRings);
        if constexpr (Archive::is_loading::value) ClampCounters();
    }

protected:
    // A new team with a fresh short id.
    SportsTeam();

private:
    // Keeps a loaded record within the bounds every change respects.
    void ClampCounters();

    // Bounded counters; serialize keeps them in their stored place among the fields.
    int trainingPoints_ = 500;
    double teamMoney_ = 180;
    int popularity_ = 50;
    int skillPoints_ = 0;
};

} // namespace xb
