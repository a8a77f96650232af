#pragma once
// The arithmetic of the cooking contest, apart from its record so each rule can
// be checked with chosen draws: a dish's base grade, the chefs' and judges'
// bonuses, who a round keeps and when a judge speaks his own line.

#include "stadium/StadiumMeal.h"

#include <string>
#include <vector>

namespace xb {

class StadiumChef;

namespace CookingContestRules {

constexpr int LOWEST_GRADE = 1;
constexpr int HIGHEST_GRADE = 10;
// Base draws, both bounds included.
constexpr int BASE_MIN = 4;
constexpr int BASE_MAX = 7;
constexpr int FAIL_LOSS_MIN = 2;
constexpr int FAIL_LOSS_MAX = 4;
constexpr int JUDGE_SWING_MIN = -1;
constexpr int JUDGE_SWING_MAX = 1;

// A d100 above the difficulty's threshold fails the dish and costs `failLoss`.
int MealBaseGrade(StadiumMeal::MealDifficulty difficulty, int baseDraw, int d100, int failLoss);
int DrawMealBaseGrade(StadiumMeal::MealDifficulty difficulty);
// +1 when a judge loves one of the meal's ingredients, else -1 when he dislikes one.
int JudgeIngredientBonus(const StadiumChef& judge, const StadiumMeal& meal);
// The chef's own ingredients, category and stars, the judges' tastes and, for
// the user's chef, -1 for a meal cooked for the first time; clamped to 1..10.
int GradeMeal(int baseGrade, const StadiumChef& chef, const StadiumMeal& meal,
              const std::vector<const StadiumChef*>& judges, bool isCoachChef);
// What a judge announces: only shown, the round keeps its own grade.
int AnnouncedJudgeGrade(int roundGrade, int swing, const StadiumChef& judge, const StadiumMeal& meal);
// Which verdicts a judge reads for an announced grade: below 5 bad, above 7 high.
enum class Verdict { Bad, Medium, High };
Verdict VerdictOf(int announcedGrade);
// The judge's face, in the portrait's order: starry eyes above 9, a frown below 4.
enum class JudgeFace { Smile = 0, Stars = 1, Bad = 2 };
JudgeFace FaceOf(int announcedGrade);
// Round 0 keeps 8, then 6, 4, 2 and 1.
int ParticipantsToKeep(int round);
// A d100 below the probability; a probability of 100 always.
bool UsesPunchLine(int d100, int probability);
// "FCHEF" first, so its "CHEF" part is not read as the other token.
std::string ReplaceChefTokens(std::string text, const StadiumChef& chef);

} // namespace CookingContestRules
} // namespace xb
