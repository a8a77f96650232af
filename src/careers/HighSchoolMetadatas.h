#pragma once
// The packaged tuning of the school championship: its cities, calendar,
// training prices, newspaper pools and the season goals drawn each year.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class HighSchoolGoal {
public:
    enum GoalType { TenWins = 0, TwelveWins = 1, Champion = 2, PlayerSeventy = 3, PlayerEighty = 4 };

    HighSchoolGoal();

    std::string Id;
    GoalType Type = TenWins;
    std::string Name;
    std::string Description;
};

class HighSchoolMetadatas {
public:
    static constexpr const char* RESOURCE_PATH = "Data/Scriptables/HighSchoolMetadatas";
    static constexpr int MIN_LEAGUE_SIZE = 4;

    // None when no goal carries that id.
    const HighSchoolGoal* GetSeasonGoalById(const std::string& id) const;
    // Throws std::invalid_argument for a league that cannot be scheduled: every
    // team plays every day, so the size is even, at least four for the
    // playoffs, and each computer team needs its own city.
    void Validate() const;

    std::string CoachTeamCity;
    std::string TrophyName;
    std::vector<std::string> ListCities;
    int LeagueSize = 8;
    int SeasonLength = 0;
    int RealSeasonStartingDate = 0;
    int EndHighSchoolAge = 0;
    int SeasonDayNudgeMessage = 0;
    int CountPlayersGoingToUniversity = 0;
    int ProbabilityForceAddCoachPlayerToUniversity = 0;
    int FreeAgentsPlayersCount = 0;
    int FreeAgentsCountPerYearForAi = 0;
    int TrainingPointsPerBudgetPoint = 0;
    int TrainingPointsPerGame = 0;
    int TrainingPointsPerWinBonus = 0;
    int StartingTrainingPoints = 0;
    int BaseUpgradePrice = 0;
    double UpgradePriceCoefficient = 1;
    std::string NewspaperTitle;
    std::string NewspaperIssueFormatter;
    std::vector<std::string> NewspaperListChampionTitles;
    std::vector<std::string> NewspaperListPlayoffsTitles;
    std::vector<std::string> NewspaperListRegularTitles;
    std::vector<std::string> NewspaperListMiscNewsTitles;
    std::vector<std::string> NewspaperListChampionTexts;
    std::vector<std::string> NewspaperListPlayoffsTexts;
    std::vector<std::string> NewspaperListRegularTexts;
    std::vector<std::string> NewspaperListMiscNewsTexts;
    std::vector<HighSchoolGoal> ListSeasonGoals;
};

void from_json(const nlohmann::json& json, HighSchoolGoal& goal);
// Reads and validates: a tuning that cannot be scheduled is refused here.
void from_json(const nlohmann::json& json, HighSchoolMetadatas& metadatas);

} // namespace xb
