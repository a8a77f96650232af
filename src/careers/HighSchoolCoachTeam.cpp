/*
 * Carries the coach's school team through its yearly cycle: SetBudget stores the shares and the
 * goal, hires and training points are used up during the year, and RestartSeason settles level,
 * budget and goal. The goal id stays stored until RestartSeason judges it, so the next SetBudget
 * has to come after the restart. Player goals are judged on the records in ListPlayers, so a
 * rating trained there counts at once.
 */
#include "careers/HighSchoolCoachTeam.h"

#include "careers/HighSchoolMetadatas.h"
#include "model/SportsTeamStats.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace xb {

CoachHighSchoolTeam::PlayerList CoachHighSchoolTeam::GeneratePlayers(int count, bool shouldBeScrub) {
    PlayerList created;
    for (int i = 0; i < count; ++i) {
        auto player = std::make_shared<HighSchoolPlayer>();
        player->GenerateRandomRatingsForPlayer(shouldBeScrub);
        // The roster takes its own pointer first, because the move below leaves player null; both
        // lists then share one record.
        ListPlayers.push_back(player);
        created.push_back(std::move(player));
    }
    return created;
}

void CoachHighSchoolTeam::AddNewPlayer(const std::shared_ptr<HighSchoolPlayer>& hsPlayer, bool isFreeAgent) {
    ListPlayers.push_back(hsPlayer);
    if (isFreeAgent) --RemainingHirableFreeAgents;
}

void CoachHighSchoolTeam::AddTrainingPoints(int bonus) {
    TrainingPoints = std::max(0, TrainingPoints + std::abs(bonus));
}

void CoachHighSchoolTeam::SpendTrainingPoints(int bonus) {
    // Spending 50 points out of 30 leaves 0 without an error, so the balance has to be compared
    // with the price beforehand, as HighSchoolPlayer::TrainPlayer does.
    TrainingPoints = std::max(0, TrainingPoints - std::abs(bonus));
}

void CoachHighSchoolTeam::SetBudget(const std::vector<int>& listBudgets, const std::string& newSeasonGoal) {
    // Checked before the first assignment, so a short list leaves the old budget untouched.
    if (listBudgets.size() < BUDGET_SHARES)
        throw std::invalid_argument("A school budget needs its four shares");
    BudgetCoaching = listBudgets[0];
    BudgetTraining = listBudgets[1];
    BudgetHiring = listBudgets[2];
    BudgetScouting = listBudgets[3];
    HasDecidedTheBudget = true;
    HasAchievedSeasonGoal = false;
    RemainingHirableFreeAgents = BudgetHiring;
    SeasonGoalId = newSeasonGoal;
}

std::vector<int> CoachHighSchoolTeam::GetBudgetShares() const {
    return {BudgetCoaching, BudgetTraining, BudgetHiring, BudgetScouting};
}

void CoachHighSchoolTeam::RestartSeason(const HighSchoolMetadatas& metadatas,
                                        const SportsTeamStats& teamStats, bool hasMadePlayoffs,
                                        bool hasWonCup, int cupsWon) {
    // Runs before the cup check: a level 1 team that makes the playoffs and wins the cup reaches 3
    // in one restart.
    if (Level == 1 && hasMadePlayoffs) Level = 2;
    if (hasWonCup) {
        if (Level == 2)
            Level = 3;
        else if (Level == 3 && cupsWon > 2)
            Level = 4;
        else if (Level == 4 && cupsWon > 4)
            Level = MAX_LEVEL;
    }
    HasDecidedTheBudget = false;
    YearBudget = Level;
    BudgetCoaching = BudgetTraining = BudgetHiring = BudgetScouting = 0;
    // Has to follow the YearBudget reset, since a met goal adds one point to it: level 3 then
    // gives 4.
    CheckForSeasonGoal(metadatas, teamStats, hasWonCup);
}

void CoachHighSchoolTeam::CheckForSeasonGoal(const HighSchoolMetadatas& metadatas,
                                             const SportsTeamStats& teamStats, bool hasWonCup) {
    const HighSchoolGoal* goal = metadatas.GetSeasonGoalById(SeasonGoalId);
    HasAchievedSeasonGoal = false;
    if (!goal) return;
    std::shared_ptr<HighSchoolPlayer> best;
    for (const auto& player : ListPlayers)
        if (player && (!best || player->GetAverageRating() > best->GetAverageRating())) best = player;
    const int bestSum = best ? best->GetDerivedRatingsSum() : 0;
    switch (goal->Type) {
    case HighSchoolGoal::TenWins:
        HasAchievedSeasonGoal = teamStats.Wins >= TEN_WINS;
        break;
    case HighSchoolGoal::TwelveWins:
        HasAchievedSeasonGoal = teamStats.Wins >= TWELVE_WINS;
        break;
    case HighSchoolGoal::Champion:
        HasAchievedSeasonGoal = hasWonCup;
        break;
    // The sum covers four derived ratings, so 280 is an average of 70. Players tied on the
    // truncated average fall on the same side of this limit, so it does not matter which of them
    // is best.
    case HighSchoolGoal::PlayerSeventy:
        HasAchievedSeasonGoal = best && bestSum >= PLAYER_SEVENTY_SUM;
        break;
    case HighSchoolGoal::PlayerEighty:
        HasAchievedSeasonGoal = best && bestSum >= PLAYER_EIGHTY_SUM;
        break;
    }
    if (HasAchievedSeasonGoal) ++YearBudget;
}

std::shared_ptr<HighSchoolPlayer> CoachHighSchoolTeam::GetPlayerByPlayerId(const std::string& id) const {
    for (const auto& player : ListPlayers)
        if (player && player->PlayerId == id) return player;
    return nullptr;
}

} // namespace xb
