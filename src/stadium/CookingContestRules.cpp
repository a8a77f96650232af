/*
 * Turns dice rolls and tastes into cooking contest grades. DrawMealBaseGrade makes the random
 * draws and MealBaseGrade turns them into a base, which GradeMeal adjusts for chef and judges and
 * clamps. AnnouncedJudgeGrade varies a round's grade for one judge, and VerdictOf and FaceOf
 * translate such a number into words and portrait. Apart from DrawMealBaseGrade nothing here is
 * random, and no state is kept between calls.
 */
#include "stadium/CookingContestRules.h"

#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "stadium/StadiumChef.h"

#include <algorithm>

namespace xb::CookingContestRules {
namespace {

// Only a roll above the threshold fails, so a higher number is kinder: Easy fails from 91, Regular
// from 81, Hard from 61.
constexpr int EASY_THRESHOLD = 90;
constexpr int REGULAR_THRESHOLD = 80;
constexpr int HARD_THRESHOLD = 60;
constexpr int HARD_BONUS = 2;
// The comparison is strict, so the bonus starts at three stars.
constexpr int STARS_FOR_BONUS = 2;
constexpr int BAD_VERDICT_BELOW = 5;
constexpr int HIGH_VERDICT_ABOVE = 7;
constexpr int BAD_FACE_BELOW = 4;
constexpr int STARS_FACE_ABOVE = 9;

template <class Test> bool AnyIngredient(const StadiumMeal& meal, Test test) {
    return std::any_of(meal.ListIngredients.begin(), meal.ListIngredients.end(), test);
}

} // namespace

// Hard with a draw of 6, a roll of 61 and a loss of 3 gives 6 + 2 - 3 = 5; a roll of 60 keeps 8.
// The result may drop below 1: Easy with draw 4 and loss 4 gives -1, which GradeMeal lifts later.
int MealBaseGrade(StadiumMeal::MealDifficulty difficulty, int baseDraw, int d100, int failLoss) {
    int base = baseDraw;
    int threshold = REGULAR_THRESHOLD;
    if (difficulty == StadiumMeal::MealDifficulty::Easy) {
        base -= 1;
        threshold = EASY_THRESHOLD;
    } else if (difficulty == StadiumMeal::MealDifficulty::Hard) {
        base += HARD_BONUS;
        threshold = HARD_THRESHOLD;
    }
    return d100 > threshold ? base - failLoss : base;
}

int DrawMealBaseGrade(StadiumMeal::MealDifficulty difficulty) {
    const int baseDraw = RandomExtension::NextInt(BASE_MIN, BASE_MAX);
    const int d100 = RandomExtension::RollD100();
    const int failLoss = RandomExtension::NextInt(FAIL_LOSS_MIN, FAIL_LOSS_MAX);
    return MealBaseGrade(difficulty, baseDraw, d100, failLoss);
}

// Several matches do not add up: two loved ingredients and a disliked one still give 1.
int JudgeIngredientBonus(const StadiumChef& judge, const StadiumMeal& meal) {
    if (AnyIngredient(meal, [&judge](auto ingredient) { return judge.HasBonusWithIngredient(ingredient); }))
        return 1;
    if (AnyIngredient(meal, [&judge](auto ingredient) { return judge.HasMalusWithIngredient(ingredient); }))
        return -1;
    return 0;
}

int GradeMeal(int baseGrade, const StadiumChef& chef, const StadiumMeal& meal,
              const std::vector<const StadiumChef*>& judges, bool isCoachChef) {
    int grade = baseGrade;
    const auto inMeal = [&meal](StadiumFood::FoodIngredient ingredient) {
        return std::find(meal.ListIngredients.begin(), meal.ListIngredients.end(), ingredient) !=
               meal.ListIngredients.end();
    };
    // Counts along the chef's list, so an ingredient that appears twice in the meal still counts
    // once per entry there.
    grade += static_cast<int>(
        std::count_if(chef.ListSpecialtyIngredients.begin(), chef.ListSpecialtyIngredients.end(), inMeal));
    grade -= static_cast<int>(
        std::count_if(chef.ListUnskilledIngredients.begin(), chef.ListUnskilledIngredients.end(), inMeal));
    if (chef.HasSpecialty(meal.Category)) ++grade;
    if (chef.ChefStars > STARS_FOR_BONUS) ++grade;
    for (const auto* judge : judges)
        if (judge) grade += JudgeIngredientBonus(*judge, meal);
    if (isCoachChef && !chef.KnowsMeal(meal)) --grade;
    // Clamping waits until the end, so a sum of 12 can still absorb a later -1 and stay at 10.
    return std::clamp(grade, LOWEST_GRADE, HIGHEST_GRADE);
}

// Not clamped: 10 + 1 + 0 + 1 announces 12. VerdictOf and FaceOf only compare, so they accept
// values outside 1..10.
int AnnouncedJudgeGrade(int roundGrade, int swing, const StadiumChef& judge, const StadiumMeal& meal) {
    return roundGrade + swing + judge.JudgeGradeFactor + JudgeIngredientBonus(judge, meal);
}

Verdict VerdictOf(int announcedGrade) {
    if (announcedGrade < BAD_VERDICT_BELOW) return Verdict::Bad;
    if (announcedGrade > HIGH_VERDICT_ABOVE) return Verdict::High;
    return Verdict::Medium;
}

// The bounds differ from the verdict's: a 4 reads as Bad there but still gets a Smile here.
JudgeFace FaceOf(int announcedGrade) {
    if (announcedGrade < BAD_FACE_BELOW) return JudgeFace::Bad;
    if (announcedGrade > STARS_FACE_ABOVE) return JudgeFace::Stars;
    return JudgeFace::Smile;
}

int ParticipantsToKeep(int round) {
    switch (round) {
    case 1:
        return 6;
    case 2:
        return 4;
    case 3:
        return 2;
    case 4:
        return 1;
    // Serves round 0, and equally a negative round or one above 4.
    default:
        return 8;
    }
}

bool UsesPunchLine(int d100, int probability) {
    // A roll of 100 is never below 100, yet a certain line must always be used.
    return d100 < probability || probability >= 100;
}

std::string ReplaceChefTokens(std::string text, const StadiumChef& chef) {
    text = StringExtensions::ReplaceEvery(std::move(text), "FCHEF", chef.FirstName);
    return StringExtensions::ReplaceEvery(std::move(text), "CHEF", chef.Name);
}

} // namespace xb::CookingContestRules
