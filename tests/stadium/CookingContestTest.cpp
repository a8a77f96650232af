// The cooking contest: who enters, how a dish is graded, who each round keeps,
// and what a round left half-way keeps in the slot.

#include "StadiumFixture.h"
#include "stadium/CookingContestRules.h"
#include "stadium/StadiumChefChallenge.h"
#include "stadium/StadiumContainer.h"

#include <gtest/gtest.h>
#include <set>

namespace xb {
namespace {

using MealDifficulty = StadiumMeal::MealDifficulty;
using Ingredient = StadiumFood::FoodIngredient;

// Tests tell dishes apart by id. The difficulty matters only where a grade is drawn, so it
// defaults to Regular.
StadiumMeal Meal(const std::string& id, std::vector<Ingredient> ingredients,
                 MealDifficulty difficulty = MealDifficulty::Regular) {
    StadiumMeal meal;
    meal.Id = id;
    meal.Name = "Dish " + id;
    meal.Difficulty = difficulty;
    meal.ListIngredients = std::move(ingredients);
    return meal;
}

// A judge is a StadiumChef whose tastes sit in the fields a cook uses for skills: likes in the
// specialty ingredients, dislikes in the unskilled ones. The fixed first name makes the full name
// read "Judge J2", which the show text test relies on.
std::shared_ptr<StadiumChef> Judge(const std::string& id, std::vector<Ingredient> likes,
                                   std::vector<Ingredient> dislikes) {
    auto judge = std::make_shared<StadiumChef>();
    judge->Id = id;
    judge->FirstName = "Judge";
    judge->Name = id;
    judge->ListSpecialtyIngredients = std::move(likes);
    judge->ListUnskilledIngredients = std::move(dislikes);
    return judge;
}

// Twelve stadiums "t0" to "t11", each with a chef; the user is "t11".
class CookingContest : public test::StadiumSlotTest {
protected:
    // Twelve stadiums compete for ten places and four judges for three seats, so a draw can miss
    // the user and a lost judge can be replaced by a spare one.
    CookingContest() {
        auto& show = catalogue->StadiumChefData;
        show.ChefsInChallenge = 10;
        show.JudgesCount = 3;
        show.ListJudges = {Judge("J1", {}, {}), Judge("J2", {}, {}), Judge("J3", {}, {}),
                           Judge("J4", {}, {})};
        // Every dish holds every ingredient, LAST_INGREDIENT included, so whatever theme a round
        // draws, all four dishes suit it and three can be offered.
        std::vector<Ingredient> all;
        for (int value = 0; value <= StadiumFood::LAST_INGREDIENT; ++value)
            all.push_back(static_cast<Ingredient>(value));
        show.ListMeals = {Meal("stew", all), Meal("soup", all), Meal("pie", all), Meal("cake", all)};
        auto list = std::make_shared<IStadiumContainer::StadiumList>();
        for (int i = 0; i < 12; ++i) {
            auto stadium = std::make_shared<Stadium>("t" + std::to_string(i), "Park " + std::to_string(i));
            stadium->Chef = std::make_shared<StadiumChef>();
            stadium->Chef->Name = "Chef" + std::to_string(i);
            list->push_back(stadium);
        }
        // Tests read titles and grades back through the stadiums member, so it has to reach the
        // same Stadium objects as the container.
        engine.StadiumContainer->SaveListStadiums(list);
        stadiums = list;
    }

    // The user is t11 because the constructor adds it last; a stadium appended after it would
    // become the user instead.
    Stadium& User() { return *stadiums->back(); }
    // Draws from the show data as it stands at the call, so a test changes that data first. The
    // contest is not stored: a test that needs it in the container saves it itself.
    StadiumChefChallenge NewContest() {
        return StadiumChefChallenge(catalogue->StadiumChefData, *engine.StadiumContainer, User());
    }

    std::shared_ptr<IStadiumContainer::StadiumList> stadiums;
};

// The draw is random, hence the forty contests. If ten of twelve are picked evenly, the user is
// missed one time in six, so about seven of the forty need the last place handed over.
TEST_F(CookingContest, TheUsersStadiumAlwaysEntersAndTakesTheLastPlaceWhenTheDrawMissedIt) {
    for (int draw = 0; draw < 40; ++draw) {
        const auto contest = NewContest();
        ASSERT_EQ(contest.ListParticipantIds.size(), 10u);
        // The set drops duplicates, so a size of ten proves that putting the user in did not enter
        // a stadium twice.
        EXPECT_EQ(std::set<std::string>(contest.ListParticipantIds.begin(), contest.ListParticipantIds.end())
                      .size(),
                  10u);
        EXPECT_TRUE(contest.IsRemaining("t11"));
        EXPECT_EQ(contest.ListRemainingParticipants, contest.ListParticipantIds);
        ASSERT_EQ(contest.ListJudgesId.size(), 3u);
        EXPECT_EQ(std::set<std::string>(contest.ListJudgesId.begin(), contest.ListJudgesId.end()).size(), 3u);
    }
    // With a single place, the last place is also the first, and the user takes it whoever was
    // drawn.
    catalogue->StadiumChefData.ChefsInChallenge = 1;
    EXPECT_EQ(NewContest().ListParticipantIds, std::vector<std::string>{"t11"});
}

// Each pass follows the order a round needs: start it to set the theme, ask for the offer, pick
// and grade, then end it to drop the weakest. Ten entrants become 8, 6, 4 and 2, and the final
// round leaves one.
TEST_F(CookingContest, TheRoundsKeepEightSixFourTwoAndOneAndCrownTheWinner) {
    auto contest = std::make_shared<StadiumChefChallenge>(NewContest());
    engine.StadiumContainer->SaveChefChallenge(contest);
    std::vector<std::size_t> kept;
    while (!contest->IsFinished()) {
        contest->StartCurrentRound();
        const auto offer = contest->GetListAvailableMealsForTheme(*catalogue);
        ASSERT_EQ(offer.size(), 3u);
        // The user may have gone out in an earlier round, yet the pick is still made for t11; the
        // remaining chefs must be graded and the contest must still reach its end.
        contest->OnMealPickedByCoach(*catalogue, *engine.StadiumContainer, offer.front(), "t11");
        contest->EndCurrentRound(*catalogue, *engine.StadiumContainer);
        kept.push_back(contest->ListRemainingParticipants.size());
    }
    EXPECT_EQ(kept, (std::vector<std::size_t>{8, 6, 4, 2, 1}));
    // Rounds count from 0, so after five ended rounds the number is one past the last round
    // played.
    EXPECT_EQ(contest->CurrentRound, 5);
    const auto winner =
        engine.StadiumContainer->GetNullableStadiumByTeamId(contest->ListRemainingParticipants[0]);
    EXPECT_EQ(winner->Chef->BrilmontChefTitles, 1);
    // Summing over all twelve parks shows that the title was given once and to nobody but the
    // winner.
    int titles = 0;
    for (const auto& stadium : *stadiums)
        titles += stadium->Chef->BrilmontChefTitles;
    EXPECT_EQ(titles, 1);
}

TEST_F(CookingContest, ADishGradesWithinItsDifficultysBoundsAndFailsAboveTheThreshold) {
    struct Case {
        MealDifficulty difficulty;
        int base;
        int d100;
        int failLoss;
        int grade;
    };
    // Hard adds 2 to the base and fails above 60, Regular adds nothing and fails above 80, Easy
    // takes 1 off and fails above 90. A failure then subtracts failLoss: Hard with base 4, roll 61
    // and loss 4 gives 4 + 2 - 4 = 2. A roll equal to the threshold still succeeds. The result is
    // not clamped here, so Easy can reach 4 - 1 - 4 = -1.
    for (const Case& c :
         {Case{MealDifficulty::Hard, 4, 60, 4, 6}, Case{MealDifficulty::Hard, 7, 60, 2, 9},
          Case{MealDifficulty::Hard, 4, 61, 4, 2}, Case{MealDifficulty::Hard, 7, 61, 2, 7},
          Case{MealDifficulty::Regular, 4, 80, 4, 4}, Case{MealDifficulty::Regular, 4, 81, 4, 0},
          Case{MealDifficulty::Regular, 7, 81, 2, 5}, Case{MealDifficulty::Easy, 4, 90, 2, 3},
          Case{MealDifficulty::Easy, 7, 90, 2, 6}, Case{MealDifficulty::Easy, 4, 91, 4, -1}})
        EXPECT_EQ(CookingContestRules::MealBaseGrade(c.difficulty, c.base, c.d100, c.failLoss), c.grade)
            << static_cast<int>(c.difficulty) << " " << c.base << " " << c.d100;

    // The draws reach both ends of every range.
    RandomExtension::Seed(7);
    // Comparing the whole set catches a value outside the range as well as one never drawn. The
    // ends are 4 + 2 - 4 = 2 and 7 + 2 = 9; the fixed seed keeps the outcome the same on every
    // run.
    std::set<int> hard;
    for (int draw = 0; draw < 3000; ++draw)
        hard.insert(CookingContestRules::DrawMealBaseGrade(MealDifficulty::Hard));
    EXPECT_EQ(hard, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(CookingContest, TheGradeAddsTheChefsAndJudgesTastesAndStaysWithinOneToTen) {
    StadiumChef chef;
    chef.ListSpecialtyIngredients = {Ingredient::Beef, Ingredient::Cheese};
    chef.ListUnskilledIngredients = {Ingredient::Tofu};
    chef.ListSpecialties = {StadiumFood::FoodCategory::Burger};
    const auto burger =
        Meal("burger", {Ingredient::Beef, Ingredient::Cheese, Ingredient::Tofu, Ingredient::Bread});
    // This judge likes the bread and dislikes the beef in the same burger, and the expected totals
    // count +1 for him, not 0.
    const auto likesBread = Judge("a", {Ingredient::Bread}, {Ingredient::Beef});
    const auto hatesTofu = Judge("b", {}, {Ingredient::Tofu});
    const std::vector<const StadiumChef*> judges{likesBread.get(), hatesTofu.get()};

    // 5 + 2 specialties - 1 unskilled + 1 category, +1 and -1 from the judges.
    EXPECT_EQ(CookingContestRules::GradeMeal(5, chef, burger, judges, false), 7);
    // The user's chef cooking it for the first time.
    EXPECT_EQ(CookingContestRules::GradeMeal(5, chef, burger, judges, true), 6);
    // With the burger learned and three stars, the total goes from 6 to 8: the point taken for a
    // first try comes back and one more is added, even though the last argument is still true.
    chef.ChefStars = 3;
    chef.OnMealSelected(burger);
    EXPECT_EQ(CookingContestRules::GradeMeal(5, chef, burger, judges, true), 8);
    // The limits apply after all the additions: 20 + 3 is cut to 10, and -6 + 3 is raised to 1.
    EXPECT_EQ(CookingContestRules::GradeMeal(20, chef, burger, judges, true), 10);
    EXPECT_EQ(CookingContestRules::GradeMeal(-6, chef, burger, judges, true), 1);
    // One judge's announced grade is 6 - 1, plus 1 for the bread he likes.
    EXPECT_EQ(CookingContestRules::AnnouncedJudgeGrade(6, -1, *likesBread, burger), 6);
}

// The order matters: a chef who learned the dish before the grading would escape the point taken
// for a first try.
TEST_F(CookingContest, TheUsersChefLearnsTheMealAfterItsFirstGrade) {
    auto contest = std::make_shared<StadiumChefChallenge>(NewContest());
    engine.StadiumContainer->SaveChefChallenge(contest);
    const auto meal = catalogue->StadiumChefData.ListMeals.front();
    EXPECT_FALSE(User().Chef->KnowsMeal(meal));
    contest->OnMealPickedByCoach(*catalogue, *engine.StadiumContainer, meal, "t11");
    EXPECT_TRUE(User().Chef->KnowsMeal(meal));
    EXPECT_EQ(contest->GetChefRoundMeal("t11")->Id, meal.Id);
    // The grade is kept both in the round and on the chef, and the two must agree, because the
    // round's standing is ordered by the chef's LastChallengeGrade.
    EXPECT_EQ(contest->GetChefRoundGrade("t11"), User().Chef->LastChallengeGrade);
}

// The remaining ids are deliberately out of store order. Chef7 leads with 9, and the three tied at
// 5 follow as 0, 3, 11, as the stadiums are stored, not as 11, 3, 0. The other eight chefs also
// hold a 5 but are no longer in the contest, so they stay out.
TEST_F(CookingContest, EqualGradesKeepStoreOrderInTheStanding) {
    auto contest = NewContest();
    contest.ListRemainingParticipants = {"t11", "t3", "t0", "t7"};
    for (const auto& stadium : *stadiums)
        stadium->Chef->LastChallengeGrade = 5;
    (*stadiums)[7]->Chef->LastChallengeGrade = 9;
    std::vector<std::string> names;
    for (const auto& chef : contest.GetListCurrentRoundGrades(*engine.StadiumContainer))
        names.push_back(chef->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Chef7", "Chef0", "Chef3", "Chef11"}));
}

TEST_F(CookingContest, AGradedRoundIsKeptInTheSlotWithItsThemeMealsAndGrades) {
    auto contest = std::make_shared<StadiumChefChallenge>(NewContest());
    engine.StadiumContainer->SaveChefChallenge(contest);
    contest->StartCurrentRound();
    // Theme and grade are copied before the slot switch, to be compared with what is read back.
    // The test itself saves nothing after the pick.
    const auto theme = contest->CurrentRoundIngredientTheme;
    contest->OnMealPickedByCoach(*catalogue, *engine.StadiumContainer,
                                 catalogue->StadiumChefData.ListMeals[1], "t11");
    const int grade = contest->GetChefRoundGrade("t11");

    SwitchTo(test::SLOT_A);
    const auto stored = engine.StadiumContainer->GetChefChallenge();
    ASSERT_TRUE(stored);
    // A different object shows that the contest was read back from the slot and is not the one
    // still held in memory.
    EXPECT_NE(stored, contest);
    EXPECT_TRUE(stored->IsCurrentRoundGraded());
    EXPECT_EQ(stored->CurrentRoundIngredientTheme, theme);
    EXPECT_EQ(stored->GetChefRoundGrade("t11"), grade);
    EXPECT_EQ(stored->GetChefRoundMeal("t11")->Id, "soup");
    // Grading does not advance the round; a contest left at this point resumes in round 0, already
    // graded.
    EXPECT_EQ(stored->CurrentRound, 0);
}

// The seats stay three, and every id must be found in the catalogue again. Which spare judge takes
// the empty seat is left open.
TEST_F(CookingContest, AJudgeTheCatalogueLostIsReplacedByTheCheck) {
    auto contest = NewContest();
    contest.ListJudgesId = {"J1", "gone", "J2"};
    contest.CheckJudgeSanity(*catalogue);
    ASSERT_EQ(contest.ListJudgesId.size(), 3u);
    for (const auto& id : contest.ListJudgesId)
        EXPECT_TRUE(catalogue->StadiumChefData.GetChefById(id)) << id;
}

TEST_F(CookingContest, ShowTextsNameTheCastThemeAndParkWithTheFirstNameTokenFirst) {
    auto& show = catalogue->StadiumChefData;
    show.ShowName = "Grill Masters";
    show.ShowHost = Judge("H", {}, {});
    auto contest = NewContest();
    // The drawn judges and theme are overwritten so the text is predictable; JUDGE1 is the first
    // id in this list, here J2.
    contest.ListJudgesId = {"J2", "J1", "J3"};
    contest.CurrentRoundIngredientTheme = Ingredient::Marshmallow;
    StadiumChef chef;
    chef.FirstName = "Ana";
    chef.Name = "Lopez";
    // The contest's tokens are replaced first, then the show's, then the chef's. FCHEF contains
    // CHEF, so it has to be replaced before it: the other way round, "FCHEF" would turn into
    // "FLopez".
    const std::string text = CookingContestRules::ReplaceChefTokens(
        show.ReplaceShowText(
            contest.ReplaceShowText("JUDGE1, JUDGE2 and HOST judge FCHEF CHEF on MEAL at PARK in SHOW "
                                    "(JUDGESCOUNT judges)",
                                    show, User())),
        chef);
    EXPECT_EQ(text, "Judge J2, Judge J1 and Judge H judge Ana Lopez on Marshmallow at Park 11 in Grill "
                    "Masters (3 judges)");
}

// The roll must be strictly below the probability, so 30 against 30 fails. At 100 the line comes
// even on a roll of 100, which that comparison alone would refuse; at 0 a roll of 1 brings none.
TEST(CookingContestRules, APunchLineNeedsARollBelowItsProbabilityAndACertainOneAlwaysComes) {
    EXPECT_TRUE(CookingContestRules::UsesPunchLine(29, 30));
    EXPECT_FALSE(CookingContestRules::UsesPunchLine(30, 30));
    EXPECT_TRUE(CookingContestRules::UsesPunchLine(99, 100));
    EXPECT_TRUE(CookingContestRules::UsesPunchLine(100, 100));
    EXPECT_FALSE(CookingContestRules::UsesPunchLine(1, 0));
}

// Verdict and face change at different grades: the verdict turns Medium at 5 and High at 8, while
// the face smiles from 4 and shows stars only at 10. A 4 is therefore a bad verdict given with a
// smile.
TEST(CookingContestRules, AnAnnouncedGradeChoosesTheVerdictAndTheJudgesFace) {
    using CookingContestRules::JudgeFace;
    using CookingContestRules::Verdict;
    struct Case {
        int grade;
        Verdict verdict;
        JudgeFace face;
    };
    for (const Case& c :
         {Case{3, Verdict::Bad, JudgeFace::Bad}, Case{4, Verdict::Bad, JudgeFace::Smile},
          Case{5, Verdict::Medium, JudgeFace::Smile}, Case{7, Verdict::Medium, JudgeFace::Smile},
          Case{8, Verdict::High, JudgeFace::Smile}, Case{9, Verdict::High, JudgeFace::Smile},
          Case{10, Verdict::High, JudgeFace::Stars}}) {
        EXPECT_EQ(CookingContestRules::VerdictOf(c.grade), c.verdict) << c.grade;
        EXPECT_EQ(CookingContestRules::FaceOf(c.grade), c.face) << c.grade;
    }
}

TEST(CookingContestRules, TheDataCheckNamesIngredientsInFewerThanThreeMeals) {
    StadiumChefData show;
    show.ListMeals = {Meal("a", {Ingredient::Egg, Ingredient::Ham}),
                      Meal("b", {Ingredient::Egg, Ingredient::Ham}), Meal("c", {Ingredient::Egg})};
    const auto thin = show.CheckIngredientData();
    // Values run from 0 to LAST_INGREDIENT, one more than that number in all. Only Egg reaches
    // three meals, so the rest are reported, including those in no meal; Ham, found in two, is
    // listed once and not once per meal.
    EXPECT_EQ(thin.size(), static_cast<std::size_t>(StadiumFood::LAST_INGREDIENT));
    EXPECT_EQ(std::count(thin.begin(), thin.end(), Ingredient::Egg), 0);
    EXPECT_EQ(std::count(thin.begin(), thin.end(), Ingredient::Ham), 1);
}

} // namespace
} // namespace xb
