// The developer menu as a developer uses it in a debug build: opened from the
// season screen, it plays ten days through the real day pipeline and saves
// them, grants points, hands over the best club and refuses what the season
// cannot do. Release builds have neither the door nor the route.
#include "sports/baseball/BaseballDataContainer.h"
#include "state/AppConsts.h"
#include "state/DataContainer.h"
#include "state/DevMenuRules.h"
#include "ui/HubCareer.h"
#include "ui/dev/DevMenuScreen.h"
#include "ui/framework/ScreenRoutes.h"
#include "ui/framework/TranslationService.h"
#include "ui/season/SeasonScreen.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::TrString;

// Both openers start on the hub, so a test calls just one of them: OpenDevMenu goes through
// OpenSeason itself.
class DevMenuTest : public ::testing::Test {
protected:
    DevMenuTest() : scene(career) { scene.Settle(); }

    void OpenSeason() {
        scene.Click("SeasonButton");
        // The wait gives the screen change time to finish, so that the next lookup or click meets
        // the season screen.
        scene.Advance(400);
    }
    DevMenuScreen* OpenDevMenu() {
        OpenSeason();
        scene.Click("DevMenuButton");
        scene.Advance(400);
        // The cast yields null when another screen is on top, so the tests assert the pointer
        // before they use it.
        return qobject_cast<DevMenuScreen*>(scene.Top());
    }
    // Reads the season back from storage instead of looking at the live object. Pending saves are
    // waited for first, or the load could still find the state from before the last change.
    std::shared_ptr<BaseballSeason> StoredSeason() {
        career.saver->WaitForPendingSaves();
        return career.saver->Load<BaseballSeason>(BaseballDataContainer::PREFS_SEASON);
    }

    // The career stands before the scene because members are built in this order and destroyed in
    // reverse: the scene is given a finished career and goes before it does.
    HubCareer career;
    HubScene scene;
};

TEST_F(DevMenuTest, OnlyDebugBuildsHaveTheMenu) {
    OpenSeason();
    ASSERT_TRUE(qobject_cast<SeasonScreen*>(scene.Top()));
    // Both checks compare with HasDevMenu() instead of a fixed value, so the same test holds in
    // debug and in release builds.
    EXPECT_EQ(scene.IsShown("DevMenuButton"), AppConsts::HasDevMenu());
    EXPECT_EQ(ScreenRoutes::App().Find(DevMenuScreen::ROUTE) != nullptr, AppConsts::HasDevMenu());
}

TEST_F(DevMenuTest, TenDaysArePlayedAndSavedAndTheMenuCloses) {
    if (!AppConsts::HasDevMenu()) GTEST_SKIP() << "a release build has no developer menu";
    DevMenuScreen* menu = OpenDevMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(scene.Text("StatusLabel").toStdString(),
              TranslationService::Instance()->GetString("dev_menu_status",
                                                        {TrString("dev_menu_phase_regular"), 1, 82}));
    scene.ScreenshotsInPlace("dev_menu");

    // Taken after the menu has been opened, so that events of the navigation do not count against
    // the simulated days.
    const int analyticsBefore = static_cast<int>(career.analytics->events.size());
    scene.Click("AdvanceTenDaysButton");
    // The menu pointer is good only up to here. The screen closes once the days are played, so the
    // wait below looks at the top of the stack instead.
    EXPECT_TRUE(menu->IsBusy());
    EXPECT_TRUE(scene.IsShown("BusyLabel"));
    scene.RunUntil([&] { return qobject_cast<SeasonScreen*>(scene.Top()) != nullptr; });
    EXPECT_EQ(career.season->CurrentDay, 10);
    const auto stored = StoredSeason();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->CurrentDay, 10) << "saved once the days were played";
    EXPECT_EQ(static_cast<int>(career.analytics->events.size()), analyticsBefore)
        << "the simulated days report nothing";
}

TEST_F(DevMenuTest, PointsTheBestClubAndRefusalsStayOnTheMenu) {
    if (!AppConsts::HasDevMenu()) GTEST_SKIP() << "a release build has no developer menu";
    auto& hub = DataContainer::Instance();
    // Seven wins are to put this club in front. The user must not own it already, or the takeover
    // below would pass without changing anything.
    career.season->ListTeamsStats[4]->Wins = 7;
    const std::string best = career.season->ListTeamsStats[4]->TeamId;
    ASSERT_NE(best, hub.GetPlayer()->TeamId);
    DevMenuScreen* menu = OpenDevMenu();
    ASSERT_TRUE(menu);

    const int points = career.UserTeam().TrainingPoints();
    scene.Click("AddTrainingPointsButton");
    EXPECT_EQ(career.UserTeam().TrainingPoints(), points + DevMenuRules::TRAINING_POINTS_GRANT);
    EXPECT_TRUE(
        scene.Text("TeamLabel").contains(QString::number(points + DevMenuRules::TRAINING_POINTS_GRANT)));

    // Four seconds outlast a toast, so the text read after the next click belongs to the refusal
    // and not to an earlier message.
    scene.Advance(4000);
    scene.Click("SkipPlayoffsButton");
    EXPECT_EQ(scene.stack.ShownToast().toStdString(), TrString("dev_menu_no_playoffs"));
    EXPECT_EQ(scene.Top(), menu) << "the menu stays for another try";

    scene.Click("TakeBestTeamButton");
    // Unlike the ten days, the takeover leaves the menu open, so its own busy flag can be polled.
    scene.RunUntil([&] { return !menu->IsBusy(); });
    EXPECT_EQ(hub.GetPlayer()->TeamId, best);
    // The live profile was checked above; this part proves that the new club also reached storage.
    career.saver->WaitForPendingSaves();
    const auto storedProfile = career.saver->Load<PlayerProfile>(DataContainer::PREFS_PLAYER);
    ASSERT_TRUE(storedProfile);
    EXPECT_EQ(storedProfile->TeamId, best);

    // Key events go straight to the window as a press and a release. sendEvent delivers at once
    // and takes no ownership, so events on the stack are fine.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&scene.stack.scene.Window(), &press);
    QCoreApplication::sendEvent(&scene.stack.scene.Window(), &release);
    scene.Advance(400);
    EXPECT_TRUE(qobject_cast<SeasonScreen*>(scene.Top())) << "the back key closes the menu";
}

} // namespace
} // namespace xb
