#pragma once
// The coach's side of his school team: level, training points, the year's
// budget in four shares, the hires left and the season goal, with the school
// record of every player ever generated for or hired by the team.

#include "careers/HighSchoolPlayer.h"

#include <cereal/types/memory.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class HighSchoolMetadatas;
class SportsTeamStats;

class CoachHighSchoolTeam {
public:
    static constexpr int MAX_LEVEL = 5;
    static constexpr int BUDGET_SHARES = 4;
    static constexpr int TEN_WINS = 10;
    static constexpr int TWELVE_WINS = 12;
    static constexpr int PLAYER_SEVENTY_SUM = 280;
    static constexpr int PLAYER_EIGHTY_SUM = 320;

    using PlayerList = std::vector<std::shared_ptr<HighSchoolPlayer>>;

    // New records with drawn ratings, appended to the roster, in creation order.
    PlayerList GeneratePlayers(int count, bool shouldBeScrub);
    void AddNewPlayer(const std::shared_ptr<HighSchoolPlayer>& hsPlayer, bool isFreeAgent);
    // Both take the size of the argument, whatever its sign.
    void AddTrainingPoints(int bonus);
    void SpendTrainingPoints(int bonus);
    // Coaching, training, hiring and scouting, in that order.
    void SetBudget(const std::vector<int>& listBudgets, const std::string& newSeasonGoal);
    // The year change: level, a new undecided budget, and the goal checked.
    void RestartSeason(const HighSchoolMetadatas& metadatas, const SportsTeamStats& teamStats,
                       bool hasMadePlayoffs, bool hasWonCup, int cupsWon);
    void CheckForSeasonGoal(const HighSchoolMetadatas& metadatas, const SportsTeamStats& teamStats,
                            bool hasWonCup);
    std::shared_ptr<HighSchoolPlayer> GetPlayerByPlayerId(const std::string& id) const;
    // The shares as the budget lines show them, in line order.
    std::vector<int> GetBudgetShares() const;

    std::string TeamId;
    PlayerList ListPlayers;
    int Level = 1;
    int TrainingPoints = 0;
    int BudgetCoaching = 0;
    int BudgetTraining = 0;
    int BudgetHiring = 0;
    int BudgetScouting = 0;
    bool HasDecidedTheBudget = false;
    int YearBudget = 1;
    int RemainingHirableFreeAgents = 0;
    std::string SeasonGoalId;
    bool HasAchievedSeasonGoal = false;

    template <class Archive> void serialize(Archive& ar) {
        ar(TeamId, ListPlayers, Level, TrainingPoints, BudgetCoaching, BudgetTraining, BudgetHiring,
           BudgetScouting, HasDecidedTheBudget, YearBudget, RemainingHirableFreeAgents, SeasonGoalId,
           HasAchievedSeasonGoal);
    }
};

} // namespace xb
