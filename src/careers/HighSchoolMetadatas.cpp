/*
 * Reads the school championship's tuning from JSON, refuses a league that breaks the size rules,
 * and finds season goals by id. The tuning is filled field by field and validated last, so an
 * exception from the check leaves the object holding the refused values and the caller has to
 * discard it. Goals are then looked up by the id a team stored when its budget was set.
 */
#include "careers/HighSchoolMetadatas.h"

#include "model/JsonConverter.h"
#include "model/RandomExtension.h"

#include <stdexcept>

namespace xb {

HighSchoolGoal::HighSchoolGoal() : Id(RandomExtension::GenerateShortId()) {}

// The pointer leads into ListSeasonGoals itself, so it holds only while that vector is neither
// changed nor destroyed. If two goals share an id, the first in the list wins.
const HighSchoolGoal* HighSchoolMetadatas::GetSeasonGoalById(const std::string& id) const {
    for (const auto& goal : ListSeasonGoals)
        if (goal.Id == id) return &goal;
    return nullptr;
}

void HighSchoolMetadatas::Validate() const {
    // Sizes 2 and 7 are both refused here, the first as too small and the second as odd. Passing
    // this also means LeagueSize is positive when it is compared with the city count.
    if (LeagueSize < MIN_LEAGUE_SIZE || LeagueSize % 2 != 0)
        throw std::invalid_argument("The school league size " + std::to_string(LeagueSize) +
                                    " is not an even number of at least " + std::to_string(MIN_LEAGUE_SIZE));
    if (static_cast<int>(ListCities.size()) < LeagueSize)
        throw std::invalid_argument("The school league of " + std::to_string(LeagueSize) +
                                    " teams has only " + std::to_string(ListCities.size()) + " cities");
}

void from_json(const nlohmann::json& json, HighSchoolGoal& goal) {
    JsonRead(json, "Id", goal.Id);
    // The enum is read through an int, so the JSON number has to match the values in GoalType: 3
    // becomes PlayerSeventy. Renumbering the enum would change the meaning of existing tuning.
    int type = goal.Type;
    JsonRead(json, "Type", type);
    goal.Type = static_cast<HighSchoolGoal::GoalType>(type);
    JsonRead(json, "Name", goal.Name);
    JsonRead(json, "Description", goal.Description);
}

void from_json(const nlohmann::json& json, HighSchoolMetadatas& m) {
    JsonRead(json, "CoachTeamCity", m.CoachTeamCity);
    JsonRead(json, "TrophyName", m.TrophyName);
    JsonRead(json, "ListCities", m.ListCities);
    JsonRead(json, "LeagueSize", m.LeagueSize);
    JsonRead(json, "SeasonLength", m.SeasonLength);
    JsonRead(json, "RealSeasonStartingDate", m.RealSeasonStartingDate);
    JsonRead(json, "EndHighSchoolAge", m.EndHighSchoolAge);
    JsonRead(json, "SeasonDayNudgeMessage", m.SeasonDayNudgeMessage);
    JsonRead(json, "CountPlayersGoingToUniversity", m.CountPlayersGoingToUniversity);
    JsonRead(json, "ProbabilityForceAddCoachPlayerToUniversity",
             m.ProbabilityForceAddCoachPlayerToUniversity);
    JsonRead(json, "FreeAgentsPlayersCount", m.FreeAgentsPlayersCount);
    JsonRead(json, "FreeAgentsCountPerYearForAi", m.FreeAgentsCountPerYearForAi);
    JsonRead(json, "TrainingPointsPerBudgetPoint", m.TrainingPointsPerBudgetPoint);
    JsonRead(json, "TrainingPointsPerGame", m.TrainingPointsPerGame);
    JsonRead(json, "TrainingPointsPerWinBonus", m.TrainingPointsPerWinBonus);
    JsonRead(json, "StartingTrainingPoints", m.StartingTrainingPoints);
    JsonRead(json, "BaseUpgradePrice", m.BaseUpgradePrice);
    JsonRead(json, "UpgradePriceCoefficient", m.UpgradePriceCoefficient);
    JsonRead(json, "NewspaperTitle", m.NewspaperTitle);
    JsonRead(json, "NewspaperIssueFormatter", m.NewspaperIssueFormatter);
    JsonRead(json, "NewspaperListChampionTitles", m.NewspaperListChampionTitles);
    JsonRead(json, "NewspaperListPlayoffsTitles", m.NewspaperListPlayoffsTitles);
    JsonRead(json, "NewspaperListRegularTitles", m.NewspaperListRegularTitles);
    JsonRead(json, "NewspaperListMiscNewsTitles", m.NewspaperListMiscNewsTitles);
    JsonRead(json, "NewspaperListChampionTexts", m.NewspaperListChampionTexts);
    JsonRead(json, "NewspaperListPlayoffsTexts", m.NewspaperListPlayoffsTexts);
    JsonRead(json, "NewspaperListRegularTexts", m.NewspaperListRegularTexts);
    JsonRead(json, "NewspaperListMiscNewsTexts", m.NewspaperListMiscNewsTexts);
    JsonRead(json, "ListSeasonGoals", m.ListSeasonGoals);
    // Has to come after the reads, because it compares LeagueSize with ListCities. The prices,
    // counts and goals are not checked.
    m.Validate();
}

} // namespace xb
