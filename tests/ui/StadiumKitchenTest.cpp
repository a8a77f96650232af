// The ballpark's kitchen and monuments in a career, driven as a player would:
// the menu edited and a chef hired from the food screen, the house specialty
// picked for the tourists, a second-season contest round played from the
// season hub to its conclusion, and a monument built from a souvenir and read
// a day later on the game's clock; then the refusals during the user's game
// and a round left after its grading.

#include "model/TimeUtils.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballGame.h"
#include "stadium/SouvenirEngine.h"
#include "stadium/StadiumChefChallenge.h"
#include "stadium/StadiumContainer.h"
#include "stadium/StadiumEngine.h"
#include "state/DataContainer.h"
#include "ui/HubCareer.h"
#include "ui/RecordedSounds.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/ScreenManager.h"
#include "ui/stadium/StadiumChefChallengeScreen.h"
#include "ui/stadium/StadiumChefPortrait.h"
#include "ui/stadium/StadiumChefScreen.h"
#include "ui/stadium/StadiumCreateSouvenirScreen.h"
#include "ui/stadium/StadiumFoodScreen.h"
#include "ui/stadium/StadiumSouvenirDetailsScreen.h"
#include "ui/stadium/StadiumSouvenirsScreen.h"
#include "ui/stadium/StadiumTouristsScreen.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using Step = StadiumChefChallengeScreen::ChallengeStep;

using test::Tr;

// 2027-03-01 10:00 UTC.
constexpr double MORNING = 1803981600000.0;

// Gives each kitchen test a career with a stadium, a clock it can move, recorded sounds and its
// own copy of the stadium catalogue. The engine, the clock, the sound setting and the current game
// are shared by the whole process, so the destructor puts them back.
class StadiumKitchenTest : public ::testing::Test {
protected:
    StadiumKitchenTest() {
        test::SetSoundSetting(true);
        fx = std::make_unique<FxManager>(sounds);
        // The clock reads the member on every call, so a test moves the game's time just by
        // changing now. Advancing the scene runs timers and animations but leaves this time alone.
        TimeUtils::SetClock([this] { return now; });
        auto& engine = StadiumEngine::GetInstance();
        // A copy of the catalogue, judges too, that a test may change.
        packagedData = engine.StadiumData;
        // Copying the catalogue copies only the pointers to the judges.
        stadiumData = std::make_shared<::xb::StadiumData>(*packagedData);
        // Each judge is cloned too, or a grade factor changed by one test would alter the packaged
        // judge and reach the tests after it.
        for (auto& judge : stadiumData->StadiumChefData.ListJudges) judge = std::make_shared<StadiumChef>(*judge);
        engine.StadiumData = stadiumData;
        // Stadiums have to exist before Stadium() is first called, a few lines down, because it
        // dereferences the lookup without a check.
        engine.GenerateStadiumsForTeams(career.season->GetListTeams(), {"Ada Reyes"}, {"{0} Field"});
        // The engine outlives each test, so candidates left by an earlier one are dropped; the
        // first tap on the chef button can then draw new ones.
        engine.listAvailableChefs.clear();
        // Every shop that serves food, so the menu has a choice.
        for (const auto& shop : engine.StadiumData->ListShops)
            if (!shop.ListUnlockedFoods.empty()) Stadium().ListShops.push_back(shop.Id);
        // The shops were added in memory only. Saving makes them part of what a later reload
        // reads.
        engine.StadiumContainer->SaveListStadiums();
    }
    // The clock's function captures this fixture, so it must be removed before the fixture goes.
    // The sound manager is released before the sound setting is switched off, and the packaged
    // catalogue returns to the engine last.
    ~StadiumKitchenTest() override {
        BaseballDataContainer::Instance()->SaveCurrentGame(nullptr);
        TimeUtils::SetClock(nullptr);
        fx.reset();
        test::SetSoundSetting(false);
        StadiumEngine::GetInstance().StadiumData = packagedData;
    }

    ::xb::Stadium& Stadium() {
        // Looked up on each call and not kept, as a restart of the container may replace the
        // stadiums it holds. Tests should not carry this reference across RestartGame.
        return *StadiumEngine::GetInstance().StadiumContainer->GetStadiumByTeamId(career.UserTeam().Id);
    }
    // Returns the stadium as the saver holds it, which proves that a change was stored and not
    // only made in memory. It is null when nothing was saved or the user's team is not in the
    // list.
    std::shared_ptr<::xb::Stadium> SavedStadium() {
        // Saves may still be under way, and reading before they end could give the previous state.
        career.saver->WaitForPendingSaves();
        const auto list =
            career.saver->Load<IStadiumContainer::StadiumList>(StadiumContainer::PREFS_STADIUMS);
        if (list)
            for (const auto& stadium : *list)
                if (stadium && stadium->TeamId == career.UserTeam().Id) return stadium;
        return nullptr;
    }
    // Stores a new game between the season's first two teams as the current one, which is the
    // condition the refusals depend on. The destructor clears it again.
    void StartTheUsersGame() {
        const auto teams = career.season->GetListTeams();
        BaseballDataContainer::Instance()->SaveCurrentGame(
            std::make_shared<BaseballGame>(career.season->GetBaseballTeamById(teams[0]->Id),
                                           career.season->GetBaseballTeamById(teams[1]->Id)));
    }
    template <class ScreenType>
    ScreenType* Open(HubScene& scene, const std::string& route,
                     std::shared_ptr<INavigationArgs> args = nullptr) {
        // Goes straight to the route without the buttons a player would use. The cast gives null
        // when another screen is on top, for instance one that closed itself, so callers assert
        // the result.
        scene.stack.screens->LoadScreen(route, std::move(args), true);
        scene.Advance(400);
        return qobject_cast<ScreenType*>(scene.Top());
    }
    // Taps line `index` of the open picker.
    static void TapPickerLine(HubScene& scene, const char* picker, int index) {
        auto* content = qobject_cast<QQuickItem*>(
            ObjectTreeUtils::FindDeepChild(scene.Find(picker), QStringLiteral("Content")));
        // A failed ASSERT in here leaves only this helper and not the test that called it; the
        // test goes on with the failure recorded.
        ASSERT_TRUE(content);
        const auto rows = content->childItems();
        ASSERT_GT(rows.size(), index);
        test::Scene::Click(rows[index]);
        scene.Advance(300);
    }
    // The wait can be lengthened for steps that need more time before they can be read, such as
    // the grade.
    void Next(HubScene& scene, int ms = 300) {
        scene.Click("NextButton");
        scene.Advance(ms);
    }

    // Only the start of the clip's name is compared, so the part after the prefix may vary. With
    // no clip played yet the answer is false.
    bool LastClipIs(const std::string& prefix) const {
        return !sounds->clips.empty() && sounds->clips.back().starts_with(prefix);
    }
    // The judge of the round's seat `seat`, as the catalogue holds it.
    StadiumChef& Judge(const StadiumChefChallenge& contest, std::size_t seat) {
        // Goes from the seat to the judge's id and from there to the entry in the test's
        // catalogue, so changes made through the returned reference are what the screen sees. A
        // seat out of range or an unknown id throws and fails the test.
        for (const auto& judge : stadiumData->StadiumChefData.ListJudges)
            if (judge->Id == contest.ListJudgesId.at(seat)) return *judge;
        throw std::runtime_error("no such judge");
    }

    // Milliseconds since 1970, as the game's clock counts them: adding 3600000 moves it on by an
    // hour.
    double now = MORNING;
    std::shared_ptr<test::RecordedSounds> sounds = std::make_shared<test::RecordedSounds>();
    std::unique_ptr<FxManager> fx;
    std::shared_ptr<const ::xb::StadiumData> packagedData;
    std::shared_ptr<::xb::StadiumData> stadiumData;
    HubCareer career;
};

// One long visit in which each part uses what the last one left: the chef hired here cooks in the
// contest, and the day count and the stadium carry over. Reordering the parts would break the
// later ones.
TEST_F(StadiumKitchenTest, AManagerRunsTheKitchenPlaysAContestRoundAndBuildsAMonument) {
    HubScene scene(career);
    scene.Settle();

    // The menu: the tapped food is the one added, and saved.
    auto* food = Open<StadiumFoodScreen>(scene, "Stadium/StadiumFoodScreen");
    ASSERT_TRUE(food);
    EXPECT_FALSE(scene.IsShown("FansValueIcon")) << "no mood without a menu";
    scene.Click("AddFoodButton");
    scene.Advance(300);
    ASSERT_GE(food->listCandidateFoods.size(), 3u);
    // The candidates come best first, by stars; equal neighbours are allowed.
    for (std::size_t i = 1; i < food->listCandidateFoods.size(); ++i)
        EXPECT_GE(food->listCandidateFoods[i - 1]->GetStars(true),
                  food->listCandidateFoods[i]->GetStars(true));
    // The id is noted before the tap, because adding a food can change the candidates. The third
    // line is picked and not the first, so a picker that ignored the index would be caught.
    const int picked = food->listCandidateFoods[2]->Id;
    TapPickerLine(scene, "AddFoodItemPicker", 2);
    EXPECT_EQ(Stadium().ListFoodItems, std::vector<std::int32_t>{picked});
    EXPECT_EQ(SavedStadium()->ListFoodItems, std::vector<std::int32_t>{picked});
    EXPECT_TRUE(scene.IsShown("FansValueIcon"));
    scene.Click("AddFoodButton");
    scene.Advance(300);
    TapPickerLine(scene, "AddFoodItemPicker", 0);
    ASSERT_EQ(Stadium().ListFoodItems.size(), 2u);
    scene.ScreenshotsInPlace("stadium_food_menu");

    // A chef: the first click draws the candidates and says so; the dearest comes first.
    // The two menu toasts have gone.
    scene.Advance(7000);
    scene.Click("ChefButton");
    scene.Advance(300);
    EXPECT_EQ(scene.stack.ShownToast(), Tr("chef_recruit_one"));
    ASSERT_EQ(food->listAvailableChefs.size(), 5u);
    const int base = StadiumEngine::GetInstance().StadiumData->StadiumChefData.PriceToRecruit;
    EXPECT_GE(food->listAvailableChefs[0]->GetPrice(base), food->listAvailableChefs[4]->GetPrice(base));
    // The second candidate's pointer is kept so that the page and later the stadium can be shown
    // to hold the very same chef, not a look-alike.
    const auto candidate = food->listAvailableChefs[1];
    TapPickerLine(scene, "AvailableChefsPicker", 1);
    auto* chefPage = qobject_cast<StadiumChefScreen*>(scene.Top());
    ASSERT_TRUE(chefPage);
    EXPECT_EQ(chefPage->chef, candidate);
    EXPECT_TRUE(scene.IsShown("RecruitChefButton"));
    EXPECT_FALSE(scene.IsShown("MenuButton"));
    const int price = candidate->GetPrice(base);
    // Adds the difference, which may be negative, so the team holds exactly the price: with 300
    // points and a price of 1000 it adds 700. This tests the edge where the points only just
    // suffice and none are left.
    career.UserTeam().AddTrainingPoints(price - career.UserTeam().TrainingPoints());
    scene.Click("RecruitChefButton");
    scene.Advance(400);
    EXPECT_EQ(scene.Top(), food);
    EXPECT_EQ(Stadium().Chef, candidate);
    EXPECT_EQ(career.UserTeam().TrainingPoints(), 0) << "exactly the price";
    ASSERT_TRUE(SavedStadium()->Chef);
    // The saved chef is a different object read from the store, so names are compared here and not
    // pointers.
    EXPECT_EQ(SavedStadium()->Chef->Name, candidate->Name);

    // The own chef's page, renamed with markup that does not survive.
    scene.Click("ChefButton");
    scene.Advance(400);
    ASSERT_TRUE(qobject_cast<StadiumChefScreen*>(scene.Top()));
    EXPECT_TRUE(scene.IsShown("MenuButton"));
    EXPECT_FALSE(scene.IsShown("RecruitChefButton"));
    scene.Click("RenameButton");
    scene.Advance(300);
    scene.Find("FirstNameField")->setProperty("text", QStringLiteral(""));
    scene.Click("ValidateRenameButton");
    EXPECT_EQ(Stadium().Chef->FirstName, candidate->FirstName) << "an empty first name changes nothing";
    // Tags and outer spaces are removed on saving: this becomes "Rosa", and the biography below
    // keeps its words and inner spaces but loses the italics.
    scene.Find("FirstNameField")->setProperty("text", QStringLiteral(" <b>Rosa</b> "));
    scene.Find("BioField")->setProperty("text", QStringLiteral("Grew up <i>behind</i> the grill."));
    scene.Click("ValidateRenameButton");
    scene.Advance(300);
    EXPECT_EQ(Stadium().Chef->FirstName, "Rosa");
    EXPECT_EQ(Stadium().Chef->Bio, "Grew up behind the grill.");
    scene.ScreenshotsInPlace("stadium_chef");
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);

    // The tourists' specialty: any food a shop serves, preselected once chosen.
    auto* tourists = Open<StadiumTouristsScreen>(scene, "Stadium/StadiumTouristsScreen");
    ASSERT_TRUE(tourists);
    EXPECT_TRUE(LastClipIs("tourists_sad_")) << "the tourists miss their monuments and events";
    scene.Click("PickSpecialtyButton");
    scene.Advance(300);
    // Noted before the tap, as with the menu, and again not the first line.
    const int specialty = tourists->listCandidateFoods[3]->Id;
    TapPickerLine(scene, "SpecialtyFoodPicker", 3);
    EXPECT_TRUE(LastClipIs("tourists_happy_")) << "a specialty pleases them";
    EXPECT_EQ(Stadium().SpecialtyFoodItem, specialty);
    EXPECT_EQ(SavedStadium()->SpecialtyFoodItem, specialty);
    EXPECT_TRUE(scene.IsShown("SpecialityFoodCell"));
    scene.ScreenshotsInPlace("stadium_tourists");
    // The tourists' page and the food page under it both have to close before the hub is on top.
    for (int screen = 0; screen < 2; ++screen) {
        scene.stack.screens->GoBack(true, nullptr);
        scene.Advance(400);
    }
    ASSERT_EQ(scene.Top(), scene.Hub());

    // The second season: the show opens on day 7 and the hub offers it.
    DataContainer::Instance().GetPlayer()->SeasonsCount = 2;
    // Days are finished one by one until the show opens. The limit of ten keeps a show that never
    // opens from looping for ever; the ASSERT below then reports it.
    for (int day = 0; day < 10 && !Stadium().IsCuisineShowAvailable; ++day)
        scene.FinishDays(1);
    ASSERT_TRUE(Stadium().IsCuisineShowAvailable);
    // Finishing day 7 both opens the show and moves the calendar on, so the current day already
    // reads 8.
    EXPECT_EQ(career.season->CurrentDay, 8) << "opened by the end of day 7";
    // The days were finished from outside the hub, so it is told to refresh before its contest
    // button is looked for.
    scene.Hub()->UpdateUi();
    scene.Advance(100);
    ASSERT_TRUE(scene.IsShown("ChefChallengeButton"));
    scene.Click("ChefChallengeButton");
    scene.Advance(400);
    auto* show = qobject_cast<StadiumChefChallengeScreen*>(scene.Top());
    ASSERT_TRUE(show);
    ASSERT_TRUE(show->chefChallenge);
    EXPECT_EQ(show->chefChallenge->ListParticipantIds.size(), 10u);
    EXPECT_EQ(show->currentStep, Step::Init);
    EXPECT_TRUE(scene.IsShown("InitPage"));
    Next(scene);
    EXPECT_EQ(show->currentStep, Step::ContestIntro);
    // Rounds are counted from 0 inside and from 1 on screen: round 0 reads "1st", and after this
    // round CurrentRound is 1.
    EXPECT_EQ(scene.Text("PageTitle"), Tr("chef_challenge_round", {std::string("1st")}));
    EXPECT_FALSE(scene.IsShown("BackButton")) << "the round is left through its steps";
    Next(scene);
    ASSERT_EQ(show->currentStep, Step::MealSelection);
    ASSERT_FALSE(show->listMeals.empty());
    // Copied, so that it stays valid whatever the screen does with its list. The last meal is used
    // because picking the first could not be told from a default choice.
    const StadiumMeal meal = show->listMeals.back();
    scene.Click(("MealSelectionCell_" + std::to_string(show->listMeals.size() - 1)).c_str());
    scene.Advance(300);
    ASSERT_TRUE(show->selectedMeal);
    EXPECT_EQ(show->selectedMeal->Id, meal.Id) << "the tapped meal is cooked";
    EXPECT_EQ(show->currentStep, Step::MealBaking);
    EXPECT_TRUE(scene.IsShown("MealLearnedLabel"));
    EXPECT_TRUE(Stadium().Chef->KnowsMeal(meal));
    // The list can still be tapped while the meal is in the oven, but the choice is already fixed
    // and graded, so it must not change.
    scene.Click("MealSelectionCell_0");
    EXPECT_EQ(show->selectedMeal->Id, meal.Id) << "a second pick is ignored";
    // Baking ends by itself: no button is pressed, and a little over five seconds of scene time
    // leads to the results.
    scene.Advance(5200);
    EXPECT_EQ(show->currentStep, Step::Results);
    // The first judge loves it and says so in his own words, the second hates it.
    stadiumData->StadiumChefData.PunchLineProbability = 100;
    // The factors are changed only now, after the meal was picked, and still show in the faces
    // below. The extreme values 20 and -20 push the two verdicts to opposite ends, and a
    // probability of 100 makes the judges' own lines certain to appear.
    StadiumChef& fan = Judge(*show->chefChallenge, 0);
    fan.JudgeGradeFactor = 20;
    fan.ShowPositivePunchLine = "I would cross the bay for one more bite.";
    StadiumChef& critic = Judge(*show->chefChallenge, 1);
    critic.JudgeGradeFactor = -20;
    critic.ShowNegativePunchLine = "I have met kinder plates in a school canteen.";
    // The portrait exposes its expression as a plain int, so the enum values are cast for the
    // comparison.
    const auto face = [&] { return scene.Find("ResultsPortrait")->property("expression").toInt(); };
    Next(scene);
    EXPECT_EQ(show->resultsCurrentChef, 0);
    EXPECT_EQ(scene.Text("ResultsText").toStdString(), fan.ShowPositivePunchLine);
    EXPECT_EQ(face(), static_cast<int>(StadiumChefPortrait::FaceExpression::Stars));
    scene.ScreenshotsInPlace("chef_contest_verdict");
    Next(scene);
    EXPECT_EQ(scene.Text("ResultsText").toStdString(), critic.ShowNegativePunchLine);
    EXPECT_EQ(face(), static_cast<int>(StadiumChefPortrait::FaceExpression::Bad));
    Next(scene);
    // The press before this one showed the third judge; this one leaves the verdicts for the grade
    // page. The longer wait lets the page settle before its number is read.
    Next(scene, 2200);
    EXPECT_EQ(show->currentStep, Step::Grade);
    EXPECT_EQ(scene.Text("GradeGrade").toInt(), show->chefChallenge->GetChefRoundGrade(career.UserTeam().Id));
    Next(scene);
    EXPECT_EQ(show->currentStep, Step::Recap);
    // One line break for each of the ten participants checked at the start.
    EXPECT_EQ(scene.Text("RecapText").count('\n'), 10);
    Next(scene);
    EXPECT_EQ(show->currentStep, Step::Conclusion);
    EXPECT_EQ(show->chefChallenge->CurrentRound, 1);
    // Whether the user stays in depends on the grades, so the test accepts both outcomes. It is
    // read now, while the screen is still open. A chef who stays keeps the stored contest; one who
    // is out finds the show finished and the contest gone.
    const bool goesOn = show->chefChallenge->IsRemaining(career.UserTeam().Id);
    Next(scene, 400);
    EXPECT_EQ(scene.Top(), scene.Hub());
    EXPECT_FALSE(Stadium().IsCuisineShowAvailable);
    EXPECT_EQ(Stadium().IsCuisineShowFinished, !goesOn);
    EXPECT_EQ(static_cast<bool>(StadiumEngine::GetInstance().StadiumContainer->GetChefChallenge()), goesOn);

    // A monument of the cup, built at ten and read a day later.
    SouvenirEngine::GetInstance().AddSouvenir(Souvenir::SouvenirType::CUP, career.UserTeam().Id, "");
    const double monumentPrice = StadiumEngine::GetInstance()
                                     .StadiumData->GetSouvenirMetadataByType(Souvenir::SouvenirType::CUP)
                                     ->Price;
    // Exactly the price, so the building must be allowed at the edge and leave nothing in the
    // till.
    Stadium().Money = monumentPrice;
    auto* monuments = Open<StadiumSouvenirsScreen>(scene, "Stadium/StadiumSouvenirs");
    ASSERT_TRUE(monuments);
    EXPECT_FALSE(scene.IsShown("BuildingBottom"));
    scene.Click("AddSouvenirCell_2");
    scene.Advance(400);
    auto* create = qobject_cast<StadiumCreateSouvenirScreen*>(scene.Top());
    ASSERT_TRUE(create);
    // The cup added above is the only souvenir in this career, so a single card is on offer.
    ASSERT_EQ(create->listShown.size(), 1u);
    EXPECT_TRUE(scene.Find("CityPhoto")->property("source").toString().endsWith("honour_cup.png"));
    const auto overlays = qobject_cast<QQuickItem*>(scene.Find("ListOverlayImages"))->childItems();
    ASSERT_FALSE(overlays.isEmpty());
    for (const QQuickItem* overlay : overlays)
        EXPECT_TRUE(overlay->property("source").toString().contains("souvenir_ribbon")) << "tinted by the honour";
    scene.ScreenshotsInPlace("stadium_monument_create");
    // Tapping the souvenir only opens the popup; the monument is built and paid for when that is
    // validated.
    scene.Click("SouvenirCell_0");
    scene.Advance(400);
    EXPECT_TRUE(scene.IsShown("CreatePopup"));
    scene.Click("ValidateButton");
    scene.Advance(400);
    EXPECT_EQ(scene.Top(), monuments);
    // A reference to the container's own list, so the checks on the details page further down read
    // the live entry.
    const auto& built = StadiumEngine::GetInstance().StadiumContainer->GetListSouvenirs();
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(built[0].Section, StadiumSouvenir::SouvenirSection::LeftField);
    EXPECT_DOUBLE_EQ(built[0].EndBuilding, MORNING + TimeUtils::DAY_MS);
    EXPECT_DOUBLE_EQ(Stadium().Money, 0) << "exactly the price builds it";
    EXPECT_TRUE(scene.IsShown("BuildingBottom"));
    EXPECT_FALSE(scene.Find("BuildingTeamLogo")->property("source").toString().isEmpty());
    EXPECT_TRUE(scene.Find("BuildingDecorations")->property("source").toString().contains("souvenir_bunting"));
    // An hour of game time passes, and 24 hours less one leaves 23:00:00 on the label. The scene
    // then runs for a little more than a second so that the page notices the new time.
    now += 3600000.0;
    scene.Advance(1100);
    EXPECT_EQ(scene.Text("BuildingEndTimeLabel"),
              Tr("souvenir_building_end_time", {std::string("23:00:00")}));
    scene.ScreenshotsInPlace("stadium_monuments");
    // One minute before the end the monument is still being built.
    now = MORNING + TimeUtils::DAY_MS - 60000.0;
    scene.Advance(1100);
    EXPECT_TRUE(scene.IsShown("BuildingBottom"));
    // The end itself already counts as finished: the comparison includes the exact moment.
    now = MORNING + TimeUtils::DAY_MS;
    scene.Advance(1100);
    EXPECT_FALSE(scene.IsShown("BuildingBottom")) << "done at ten the next day";
    // The name carries the section and the place in it: section 2, as in the button that added the
    // monument, and its first entry.
    scene.Click("SouvenirCell_2_0");
    scene.Advance(600);
    ASSERT_TRUE(qobject_cast<StadiumSouvenirDetailsScreen*>(scene.Top()));
    EXPECT_EQ(scene.Text("SouvenirText").toStdString(), built[0].Description);
    EXPECT_EQ(scene.Text("SouvenirSectionNumber"), QStringLiteral("1/1"));
    EXPECT_EQ(scene.Text("EntityName").toStdString(), career.UserTeam().getTeamCompleteName(false));
    EXPECT_DOUBLE_EQ(scene.Find("EntityName")->property("opacity").toDouble(), 1) << "faded in";
    EXPECT_EQ(scene.Find("EntityName")->property("color").value<QColor>(),
              ColorUtils::ParseColor(StadiumEngine::GetInstance()
                                         .StadiumData->GetSouvenirMetadataByType(Souvenir::SouvenirType::CUP)
                                         ->Color));
    scene.ScreenshotsInPlace("stadium_monument_details");
}

TEST_F(StadiumKitchenTest, TheMenuAndTheChefAreRefusedDuringTheUsersGame) {
    HubScene scene(career);
    scene.Settle();
    // Makes sure that one food is on the menu, so there is something to remove when the removal is
    // refused.
    Stadium().ListFoodItems = {Stadium().ListFoodItems.empty() ? 1 : Stadium().ListFoodItems[0]};
    StartTheUsersGame();
    const QString refusal = Tr("stadium_error_game_progress", {Stadium().Name});
    auto* food = Open<StadiumFoodScreen>(scene, "Stadium/StadiumFoodScreen");
    ASSERT_TRUE(food);
    const auto menu = Stadium().ListFoodItems;
    for (const char* button : {"AddFoodButton", "ChefButton"}) {
        scene.Click(button);
        scene.Advance(300);
        EXPECT_EQ(scene.stack.ShownToast(), refusal) << button;
    }
    // Called directly, as no dialog is needed to try it: the menu must be the same list
    // afterwards.
    food->OnRemoveTapped(0);
    EXPECT_EQ(Stadium().ListFoodItems, menu);
    // Lets the refusal fade. The next check expects the very same text, and a toast still on
    // screen would satisfy it without any new refusal.
    scene.Advance(2500);

    auto chef = std::make_shared<StadiumChef>();
    chef->Name = "Okoro";
    auto* page =
        Open<StadiumChefScreen>(scene, "Stadium/Chef/StadiumChef", std::make_shared<StadiumChefArgs>(chef));
    ASSERT_TRUE(page);
    // With far more points than needed, the refusal can only come from the game in progress.
    career.UserTeam().AddTrainingPoints(100000);
    scene.Click("RecruitChefButton");
    scene.Advance(300);
    EXPECT_EQ(scene.stack.ShownToast(), refusal);
    EXPECT_FALSE(Stadium().Chef);
    scene.Advance(2500);

    Stadium().Chef = chef;
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);
    // Opened without arguments, the same screen shows the stadium's own chef; with a chef passed
    // in, as above, it shows a candidate. Only the own chef can be let go.
    Open<StadiumChefScreen>(scene, "Stadium/Chef/StadiumChef");
    scene.Click("FireButton");
    scene.Advance(300);
    EXPECT_EQ(scene.stack.ShownToast(), refusal);
    EXPECT_EQ(Stadium().Chef, chef);
}

TEST_F(StadiumKitchenTest, ARoundLeftAfterItsGradingResumesWithItsThemeMealAndGrades) {
    HubScene scene(career);
    scene.Settle();
    auto chef = std::make_shared<StadiumChef>();
    chef->Name = "Okoro";
    Stadium().Chef = chef;
    // The show is opened by hand, which spares this test the days up to its opening.
    Stadium().IsCuisineShowAvailable = true;
    auto* show = Open<StadiumChefChallengeScreen>(scene, "Stadium/Chef/StadiumChefChallenge");
    ASSERT_TRUE(show);
    Next(scene);
    Next(scene);
    ASSERT_FALSE(show->listMeals.empty());
    scene.Click("MealSelectionCell_0");
    scene.Advance(300);
    // The round is graded as soon as the meal is picked, even before baking ends. Theme, grade and
    // meal are copied now, since the restart below replaces the stored contest and the screen is
    // about to close.
    const auto stored = StadiumEngine::GetInstance().StadiumContainer->GetChefChallenge();
    const auto theme = stored->CurrentRoundIngredientTheme;
    const int grade = stored->GetChefRoundGrade(career.UserTeam().Id);
    const std::string meal = show->selectedMeal->Id;
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);

    // The slot read afresh, as after a restart.
    StadiumEngine::GetInstance().StadiumContainer->RestartGame();
    auto* again = Open<StadiumChefChallengeScreen>(scene, "Stadium/Chef/StadiumChefChallenge");
    ASSERT_TRUE(again);
    // The screen goes straight to the results, past the introduction and the choice of a meal,
    // because the stored round is already graded.
    EXPECT_EQ(again->currentStep, Step::Results);
    ASSERT_TRUE(again->selectedMeal);
    EXPECT_EQ(again->selectedMeal->Id, meal);
    EXPECT_EQ(again->chefChallenge->CurrentRoundIngredientTheme, theme);
    // The same grade as before: leaving and returning must not cook or judge the meal a second
    // time.
    EXPECT_EQ(again->chefChallenge->GetChefRoundGrade(career.UserTeam().Id), grade);
}

TEST_F(StadiumKitchenTest, TouristsSpeakOfTheFirstUnmetNeedAndTheGuestHintFollowsThePark) {
    HubScene scene(career);
    scene.Settle();
    const auto* meta = StadiumEngine::GetInstance().StadiumData->GetPopulationMetaById(0);
    ASSERT_TRUE(meta);
    auto* tourists = Open<StadiumTouristsScreen>(scene, "Stadium/StadiumTouristsScreen");
    ASSERT_TRUE(tourists);
    // The address of the list is compared, not the message shown, so the test does not depend on
    // which line of the list is spoken.
    EXPECT_EQ(tourists->feedbackList, &meta->ListMessagesMissingChef)
        << "no chef comes first, whatever the needs";
    EXPECT_EQ(scene.Text("GuestHint"), Tr("stadium_tourists_guest_hint_size", {Stadium().Name}));

    // With a chef in place the next need in line is food, and the menu is still empty. Size 1
    // removes the hint about the park's size, and a day past the second guest date leads to the
    // closed hint.
    Stadium().Chef = std::make_shared<StadiumChef>();
    Stadium().Size = 1;
    career.season->CurrentDay = StadiumEngine::GetInstance().StadiumData->seasonDay2ForSpecialGuest + 1;
    // The stadium and the calendar were changed behind the screen's back, so it has to be told to
    // work out its messages again.
    tourists->UpdateUi(false);
    EXPECT_EQ(tourists->feedbackList, &meta->ListMessagesFoodMissing)
        << "an empty menu is the first unmet need";
    EXPECT_EQ(scene.Text("GuestHint"), Tr("stadium_tourists_guest_hint_closed"));
}

TEST_F(StadiumKitchenTest, TheFifthRoundIsTheGrandFinal) {
    HubScene scene(career);
    scene.Settle();
    Stadium().Chef = std::make_shared<StadiumChef>();
    auto& store = *StadiumEngine::GetInstance().StadiumContainer;
    auto contest = std::make_shared<StadiumChefChallenge>(
        StadiumEngine::GetInstance().StadiumData->StadiumChefData, store, Stadium());
    // Rounds count from 0, so 4 is the fifth. Saving the contest first makes the screen take up
    // this one rather than begin with round 0.
    contest->CurrentRound = 4;
    store.SaveChefChallenge(contest);
    auto* show = Open<StadiumChefChallengeScreen>(scene, "Stadium/Chef/StadiumChefChallenge");
    ASSERT_TRUE(show);
    EXPECT_EQ(scene.Text("InitText").toStdString().empty(), false);
    Next(scene);
    EXPECT_EQ(scene.Text("PageTitle"), Tr("chef_challenge_round_grand_final"));
}

TEST_F(StadiumKitchenTest, TheOwnChefIsLetGoAfterTheConfirmation) {
    HubScene scene(career);
    scene.Settle();
    auto chef = std::make_shared<StadiumChef>();
    chef->Name = "Okoro";
    chef->BrilmontChefTitles = 2;
    Stadium().Chef = chef;
    Open<StadiumChefScreen>(scene, "Stadium/Chef/StadiumChef");
    EXPECT_EQ(scene.Text("BrilmontChefTitles"), Tr("chef_show_won", {2}));
    scene.Click("FireButton");
    scene.Advance(400);
    // Cancelling must leave the same chef in place; only the second attempt is confirmed.
    scene.Click("CancelButton");
    scene.Advance(400);
    EXPECT_EQ(Stadium().Chef, chef);
    scene.Click("FireButton");
    scene.Advance(400);
    scene.Click("ConfirmButton");
    scene.Advance(400);
    EXPECT_FALSE(Stadium().Chef);
    EXPECT_FALSE(SavedStadium()->Chef);
    // The page of a chef who is gone has nothing left to show, so it closes and the hub is on top
    // again.
    EXPECT_EQ(scene.Top(), scene.Hub());
}

TEST_F(StadiumKitchenTest, AMonumentsNeighboursWrapAroundItsSectionAndADeletionIsSaved) {
    HubScene scene(career);
    scene.Settle();
    auto& store = *StadiumEngine::GetInstance().StadiumContainer;
    // All three go into one section, since the arrows and the numbering work within a section.
    for (const char* name : {"First", "Second", "Third"})
        store.GetListSouvenirs().emplace_back(
            StadiumSouvenir::SouvenirSection::Outdoor, Souvenir::SouvenirType::HOF,
            StadiumSouvenir::SouvenirMonumentType::Plaque, "", name, "Text", 1);
    store.SaveListSouvenirs();
    // Ids are copied because the deletion changes the list, after which positions and references
    // into it may no longer hold.
    const auto first = store.GetListSouvenirs()[0].Id;
    const auto last = store.GetListSouvenirs()[2].Id;
    auto* details = Open<StadiumSouvenirDetailsScreen>(scene, "Stadium/StadiumSouvenirDetails",
                                                       std::make_shared<SouvenirDetailsArgs>(first));
    ASSERT_TRUE(details);
    EXPECT_EQ(scene.Text("SouvenirSectionNumber"), QStringLiteral("1/3"));
    scene.Click("PreviousButton");
    scene.Advance(400);
    // The top screen is read afresh after the step to the neighbour, rather than assuming that the
    // first screen object is still the one on show.
    auto* previous = qobject_cast<StadiumSouvenirDetailsScreen*>(scene.Top());
    ASSERT_TRUE(previous);
    EXPECT_EQ(previous->souvenirId, last) << "before the first comes the last";
    EXPECT_EQ(scene.Text("SouvenirSectionNumber"), QStringLiteral("3/3"));
    scene.Click("DeleteButton");
    scene.Advance(400);
    scene.Click("ConfirmButton");
    scene.Advance(400);
    // The deletion is checked twice: in memory here and then in the saved list, where two of the
    // three remain.
    EXPECT_EQ(StadiumEngine::GetInstance().GetSouvenirById(last), nullptr);
    career.saver->WaitForPendingSaves();
    const auto saved =
        career.saver->Load<IStadiumContainer::SouvenirList>(StadiumContainer::PREFS_STADIUM_SOUVENIRS);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->size(), 2u);
}

TEST_F(StadiumKitchenTest, WithoutSouvenirsTheCreationShowsTheEmptyCardAndOnlyTheAllYearsFilter) {
    HubScene scene(career);
    scene.Settle();
    // Nothing here creates a souvenir, and the empty card is only meaningful if none is left over,
    // so this is asserted first.
    ASSERT_TRUE(SouvenirEngine::GetInstance().GetListSouvenirs().empty());
    ASSERT_TRUE(Open<StadiumCreateSouvenirScreen>(scene, "Stadium/StadiumCreateSouvenir",
                                                  std::make_shared<SouvenirCreateArgs>(
                                                      StadiumSouvenir::SouvenirSection::RightField)));
    EXPECT_TRUE(scene.IsShown("EmptySouvenirCard"));
    scene.Click("FiltersButton");
    scene.Advance(300);
    auto* content = qobject_cast<QQuickItem*>(
        ObjectTreeUtils::FindDeepChild(scene.Find("FiltersPopup"), QStringLiteral("Content")));
    ASSERT_TRUE(content);
    // Each row of the popup is one filter; with no souvenir there is no year to offer, so only the
    // one for all years remains.
    EXPECT_EQ(content->childItems().size(), 1);
}

TEST_F(StadiumKitchenTest, MoodsFollowTheFoodPoints) {
    struct Case {
        int points;
        int mood;
    };
    // The cases sit on both sides of each step: up to 1 point gives mood 0, 2 to 8 give 1, 9 to 15
    // give 2, and 16 gives 3. Moving a limit by one point breaks a case.
    for (const Case& c : {Case{1, 0}, Case{2, 1}, Case{8, 1}, Case{9, 2}, Case{15, 2}, Case{16, 3}})
        EXPECT_EQ(StadiumFoodScreen::GetMoodIndexFromPoints(c.points), c.mood) << c.points;
}

TEST_F(StadiumKitchenTest, ADetailsScreenOfAMonumentThatIsGoneClosesItself) {
    HubScene scene(career);
    scene.Settle();
    // The screen is asked for an id that no monument has. The stack must end as high as it began,
    // so the screen has removed itself and not just shown an empty page.
    const auto before = scene.stack.StackSize();
    Open<StadiumSouvenirDetailsScreen>(scene, "Stadium/StadiumSouvenirDetails",
                                       std::make_shared<SouvenirDetailsArgs>("gone"));
    // Open already waited for the arrival; this second wait leaves time for the screen to close.
    scene.Advance(400);
    EXPECT_EQ(scene.stack.StackSize(), before);
}

} // namespace
} // namespace xb
