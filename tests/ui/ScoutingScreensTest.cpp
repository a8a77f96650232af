// The international scouting hub and a scout's page on a career of the real
// game: the scouts a new save creates, the minimum quality, a decision taken
// on a prospect, a prospect that vanished, and a scout renamed.
#include "franchise/ScoutingEngine.h"
#include "franchise/IFranchiseEngines.h"
#include "state/ControllerEngines.h"
#include "ui/HubCareer.h"
#include "ui/ScoutedProspect.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/franchise/ScoutingScoutScreen.h"
#include "ui/franchise/ScoutingScreen.h"
#include "ui/franchise/ScoutingTakeDecisionDialog.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::Tr;

// Drives the scouting hub, a scout's page and their dialogs in a real career, through the same
// clicks a user makes. Tests open the hub, write straight to the scouts it lists to set up a
// state, then tap cards and check both the scout objects and the items on screen, which are found
// by object name. A change made behind the screen's back shows only after UpdateUi or once a page
// is opened anew, so the order of those steps matters. Scouts, continents and reports come from
// the shared ScoutingEngine.
QObject* Child(QObject* root, const QString& name) {
    return root ? ObjectTreeUtils::FindDeepChild(root, name) : nullptr;
}

class ScoutingScreensTest : public ::testing::Test {
protected:
    ScoutingScreensTest() : scene(career) { scene.Settle(); }

    // Returns null when another screen ends up on top, so callers assert the result before using
    // it.
    ScoutingScreen* OpenHub() {
        scene.stack.screens->LoadScreen("Scouting/Scouting", nullptr, false);
        scene.Advance(400);
        return qobject_cast<ScoutingScreen*>(scene.Top());
    }
    // The temporary string lives until the whole expression ends, so the pointer from c_str() is
    // valid throughout Find.
    QObject* Card(int index) const { return scene.Find(("ScoutingCell_" + std::to_string(index)).c_str()); }
    void TapCard(int index) {
        test::Scene::Click(Child(Card(index), QStringLiteral("CardButton")));
        scene.Advance(300);
    }
    // A null or non-visual object counts as not shown, so a check that something is hidden also
    // passes when the item does not exist. isVisible also takes hidden parents into account, but
    // not opacity.
    static bool IsShown(QObject* item) {
        auto* quick = qobject_cast<QQuickItem*>(item);
        return quick && quick->isVisible();
    }
    // The first scout follows a prospect of his continent and waits for the user.
    std::shared_ptr<BaseballPlayer> GiveAProspect(Scout& scout) {
        const auto prospect = test::FollowANewProspect(scout);
        // 93 lies above the ceiling of 80 on the sheet's rating, so the test can tell a capped
        // figure from the real one.
        scout.ScoutedPlayerBaseRating = 93;
        return prospect;
    }

    // Must stay declared before the scene: members are built in this order and destroyed in
    // reverse, and the scene is constructed from the career.
    HubCareer career;
    HubScene scene;
};

TEST_F(ScoutingScreensTest, ANewSaveGetsOneIdleScoutPerContinentAndStarsStayLockedBelowLevelThree) {
    auto* hub = OpenHub();
    ASSERT_TRUE(hub);
    auto& scouting = ScoutingEngine::GetInstance();
    const auto& continents = scouting.Metadata().ListContinents;
    // Asserted rather than expected, because the loop below uses the card index to read the
    // continents.
    ASSERT_EQ(hub->CardCount(), static_cast<int>(continents.size()));
    ASSERT_EQ(hub->listScouts.size(), continents.size());
    for (int i = 0; i < hub->CardCount(); ++i) {
        EXPECT_EQ(Child(Card(i), "ContinentName")->property("text").toString(),
                  QString::fromStdString(continents[i].Name));
        EXPECT_EQ(Child(Card(i), "ScoutStatus")->property("text").toString(),
                  Tr("international_title_scout_status_scouting"));
        EXPECT_FALSE(IsShown(Child(Card(i), "WaitingDecisionButton")));
    }
    EXPECT_TRUE(IsShown(scene.Find("MaxLevelLock")));

    // With the lock showing, this click must change nothing: the scouts stay at LOW.
    scene.Click("MinLevelButton2");
    scene.Advance(300);
    for (const auto& scout : hub->listScouts) EXPECT_EQ(scout->MinPlayerSkillLevel, Scout::MinPlayerLevel::LOW);

    // The minimum quality is one choice for the whole club, so one click moves each listed scout.
    // The chosen button goes to full opacity and an unchosen one stays at half.
    scene.Click("MinLevelButton1");
    scene.RunUntil([&] { return scene.Find("MinLevelButton1")->property("opacity").toDouble() > 0.999; });
    for (const auto& scout : hub->listScouts) EXPECT_EQ(scout->MinPlayerSkillLevel, Scout::MinPlayerLevel::MEDIUM);
    EXPECT_NEAR(scene.Find("MinLevelButton1")->property("opacity").toDouble(), 1.0, 1e-6);
    EXPECT_NEAR(scene.Find("MinLevelButton0")->property("opacity").toDouble(), 0.5, 1e-6);

    // A scout of level 3 opens the stars.
    hub->listScouts.front()->Level = 3;
    // The level was written directly to the scout, so the lock is only worked out again by this
    // call.
    hub->UpdateUi();
    EXPECT_FALSE(IsShown(scene.Find("MaxLevelLock")));
    scene.Click("MinLevelButton2");
    // The last scout is checked although the first one was promoted: a single scout of level 3
    // opens the stars for the others too.
    scene.RunUntil([&] { return hub->listScouts.back()->MinPlayerSkillLevel == Scout::MinPlayerLevel::HIGH; });
}

TEST_F(ScoutingScreensTest, AWaitingScoutAsksForADecisionAndAVanishedProspectReleasesHim) {
    auto* hub = OpenHub();
    // The null check comes first, so CardCount is never called on a missing hub. Two cards are
    // needed, one per scout below.
    ASSERT_TRUE(hub && hub->CardCount() >= 2);
    auto& waiting = *hub->listScouts[0];
    const auto prospect = GiveAProspect(waiting);
    ASSERT_TRUE(prospect);
    auto& orphan = *hub->listScouts[1];
    // Builds by hand what a vanished prospect leaves behind: a scout still waiting, with an id
    // that matches nobody.
    orphan.IsWaitingADecision = true;
    orphan.ScoutedPlayerId = "a prospect nobody has";
    hub->UpdateUi();
    EXPECT_TRUE(IsShown(Child(Card(0), "WaitingDecisionButton")));
    EXPECT_EQ(Child(Card(0), "ScoutStatus")->property("text").toString(),
              Tr("international_title_scout_status_waiting"));

    TapCard(1);
    // The card is looked up again on each pass, so the wait does not depend on the hub keeping the
    // same item.
    scene.RunUntil([&] {
        return Child(Card(1), "ScoutStatus")->property("text").toString() ==
               Tr("international_title_scout_status_scouting");
    });
    EXPECT_FALSE(orphan.IsBusy());
    EXPECT_FALSE(IsShown(Child(scene.Find("ScoutingTakeDecisionDialog"), "FadeGroup"))) << "no sheet for nobody";

    TapCard(0);
    QObject* sheet = scene.Find("ScoutingTakeDecisionDialog");
    ASSERT_TRUE(IsShown(Child(sheet, "FadeGroup")));
    EXPECT_TRUE(Child(sheet, "ProspectName")->property("text").toString().startsWith(
        QString::fromStdString(prospect->Name)));
    EXPECT_TRUE(Child(sheet, "ProspectRating")->property("text").toString().endsWith("80"))
        << "a first look never reads above 80";
    scene.ScreenshotsInPlace("scouting_decision");
    scene.Click("CloseButton");
    scene.Advance(300);
    EXPECT_TRUE(waiting.IsWaitingADecision) << "closing the sheet decides nothing";

    // Counted just before the decision, since the list belongs to the engine and only the
    // difference of one matters.
    const std::size_t reports = ScoutingEngine::GetInstance().GetListScoutingReports().size();
    TapCard(0);
    scene.Click("DecisionButton0");
    scene.RunUntil([&] { return !IsShown(Child(Card(0), "WaitingDecisionButton")); });
    EXPECT_FALSE(waiting.IsBusy()) << "a report now frees the scout";
    EXPECT_EQ(ScoutingEngine::GetInstance().GetListScoutingReports().size(), reports + 1);
    scene.ScreenshotsInPlace("scouting_hub");
}

TEST_F(ScoutingScreensTest, TheScoutPageShowsHisWayUpAndRenamesHimOnlyWithAName) {
    auto* hub = OpenHub();
    ASSERT_TRUE(hub);
    auto& scout = *hub->listScouts[2];
    // Set before the card is tapped, so the page already finds it when it opens.
    scout.ScoutedPlayers = 1;
    TapCard(2);
    auto* page = qobject_cast<ScoutingScoutScreen*>(scene.Top());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->SelectedScout().get(), &scout);
    EXPECT_TRUE(IsShown(scene.Find("ProgressBar")));
    EXPECT_FALSE(IsShown(scene.Find("LevelUpAvailable")));
    // Gives the bar time to reach its final value, which is then compared to within a millionth.
    scene.Advance(2000);
    // One prospect of the three and the pick of the first level: 1 / (3 + 3).
    EXPECT_NEAR(scene.Find("NextLevelProgressBar")->property("progress").toDouble(), 1.0 / 6.0, 1e-6);
    EXPECT_TRUE(IsShown(scene.Find("Star0")));
    EXPECT_FALSE(IsShown(scene.Find("Star1")));
    scene.ScreenshotsInPlace("scouting_scout");

    scene.Click("EditButton");
    scene.Advance(300);
    // Five characters as typed but one once trimmed, so a length check made before trimming would
    // accept it. The refusal leaves the dialog open for the next try.
    scene.Find("NameField")->setProperty("text", QStringLiteral("  Q  "));
    scene.Click("ValidateEditButton");
    scene.Advance(300);
    EXPECT_NE(scout.Name, "Q") << "one letter is no name";
    EXPECT_TRUE(IsShown(Child(scene.Find("EditDialog"), "FadeGroup")));
    scene.Find("NameField")->setProperty("text", QStringLiteral("  Marlowe "));
    scene.Find("NicknameField")->setProperty("text", QStringLiteral(" The Owl "));
    scene.Click("ValidateEditButton");
    scene.RunUntil([&] { return scene.Text("ScoutName") == QStringLiteral("Marlowe \"The Owl\""); });
    EXPECT_EQ(scout.Name, "Marlowe");
    EXPECT_EQ(scout.Nickname, "The Owl");

    // Training: the club pays the level's price and the scout goes up a level.
    const int price = scout.GetNextTrainingLevelPrice(ScoutingEngine::GetInstance().Metadata());
    // The club gets exactly the price, read while the scout is still at level 1, so a balance of 0
    // afterwards proves the full amount was taken once.
    career.UserTeam().SetTrainingPoints(price);
    scene.Click("TrainingButton");
    scene.Advance(300);
    test::Scene::Click(Child(scene.Find("TrainingDialog"), "TrainButton"));
    // Stars are numbered from zero, so Star1 appears at level 2.
    scene.RunUntil([&] { return IsShown(scene.Find("Star1")); });
    EXPECT_EQ(scout.Level, 2);
    EXPECT_EQ(career.UserTeam().TrainingPoints(), 0);

    // At the top level there is neither a bar nor a level-up, and the achievement is his.
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(300);
    // Changed while the page is closed, so that opening it again makes it read the top level.
    scout.Level = Scout::MAX_LEVEL;
    TapCard(2);
    ASSERT_TRUE(qobject_cast<ScoutingScoutScreen*>(scene.Top()));
    EXPECT_FALSE(IsShown(scene.Find("ProgressBar")));
    EXPECT_FALSE(IsShown(scene.Find("LevelUpAvailable")));
    EXPECT_FALSE(IsShown(scene.Find("TrainingButton"))) << "no price past the top level";
    const auto franchise = ControllerEngines::Get().franchise;
    ASSERT_TRUE(franchise);
    EXPECT_FALSE(franchise->UnlockAchievement(*career.season, 46, false)) << "already unlocked by the page";
}

TEST_F(ScoutingScreensTest, APageForNoScoutClosesItself) {
    ASSERT_TRUE(OpenHub());
    // 99 matches no scout. The hub has to be open first, as it is the screen expected on top once
    // the page has closed itself.
    scene.stack.screens->LoadScreen("Scouting/ScoutingScout", std::make_shared<ScoutArgs>(99), false);
    scene.Advance(200);
    EXPECT_TRUE(qobject_cast<ScoutingScreen*>(scene.Top()));
}

} // namespace
} // namespace xb
