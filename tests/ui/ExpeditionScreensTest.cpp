// The expedition screens in a new career, driven as a player would: an
// expedition planned on the Medium budget, home games played from the season
// hub up to its first story, the story answered, an archaeologist hired and
// another put in his place, the leader renamed, the crew back home with its
// piece put on display, then another crew lost to the farewell popup.

#include "model/RandomExtension.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "stadium/ExpeditionEngine.h"
#include "stadium/StadiumEngine.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/expedition/ExpeditionAvailableCrewScreen.h"
#include "ui/expedition/ExpeditionAvailableExpeditionsScreen.h"
#include "ui/expedition/ExpeditionCrewScreen.h"
#include "ui/expedition/ExpeditionMainScreen.h"
#include "ui/expedition/ExpeditionStoryScreen.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/ScreenManager.h"
#include "ui/stadium/StadiumMainScreen.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

using test::Tr;

// One engine serves the whole test program, so whatever a test leaves in it would still be there
// for the next. The fixture below therefore resets it both before and after a test.
ExpeditionEngine& Engine() {
    return ExpeditionEngine::GetInstance();
}

// GoogleTest builds a new fixture object for each test, so each one gets its own career while the
// engines stay shared. The helpers take the scene as a parameter because the tests create it
// themselves, after this constructor has prepared the career.
class ExpeditionScreensTest : public ::testing::Test {
protected:
    // The career member is complete by the time this body runs, so its season and team can be used
    // here. Stadiums are generated before a test can open the ballpark, and 20000 training points
    // are meant to cover budgets and hires; tests about refusals set their own balance.
    ExpeditionScreensTest() {
        StadiumEngine::GetInstance().GenerateStadiumsForTeams(career.season->GetListTeams(), {"Ada Reyes"},
                                                              {"{0} Field"});
        career.UserTeam().SetTrainingPoints(20000);
        // Each career is a new slot: nothing of the last one's crew is kept.
        Engine().RestartGame();
    }
    // A destructor body runs before the members are destroyed, so the container's current game is
    // set to null and the engine restarted while the career still exists.
    ~ExpeditionScreensTest() override {
        BaseballDataContainer::Instance()->SaveCurrentGame(nullptr);
        Engine().RestartGame();
    }

    // Goes straight to a route without the taps a player would need, then lets 400 ms pass so that
    // the new screen is on top before the caller looks for it. The arguments are moved into the
    // load, and most routes here need none.
    void Open(HubScene& scene, const std::string& route, std::shared_ptr<INavigationArgs> args = nullptr) {
        scene.stack.screens->LoadScreen(route, std::move(args), false);
        scene.Advance(400);
    }
    // A popup of the layout is up when its fading group shows.
    static bool PopupShown(HubScene& scene, const char* popup) {
        // A missing popup and a missing group both give false instead of a null access, so false
        // does not tell "hidden" from "not in the layout". The tests rely on the true answer.
        auto* root = qobject_cast<QQuickItem*>(scene.Find(popup));
        auto* group = root ? qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(root, QStringLiteral("FadeGroup")))
                           : nullptr;
        return group && group->isVisible();
    }
    // The rows are the children of the picker's content in their order, so an option constant
    // serves directly as an index. A failed ASSERT returns from this helper alone and the calling
    // test carries on, which is why callers check the outcome afterwards.
    static void TapPickerRow(GenericStringPickerPopup* picker, int index) {
        ASSERT_TRUE(picker && picker->Content);
        const auto rows = picker->Content->childItems();
        ASSERT_GT(rows.size(), index);
        test::Scene::Click(rows[index]);
    }
    // Answers the pending story with its first choice, on its screen.
    void AnswerOnTheStoryScreen(HubScene& scene) {
        // Needs an expedition whose story is already pending. Otherwise there is no first choice
        // to tap.
        Open(scene, ExpeditionEngine::STORY_ROUTE);
        ASSERT_TRUE(qobject_cast<ExpeditionStoryScreen*>(scene.Top()));
        scene.Click("ChoiceButton_0");
        scene.Advance(300);
        EXPECT_FALSE(scene.Find("ChoiceButton_0")) << "a story is answered once";
        EXPECT_TRUE(scene.IsShown("ContinueButton"));
        scene.Click("ContinueButton");
        scene.Advance(400);
    }
    // The cell and the candidate must describe the same person: the cell decides who is hired,
    // while the candidate supplies the name and price expected in the question. The hiring screen
    // has to be on top already, both for a new hire and for a replacement.
    void Hire(HubScene& scene, const char* cell, const ExpeditionArcheologist& candidate) {
        auto* hiring = qobject_cast<ExpeditionAvailableCrewScreen*>(scene.Top());
        ASSERT_TRUE(hiring);
        scene.Click(cell);
        scene.Advance(400);
        ASSERT_TRUE(hiring->HireConfirmPopup);
        // Comparing the whole sentence ties the tapped cell to the candidate, so a list in another
        // order fails here, before anyone is hired.
        EXPECT_EQ(hiring->ConfirmPopupLayout->property("hint").toString(),
                  Tr("draft_scouts_confirm_hint", {candidate.GetCompleteName(), candidate.GetHirePrice()}));
        // The answer goes to the popup object itself, so this step does not depend on where the
        // confirm button lies in the layout.
        hiring->HireConfirmPopup->OnConfirmClick();
        scene.Advance(400);
    }

    HubCareer career;
};

// One continuous journey: each stage starts from the crew, points and screens the stage before it
// left behind, so stages cannot be reordered or dropped on their own.
TEST_F(ExpeditionScreensTest, AManagerRunsAnExpeditionFromItsOfferToItsPiece) {
    // The data is dereferenced many times below, so a null pointer has to stop the test here.
    ASSERT_TRUE(Engine().ExpeditionsData) << "start-up hands the shipped catalogue over";
    HubScene scene(career);
    scene.Settle();
    EXPECT_FALSE(scene.IsShown("ExpeditionButton")) << "no expedition waits for the user";

    // Before the first expedition the ballpark is the way in.
    scene.Click("StadiumButton");
    scene.Advance(400);
    QObject* ballpark = scene.Find("ScrollContent");
    ASSERT_TRUE(ballpark);
    // Scrolls to the very end of the page. With a content height of 1500 in a view of 900,
    // contentY becomes 600, which brings the last entries into view for the picture and the tap.
    ballpark->setProperty("contentY", ballpark->property("contentHeight").toDouble() -
                                          ballpark->property("height").toDouble());
    scene.ScreenshotsInPlace("stadium_hub_expeditions");
    scene.Click("ExpeditionsButton");
    scene.Advance(400);
    ASSERT_TRUE(qobject_cast<ExpeditionMainScreen*>(scene.Top()));
    EXPECT_EQ(scene.Text("ExpeditionStatus"), Tr("expeditions_none_hint"));
    EXPECT_EQ(scene.Text("StoryButton"), Tr("expeditions_start"));
    EXPECT_TRUE(scene.IsShown("ArtefactsEmptyView"));

    // The offers and the Medium budget.
    scene.Click("StoryButton");
    scene.Advance(400);
    auto* offers = qobject_cast<ExpeditionAvailableExpeditionsScreen*>(scene.Top());
    ASSERT_TRUE(offers);
    // A plain auto makes this a list of the test's own, so listed[0] can still be used for the
    // doomed expeditions at the end, whatever the engine offers by then.
    const auto listed = Engine().GetAvailableListExpeditions(false);
    ASSERT_EQ(listed.size(), static_cast<std::size_t>(Engine().ExpeditionsData->AvailableExpeditions));
    ASSERT_TRUE(scene.Find("ExpeditionCell_2"));
    scene.ScreenshotsInPlace("expedition_offers");
    scene.Click("ExpeditionCell_0");
    scene.Advance(400);
    // Opening the details selects option 1, the Medium budget, without a tap. The morale label is
    // therefore checked against that budget first.
    EXPECT_EQ(offers->detailsSelectedOption, 1);
    const int medium = Engine().GetMoraleForExpedition(listed[0], Expedition::BudgetLevel::Medium);
    EXPECT_EQ(scene.Text("DetailsMoraleLabel"), QString::number(medium) + "%");
    scene.Click("DetailsOptionCell2");
    // The High figure is derived from the Medium one by exchanging the bonuses. If Medium gives 60
    // with a bonus of 10 and High has a bonus of 20, the label must read 60 - 10 + 20 = 70%.
    EXPECT_EQ(scene.Text("DetailsMoraleLabel"),
              QString::number(medium - Engine().ExpeditionsData->ExpeditionMediumBudgetMoraleBonus +
                              Engine().ExpeditionsData->ExpeditionHighBudgetMoraleBonus) + "%");
    // Back to Medium before validating: the price and the starting morale checked below are those
    // of option 1, not of the High budget just looked at.
    scene.Click("DetailsOptionCell1");
    scene.ScreenshotsInPlace("expedition_offer_details");
    // Read just before the tap, so the difference afterwards is the price of the budget and
    // nothing else.
    const int points = career.UserTeam().TrainingPoints();
    scene.Click("ValidateExpeditionButton");
    scene.Advance(400);
    EXPECT_EQ(career.UserTeam().TrainingPoints(), points - Engine().ExpeditionsData->ExpeditionMediumBudgetPrice);
    auto expedition = Engine().GetCurrentExpedition();
    ASSERT_TRUE(expedition);
    EXPECT_EQ(expedition->Name, listed[0].Name);
    EXPECT_EQ(expedition->CurrentMorale, medium);
    ASSERT_TRUE(qobject_cast<ExpeditionMainScreen*>(scene.Top()));
    EXPECT_EQ(scene.Text("ExpeditionStatus"), Tr("expeditions_in_progress"));
    // While the crew is under way and no story waits, the main screen has nothing to start or
    // answer, so the button is gone.
    EXPECT_FALSE(scene.IsShown("StoryButton"));
    scene.Click("BackButton");
    scene.Advance(400);
    ASSERT_TRUE(qobject_cast<StadiumMainScreen*>(scene.Top()));
    scene.Click("BackButton");
    scene.Advance(3600);

    // Home games from the season hub until the crew calls.
    for (int day = 0; day < 80 && !Engine().GetCurrentExpedition()->HasChoiceToMake(); ++day)
        scene.FinishDays(1);
    // The day loop ends either at a pending choice or after 80 days, a cap that keeps a story that
    // never comes from hanging the test. The check that follows tells the two endings apart.
    expedition = Engine().GetCurrentExpedition();
    ASSERT_TRUE(expedition->HasChoiceToMake());
    // The hub is redrawn explicitly so that its shortcut reflects the choice now waiting.
    scene.Hub()->UpdateUi();
    scene.Settle();
    ASSERT_TRUE(scene.IsShown("ExpeditionButton"));
    scene.Click("ExpeditionButton");
    scene.Advance(400);
    ASSERT_TRUE(qobject_cast<ExpeditionStoryScreen*>(scene.Top()));
    EXPECT_FALSE(scene.Text("StoryTitle").isEmpty());
    // The upper-case word CHARACTER must not be left in the text the player reads.
    EXPECT_FALSE(scene.Text("StoryText").contains("CHARACTER"));
    EXPECT_EQ(scene.Text("MoraleLabel"), QString::number(expedition->CurrentMorale) + "%");
    scene.ScreenshotsInPlace("expedition_story");
    scene.Click("ChoiceButton_0");
    scene.Advance(300);
    // The first answer moves the index from step 0 to step 1, and the story stops being pending at
    // once, before Continue is tapped.
    EXPECT_EQ(expedition->NextStepIndex, 1);
    EXPECT_FALSE(expedition->HasChoiceToMake());
    EXPECT_FALSE(scene.Find("ChoiceButton_0"));
    scene.Click("ContinueButton");
    scene.Advance(400);
    // Continue leads back to the screen the story was opened from, here the hub.
    ASSERT_TRUE(scene.Hub());

    // A hire, then another archaeologist in his place, and the leader renamed.
    Open(scene, ExpeditionMainScreen::CREW_ROUTE);
    ASSERT_TRUE(qobject_cast<ExpeditionCrewScreen*>(scene.Top()));
    // Cell 0 is the leader, who is there from the start. Hired archaeologists follow from cell 1,
    // so a missing cell 1 means nobody has been hired yet.
    EXPECT_TRUE(scene.Find("ArcheologistCell_0"));
    EXPECT_FALSE(scene.Find("ArcheologistCell_1"));
    scene.Click("HireButton");
    scene.Advance(400);
    // Taken once before any hire and kept, because the two people expected below are the first two
    // of this original list. Two are needed: one to hire and one to replace him.
    const auto candidates = Engine().GetListAvailableArcheologists(false);
    ASSERT_GE(candidates.size(), 2u);
    Hire(scene, "CandidateCell_0", candidates[0]);
    EXPECT_EQ(scene.stack.ShownToast(), Tr("draft_scouts_confirm_success", {candidates[0].GetCompleteName()}));
    auto* crewScreen = qobject_cast<ExpeditionCrewScreen*>(scene.Top());
    ASSERT_TRUE(crewScreen) << "the hire goes back to the crew";
    ASSERT_TRUE(scene.Find("ArcheologistCell_1"));
    scene.Click("ArcheologistCell_1");
    scene.Advance(400);
    TapPickerRow(crewScreen->ArcheologistOptionsPicker, ExpeditionCrewScreen::OPTION_REPLACE);
    scene.Advance(400);
    // The cell is 0 again although the person is candidates[1]: the first candidate has been hired
    // and no longer heads the list, so the second has moved up into his place.
    Hire(scene, "CandidateCell_0", candidates[1]);
    // The same screen object must be on top again. The pointer taken after the first hire is used
    // for the picker further down.
    ASSERT_EQ(scene.Top(), crewScreen);
    // This list holds the hired people without the leader, so a replacement keeps its size at 1
    // while the crew screen still shows two cells.
    const auto& hired = Engine().GetExpeditionCrew().ListArcheologists;
    ASSERT_EQ(hired.size(), 1u);
    EXPECT_EQ(hired[0].Id, candidates[1].Id) << "the replaced archaeologist is gone";
    scene.ScreenshotsInPlace("expedition_crew");
    scene.Click("ArcheologistCell_0");
    scene.Advance(400);
    TapPickerRow(crewScreen->ArcheologistOptionsPicker, ExpeditionCrewScreen::OPTION_EDIT);
    scene.Advance(400);
    scene.Advance(3600);
    // Three characters are typed, but the spaces around the name do not count, and the single
    // letter left is refused.
    scene.Find("FirstNameField")->setProperty("text", QStringLiteral(" M "));
    scene.Click("EditValidateButton");
    EXPECT_EQ(scene.stack.ShownToast(), Tr("player_rename_invalid"));
    scene.Advance(3600);
    // Both the outer spaces and the markup must be gone from the stored name: "  <b>Mara</b> "
    // becomes "Mara".
    scene.Find("FirstNameField")->setProperty("text", QStringLiteral("  <b>Mara</b> "));
    scene.Click("EditValidateButton");
    scene.Advance(400);
    // The leader comes first in the crew's full list, matching cell 0 on the screen.
    EXPECT_EQ(Engine().GetListCrewArcheologists().front().FirstName, "Mara");
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);

    // The remaining stories and the road home.
    while (!expedition->IsFinished()) {
        // A pending story has to be answered before the trip can go on. When none is pending, the
        // loop passes time instead, so each turn moves the expedition forward one way or the
        // other.
        if (expedition->IsStoryPending()) {
            // Morale is filled up before each answer so that losses from several stories cannot
            // add up and end this trip, which has to come home.
            expedition->CurrentMorale = Expedition::MAX_MORALE;
            AnswerOnTheStoryScreen(scene);
        } else {
            // Tells the engine directly that a game has ended, which brings the next step closer
            // without playing one.
            Engine().OnGameEnd();
        }
    }
    // Copied out now because claiming the reward leaves the engine without a current expedition.
    const std::string piece = expedition->ArtefactRewardId;
    Open(scene, ExpeditionEngine::MAIN_ROUTE);
    // A finished trip is announced like a pending choice, and the tap that follows collects its
    // reward instead of opening a story.
    EXPECT_EQ(scene.Text("StoryButton"), Tr("expeditions_choice_available"));
    scene.Click("StoryButton");
    scene.Advance(400);
    const auto* artefact = Engine().ExpeditionsData->GetArtefactById(piece);
    ASSERT_TRUE(artefact);
    EXPECT_TRUE(PopupShown(scene, "RewardPopup"));
    EXPECT_EQ(scene.Find("RewardArtefactCell")->property("artefactName").toString().toStdString(), artefact->Name);
    // Comparing the whole list also proves that the piece was added once and that nothing else
    // came with it.
    EXPECT_EQ(Engine().GetExpeditionCrew().ListArtefactIds, std::vector<std::string>{piece});
    EXPECT_EQ(Engine().GetExpeditionCrew().ExpeditionsFinished, 1);
    EXPECT_EQ(Engine().GetCurrentExpedition(), nullptr);
    EXPECT_EQ(scene.Text("StoryButton"), Tr("expeditions_start"));
    scene.Click("RewardCloseButton");
    scene.Advance(400);

    // The piece goes on display.
    scene.Click("ArtefactsSectionButton");
    // The section button switches between the pieces on display and all pieces. After this first
    // tap the title counts one owned piece out of the full catalogue; the later tap goes back to
    // the display, where the limit is the number of places.
    EXPECT_EQ(scene.Text("ArtefactsSectionTitle"),
              Tr("expeditions_all_artefacts", {1, static_cast<int>(Engine().ExpeditionsData->ListArtefacts.size())}));
    auto* hub = qobject_cast<ExpeditionMainScreen*>(scene.Top());
    ASSERT_TRUE(hub);
    scene.Click("ArtefactCell_0");
    scene.Advance(400);
    TapPickerRow(hub->ArtefactOptionPicker, 0);
    scene.Advance(400);
    EXPECT_TRUE(Engine().GetExpeditionCrew().IsExposed(piece));
    scene.Click("ArtefactsSectionButton");
    EXPECT_EQ(scene.Text("ArtefactsSectionTitle"),
              Tr("expeditions_exposed_artefacts", {1, Engine().ExpeditionsData->MaxExposedArtefacts}));
    EXPECT_TRUE(scene.Find("ArtefactCell_0"));
    EXPECT_FALSE(scene.IsShown("ArtefactsEmptyView"));
    EXPECT_EQ(scene.Text("MuseumAttractivenessLabel"), Tr("expeditions_museum_value", {artefact->GetMuseumValue(), 5}));
    scene.ScreenshotsInPlace("expedition_museum");

    // Another crew, lost on the way.
    RandomExtension::Seed(7);
    // The first choice does not lose the crew for certain, so trips are started until one is lost.
    // The seed set above makes the number of tries repeatable, and the cap of 40 ends the loop if
    // none is.
    bool lost = false;
    for (int attempt = 0; attempt < 40 && !lost; ++attempt) {
        Engine().StartExpedition(listed[0], Expedition::BudgetLevel::Low);
        auto doomed = Engine().GetCurrentExpedition();
        // Zero days make the story pending immediately, and a morale of 1 means that the smallest
        // loss brings it to 0, where a crew is lost.
        doomed->DaysUntilNextStep = 0;
        doomed->CurrentMorale = 1;
        Open(scene, ExpeditionEngine::STORY_ROUTE);
        scene.Click("ChoiceButton_0");
        scene.Advance(300);
        // Asked before Continue is tapped, since that tap closes the lost expedition and the
        // engine then has no current one. The flag also stops the loop with the farewell still on
        // screen.
        lost = doomed->IsDead();
        scene.Click("ContinueButton");
        scene.Advance(400);
    }
    ASSERT_TRUE(lost);
    // For a lost crew, Continue does not leave the story screen: the farewell opens on top of it,
    // and closing the popup is what leads back.
    ASSERT_TRUE(qobject_cast<ExpeditionStoryScreen*>(scene.Top()));
    EXPECT_TRUE(PopupShown(scene, "DeathPopup"));
    EXPECT_FALSE(scene.Find("DeathPopup")->property("hint").toString().isEmpty());
    EXPECT_EQ(Engine().GetCurrentExpedition(), nullptr);
    // Exactly one failure is counted, so the attempts that survived must not have been booked as
    // lost.
    EXPECT_EQ(Engine().GetExpeditionCrew().ExpeditionsFailed, 1);
    scene.ScreenshotsInPlace("expedition_lost");
    scene.Click("DeathCloseButton");
    scene.Advance(400);
    // The main screen opened before the museum part was never closed, so the very same object
    // comes back to the top.
    ASSERT_EQ(scene.Top(), hub);
    EXPECT_EQ(scene.Text("StoryButton"), Tr("expeditions_start"));
}

TEST_F(ExpeditionScreensTest, ACrewLostBeforeLeavingTheStoryGetsItsFarewellOnReturn) {
    HubScene scene(career);
    scene.Settle();
    Engine().StartExpedition(Engine().GetAvailableListExpeditions(false)[0], Expedition::BudgetLevel::Low);
    auto expedition = Engine().GetCurrentExpedition();
    // Both values matter: zero days leave a story pending, which brings up the hub's shortcut, and
    // zero morale marks the crew as lost before the story opens.
    expedition->DaysUntilNextStep = 0;
    expedition->CurrentMorale = 0;
    // The fields were changed directly on the object, so the engine is told to save that state
    // before the hub is redrawn.
    Engine().SaveCurrentExpedition();
    scene.Hub()->UpdateUi();
    scene.Settle();
    ASSERT_TRUE(scene.IsShown("ExpeditionButton"));
    scene.Click("ExpeditionButton");
    scene.Advance(400);
    ASSERT_TRUE(qobject_cast<ExpeditionStoryScreen*>(scene.Top()));
    EXPECT_FALSE(scene.Find("ChoiceButton_0")) << "a lost crew takes no answer";
    EXPECT_TRUE(PopupShown(scene, "DeathPopup"));
    // The expedition is already closed and counted while the popup is still open, so dismissing
    // the farewell does no more bookkeeping.
    EXPECT_EQ(Engine().GetCurrentExpedition(), nullptr);
    EXPECT_EQ(Engine().GetExpeditionCrew().ExpeditionsFailed, 1);
    scene.Click("DeathCloseButton");
    scene.Advance(400);
    // The hub is checked for null first, so two null pointers cannot pass as the same screen.
    EXPECT_TRUE(scene.Hub() && scene.Top() == scene.Hub());
}

TEST_F(ExpeditionScreensTest, HiringRefusalsChangeNothing) {
    HubScene scene(career);
    scene.Settle();
    // Replaces the 20000 points of the fixture, leaving nothing to pay a candidate with.
    career.UserTeam().SetTrainingPoints(0);
    Open(scene, ExpeditionMainScreen::CREW_ROUTE);
    scene.Click("HireButton");
    scene.Advance(400);
    const auto candidates = Engine().GetListAvailableArcheologists(false);
    ASSERT_FALSE(candidates.empty());
    scene.Click("CandidateCell_0");
    // The toast is read right after the tap, with no time passed: the refusal comes at once and
    // not after a question.
    EXPECT_EQ(scene.stack.ShownToast(), Tr("draft_scouts_confirm_error", {candidates[0].GetCompleteName()}));
    EXPECT_TRUE(Engine().GetExpeditionCrew().ListArcheologists.empty());
    scene.Advance(3600);

    // The leader's replacement lists only the heroes the museum has unlocked: none yet.
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);
    // The arguments carry the id of the person to be replaced. With the leader's id the screen
    // looks for a new leader and not for a hired archaeologist.
    Open(scene, ExpeditionCrewScreen::HIRE_ROUTE,
         std::make_shared<NpcNavigationArgs>(Engine().GetExpeditionCrew().MainArcheologistId));
    // Read before time advances, because the empty screen closes itself and the crew screen is on
    // top 400 ms later.
    EXPECT_EQ(scene.stack.ShownToast(),
              Tr("expeditions_available_crew_none", {Engine().GetListCrewArcheologists().front().FirstName}));
    scene.Advance(400);
    EXPECT_TRUE(qobject_cast<ExpeditionCrewScreen*>(scene.Top())) << "the empty hiring screen closes";
}

TEST_F(ExpeditionScreensTest, BudgetsAreWithinTheTrainingPointsOrRefused) {
    HubScene scene(career);
    scene.Settle();
    const auto& data = *Engine().ExpeditionsData;
    struct Case {
        int points;
        int option;
        bool starts;
        int left;
    };
    // The cases sit on the edges of the price. With a High price of 500, 499 points are refused
    // and stay 499, while exactly 500 start the trip and leave 0. Option 0 costs nothing, so it
    // starts even with an empty balance.
    for (const auto& c : {Case{data.ExpeditionHighBudgetPrice - 1, 2, false, data.ExpeditionHighBudgetPrice - 1},
                          Case{data.ExpeditionHighBudgetPrice, 2, true, 0}, Case{0, 0, true, 0}}) {
        career.UserTeam().SetTrainingPoints(c.points);
        Open(scene, ExpeditionMainScreen::OFFERS_ROUTE);
        scene.Click("ExpeditionCell_0");
        scene.Advance(400);
        scene.Click(("DetailsOptionCell" + std::to_string(c.option)).c_str());
        scene.Click("ValidateExpeditionButton");
        scene.Advance(400);
        EXPECT_EQ(Engine().GetCurrentExpedition() != nullptr, c.starts) << c.points;
        EXPECT_EQ(career.UserTeam().TrainingPoints(), c.left) << c.points;
        // A refusal leaves the offers open, so they are closed here before the next case opens
        // them again.
        if (!c.starts) {
            EXPECT_EQ(scene.stack.ShownToast(), Tr("expeditions_budget_error"));
            scene.stack.screens->GoBack(true, nullptr);
        }
        scene.Advance(3600);
        // Each case must begin without an expedition, or the null check of the next one would see
        // this trip. Morale is set to 0 first so that finishing closes it as a lost crew.
        if (Engine().GetCurrentExpedition()) {
            Engine().GetCurrentExpedition()->CurrentMorale = 0;
            Engine().FinishExpedition();
        }
    }
}

TEST_F(ExpeditionScreensTest, AFullCrewHasNoHireButtonAndARefreshCanSpendEveryPoint) {
    HubScene scene(career);
    scene.Settle();
    const auto candidates = Engine().GetListAvailableArcheologists(false);
    ASSERT_GE(candidates.size(), 2u);
    Open(scene, ExpeditionMainScreen::CREW_ROUTE);
    EXPECT_TRUE(scene.Find("HireButton"));
    // The crew is filled directly in the engine, without paying. The screen is then opened anew
    // because the one already shown was built for an empty crew.
    Engine().GetExpeditionCrew().ListArcheologists = {candidates[0], candidates[1]};
    Open(scene, ExpeditionMainScreen::CREW_ROUTE);
    // The leader takes cell 0 and the two hired people cells 1 and 2.
    EXPECT_TRUE(scene.Find("ArcheologistCell_2"));
    EXPECT_FALSE(scene.Find("HireButton")) << "two hired archaeologists fill the crew";

    const int price = Engine().ExpeditionsData->RefreshCrewCandidatesPrice;
    // The balance equals the price exactly, so the refresh must be accepted at the limit and end
    // at 0.
    career.UserTeam().SetTrainingPoints(price);
    Open(scene, ExpeditionCrewScreen::HIRE_ROUTE);
    auto* hiring = qobject_cast<ExpeditionAvailableCrewScreen*>(scene.Top());
    ASSERT_TRUE(hiring);
    scene.Click("RefreshButton");
    scene.Advance(400);
    hiring->RefreshConfirmPopup->OnConfirmClick();
    scene.Advance(400);
    EXPECT_EQ(career.UserTeam().TrainingPoints(), 0);
    const auto fresh = Engine().GetListAvailableArcheologists(false);
    ASSERT_FALSE(fresh.empty());
    // The refresh has to change the engine's list as well as the screen. The first candidate is
    // compared by id here and the first cell by name next.
    EXPECT_NE(fresh[0].Id, candidates[0].Id);
    EXPECT_EQ(scene.Find("CandidateCell_0")->property("completeName").toString().toStdString(),
              fresh[0].GetCompleteName());
}

} // namespace
} // namespace xb
