// The draft staff on a career of the real game: candidates drawn once and
// kept, a hire paid in training points that replaces the job's holder, the
// instructions, a scout's page with his titles, a swap of jobs and a refresh.
#include "careers/UniversityEngine.h"
#include "franchise/ScoutingEngine.h"
#include "model/DraftScout.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/franchise/DraftAvailableScoutsScreen.h"
#include "ui/franchise/DraftScoutDetailsScreen.h"
#include "ui/franchise/DraftScoutsScreen.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using Job = DraftScouts::ScoutType;

// A null root gives null, so lookups can be nested: when scene.Find("ConfirmPopup") finds nothing,
// Child passes the null on and IsShown answers false.
QObject* Child(QObject* root, const QString& name) {
    return root ? ObjectTreeUtils::FindDeepChild(root, name) : nullptr;
}

// qobject_cast turns null, and an object that is not a QQuickItem, into null, so both count as
// hidden. A negative check therefore does not prove that the item exists. isVisible() is the
// effective state, so an item under a hidden parent is hidden too.
bool IsShown(QObject* item) {
    auto* quick = qobject_cast<QQuickItem*>(item);
    return quick && quick->isVisible();
}

// Runs the staff screens on a live career. The tests arrange `staff` directly, then drive the
// screens by clicks and read the outcome back from the same object.
class DraftScoutScreensTest : public ::testing::Test {
protected:
    // The staff is fetched after the hub has settled. A constructor cannot use ASSERT_TRUE, so the
    // tests check the pointer themselves before touching it.
    DraftScoutScreensTest() : scene(career) {
        scene.Settle();
        staff = ScoutingEngine::GetInstance().GetDraftScouts();
    }

    // Gives null when another screen is on top after the load, so callers assert the result before
    // they go on.
    DraftScoutsScreen* OpenStaff() {
        scene.stack.screens->LoadScreen("Scouting/DraftScouts", nullptr, false);
        scene.Advance(300);
        return qobject_cast<DraftScoutsScreen*>(scene.Top());
    }
    // The candidate cards in list order.
    std::vector<QQuickItem*> CandidateCards() const {
        // Without a "Content" item the list is empty, and the size check in the hire test fails
        // before front() is called on it.
        auto* content = qobject_cast<QQuickItem*>(scene.Find("Content"));
        if (!content) return {};
        // Kept in a local because begin() and end() must belong to one list; two calls to
        // childItems() would return two separate ones.
        const auto children = content->childItems();
        return {children.begin(), children.end()};
    }
    // The search for ConfirmButton starts at the named popup, because the hire and refresh popups
    // both have a button of that name.
    void ConfirmPopup(const char* popup) {
        test::Scene::Click(Child(scene.Find(popup), "ConfirmButton"));
        scene.Advance(300);
    }
    static std::shared_ptr<DraftScout> MakeScout(const std::string& name, int skill) {
        auto scout = std::make_shared<DraftScout>();
        scout->Name = name;
        scout->LeaderSkill = scout->PitchingSkill = scout->BattingSkill = skill;
        return scout;
    }

    // Order matters: `scene` is built from `career`, so the career has to be declared first.
    // Destruction runs the other way, and the scene goes while the career still exists.
    HubCareer career;
    HubScene scene;
    std::shared_ptr<DraftScouts> staff;
};

// Follows one hire from the staff screen to the candidate list, through a refusal and a
// confirmation, and back. The previous batting scout is there to show that he is replaced and
// dropped.
TEST_F(DraftScoutScreensTest, CandidatesAreDrawnOnceAndAHirePaysAndReplacesTheJobsHolder) {
    ASSERT_TRUE(staff);
    // Emptied so that opening the list has to draw; the count checked below then comes from that
    // draw and not from earlier candidates.
    staff->ListAvailableScouts.clear();
    const auto previous = MakeScout("Holloway", 30);
    staff->SetNewBattingScout(previous);
    auto* hub = OpenStaff();
    ASSERT_TRUE(hub);
    EXPECT_TRUE(IsShown(scene.Find("BattingScoutCard")));

    scene.Click("PickBattingButton");
    scene.Advance(300);
    ASSERT_TRUE(qobject_cast<DraftAvailableScoutsScreen*>(scene.Top()));
    ASSERT_EQ(staff->ListAvailableScouts.size(), std::size_t(ScoutingEngine::DRAFT_CANDIDATES));
    ASSERT_EQ(CandidateCards().size(), staff->ListAvailableScouts.size());
    // The first card is taken to stand for the first candidate, which the BattingScout check after
    // the hire confirms. Holding the shared pointer keeps him comparable once he has left the
    // list.
    const auto chosen = staff->ListAvailableScouts.front();
    const int price = chosen->GetRecruitingPrice();

    // Short of points: a toast and no popup.
    career.UserTeam().SetTrainingPoints(price - 1);
    test::Scene::Click(Child(CandidateCards().front(), "CardButton"));
    scene.Advance(300);
    EXPECT_FALSE(IsShown(Child(scene.Find("ConfirmPopup"), "FadeGroup")));

    // Exactly the price is the lowest balance that allows the hire, one point above the refused
    // one. A balance of 0 afterwards shows that the price, and nothing more, was taken.
    career.UserTeam().SetTrainingPoints(price);
    scene.Advance(300);
    test::Scene::Click(Child(CandidateCards().front(), "CardButton"));
    scene.Advance(300);
    ASSERT_TRUE(IsShown(Child(scene.Find("ConfirmPopup"), "FadeGroup")));
    scene.ScreenshotsInPlace("draft_scouts_hire");
    ConfirmPopup("ConfirmPopup");
    EXPECT_EQ(staff->BattingScout, chosen);
    EXPECT_EQ(career.UserTeam().TrainingPoints(), 0);
    // The hired scout leaves the pool and nobody enters it, hence one less than the draw. Had the
    // replaced scout gone back, the count would be unchanged.
    EXPECT_EQ(staff->ListAvailableScouts.size(), std::size_t(ScoutingEngine::DRAFT_CANDIDATES) - 1);
    EXPECT_TRUE(std::none_of(staff->ListAvailableScouts.begin(), staff->ListAvailableScouts.end(),
                             [&](const auto& s) { return s == previous; }))
        << "the replaced scout does not go back to the pool";
    EXPECT_EQ(scene.Top(), hub) << "the hire leaves the list";

    // Six candidates are enough: a second visit draws none.
    const auto kept = staff->ListAvailableScouts;
    scene.Click("PickLeaderButton");
    scene.Advance(300);
    // The vectors hold shared pointers, so this compares identity and order: a fresh draw would
    // fail even with the same number of scouts.
    EXPECT_EQ(staff->ListAvailableScouts, kept);
}

TEST_F(DraftScoutScreensTest, InstructionsNeedAFullStaffAndSetEachScoutsAccuracy) {
    ASSERT_TRUE(staff);
    // The one gap in the staff. With the other two jobs filled, the missing leader alone must keep
    // the instructions dialog closed.
    staff->LeaderScout = nullptr;
    staff->SetNewPitchingScout(MakeScout("Pell", 50));
    staff->SetNewBattingScout(MakeScout("Varga", 50));
    ASSERT_TRUE(OpenStaff());
    EXPECT_TRUE(IsShown(scene.Find("EmptyLeaderCard")));
    EXPECT_FALSE(IsShown(scene.Find("LeaderScoutCard")));
    scene.Click("InstructionsButton");
    scene.Advance(300);
    EXPECT_FALSE(IsShown(Child(scene.Find("ScoutingInstructionsDialog"), "FadeGroup")));

    staff->SetNewLeader(MakeScout("Okafor", 50));
    // The leader was set on the model behind the open screen, so the screen has to be refreshed
    // before the button is tried again.
    static_cast<DraftScoutsScreen*>(scene.Top())->UpdateUi();
    scene.Click("InstructionsButton");
    scene.Advance(300);
    ASSERT_TRUE(IsShown(Child(scene.Find("ScoutingInstructionsDialog"), "FadeGroup")));
    // The suffix is the option's index: 2 on the batters' spinner ends as HIGH for the batting
    // scout, 0 on the auto-scout spinner as LOW for the leader. The pitchers' spinner is left
    // alone, which ends as MEDIUM.
    scene.Click("InstructionsBattersSpinner_2");
    scene.Click("InstructionsAutoScoutSpinner_0");
    scene.ScreenshotsInPlace("draft_scouts_instructions");
    scene.Click("ValidateInstructionsButton");
    scene.Advance(300);
    using Accuracy = ScoutingReport::ScoutingReportAccuracy;
    EXPECT_EQ(staff->BattingScout->ScoutingAccuracy, Accuracy::HIGH);
    EXPECT_EQ(staff->PitchingScout->ScoutingAccuracy, Accuracy::MEDIUM);
    EXPECT_EQ(staff->LeaderScout->ScoutingAccuracy, Accuracy::LOW);
    EXPECT_FALSE(IsShown(Child(scene.Find("ScoutingInstructionsDialog"), "FadeGroup")));
}

TEST_F(DraftScoutScreensTest, AScoutsPageShowsHisTitlesAndSwapsJobsWithAnother) {
    ASSERT_TRUE(staff);
    const auto pitching = MakeScout("Pell", 50);
    // Indices into "scouts_titles", repeats included. {0, 0, 2} is shown as two entries, the first
    // name with "*2" and the third name plain, so the awards container below holds two children.
    pitching->ListTitles = {0, 0, 2};
    // Four scouted players put the level's progress bar at 0.4, checked further down.
    pitching->ScoutedPlayers = 4;
    auto& universities = UniversityEngine::GetInstance();
    ASSERT_TRUE(universities.UniversityMetadatas && !universities.UniversityMetadatas->ListMetadatas.empty());
    const auto& university = universities.UniversityMetadatas->ListMetadatas.back();
    pitching->UniversityId = university.Id;
    const auto leader = MakeScout("Okafor", 70);
    staff->SetNewPitchingScout(pitching);
    staff->SetNewLeader(leader);
    staff->SetNewBattingScout(MakeScout("Varga", 50));
    auto* hub = OpenStaff();
    ASSERT_TRUE(hub);
    test::Scene::Click(Child(scene.Find("PitchingScoutCard"), "CardButton"));
    scene.Advance(300);
    auto* page = qobject_cast<DraftScoutDetailsScreen*>(scene.Top());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->SelectedScout(), pitching);
    EXPECT_EQ(scene.Text("ScoutSubtitle"),
              test::Tr("draft_scouts_scout_subtitle", {pitching->Age, universities.GetUniversityName(university)}));
    const auto& names = TranslationService::Instance()->GetStringArray("scouts_titles");
    EXPECT_EQ(page->GetListTitlesToDisplay(), (std::vector<std::string>{names[0] + "*2", names[2]}));
    auto* awards = qobject_cast<QQuickItem*>(scene.Find("AwardsContainer"));
    ASSERT_TRUE(awards);
    EXPECT_EQ(awards->childItems().size(), 2);
    scene.Advance(2000);
    EXPECT_NEAR(scene.Find("NextLevelProgressBar")->property("progress").toDouble(), 0.4, 1e-6);
    scene.ScreenshotsInPlace("draft_scout_details");

    // Training costs the level's price and raises the scout a level.
    const int price = pitching->GetNextTrainingLevelPrice(ScoutingEngine::GetInstance().Metadata());
    // The price was read before training, while the scout was still on his old level. The 5 points
    // on top must be what remains.
    career.UserTeam().SetTrainingPoints(price + 5);
    scene.Click("TrainingButton");
    scene.Advance(300);
    test::Scene::Click(Child(scene.Find("TrainingDialog"), "TrainButton"));
    scene.RunUntil([&] { return IsShown(scene.Find("Star1")); });
    EXPECT_EQ(pitching->Level, 2);
    EXPECT_EQ(career.UserTeam().TrainingPoints(), 5);

    scene.Click("SwitchWithButton");
    scene.Advance(300);
    // The other two scouts, the leader first.
    auto* rows = qobject_cast<QQuickItem*>(Child(scene.Find("SwitchWithPopup"), "Content"));
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->childItems().size(), 2);
    test::Scene::Click(rows->childItems().front());
    scene.Advance(300);
    // Both jobs are checked, since a swap has to move the leader into the pitching job as well as
    // the pitching scout out of it.
    EXPECT_EQ(staff->LeaderScout, pitching);
    EXPECT_EQ(staff->PitchingScout, leader);
    EXPECT_EQ(scene.Top(), hub);
}

TEST_F(DraftScoutScreensTest, ARefreshCostsItsPriceAndDrawsANewList) {
    ASSERT_TRUE(staff);
    staff->ListAvailableScouts.clear();
    // Opens the list without passing through the staff screen; the job to hire for travels in the
    // arguments.
    scene.stack.screens->LoadScreen("Scouting/DraftAvailableScouts",
                                    std::make_shared<DraftAvailableScoutsArgs>(Job::LEADER), false);
    scene.Advance(300);
    ASSERT_TRUE(qobject_cast<DraftAvailableScoutsScreen*>(scene.Top()));
    // A copy of the shared pointers. It keeps the old candidates alive, so a new scout cannot take
    // over the address of an old one and look equal in the comparison below.
    const auto first = staff->ListAvailableScouts;
    const int price = ScoutingEngine::GetInstance().Metadata().RefreshDraftScoutsPrice;
    career.UserTeam().SetTrainingPoints(price - 1);
    scene.Click("RefreshButton");
    scene.Advance(300);
    EXPECT_FALSE(IsShown(Child(scene.Find("RefreshConfirmPopup"), "FadeGroup")));

    career.UserTeam().SetTrainingPoints(price + 10);
    scene.Click("RefreshButton");
    scene.Advance(300);
    ConfirmPopup("RefreshConfirmPopup");
    EXPECT_EQ(career.UserTeam().TrainingPoints(), 10);
    // The same size with a different front means that the list was replaced, not extended.
    EXPECT_EQ(staff->ListAvailableScouts.size(), first.size());
    EXPECT_NE(staff->ListAvailableScouts.front(), first.front());
    EXPECT_EQ(scene.Text("TrainingPointsLabel"),
              QString::fromStdString(TranslationService::Instance()->GetString("draft_scouts_training_points", "10")));
}

TEST_F(DraftScoutScreensTest, APageForAnEmptyJobClosesItself) {
    ASSERT_TRUE(staff);
    staff->BattingScout = nullptr;
    auto* hub = OpenStaff();
    // Loaded over the staff screen for a job nobody holds. The staff screen being on top again
    // shows that the page took itself off the stack.
    scene.stack.screens->LoadScreen("Scouting/DraftScoutDetails",
                                    std::make_shared<DraftAvailableScoutsArgs>(Job::BATTING), false);
    scene.Advance(200);
    EXPECT_EQ(scene.Top(), hub);
}

} // namespace
} // namespace xb
