// Back on every online screen, pressed as a player presses it (the toolbar's
// arrow, else the phone's back key), leads where the player came from: the
// season hub the screen was opened on shows again, with its bar. The online
// hub, which takes the season hub's place when the bottom bar opens it,
// leads back to the season hub too.

#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/ScreenRoutes.h"
#include "ui/hub/NextGameScreen.h"
#include "ui/online/MpDashboardScreen.h"
#include "ui/online/OnlineRoutes.h"
#include "ui/online/OnlineScreensFixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <map>

namespace xb::test {
namespace {

class MpRouteBackTest : public OnlineScreensFixture {
protected:
    // The toolbar's arrow when the screen shows one, else the back key.
    void PressBack() {
        auto* arrow = qobject_cast<QQuickItem*>(Find("BackButton"));
        if (arrow && arrow->isVisible()) {
            Scene::Click(arrow);
            scene.Advance(50);
        } else {
            PressBackKey();
        }
    }
    void PressBackKey() {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&scene.stack.scene.Window(), &press);
        QCoreApplication::sendEvent(&scene.stack.scene.Window(), &release);
        scene.Advance(50);
    }
    // Until the season hub is the top screen again, the services let in.
    bool BackOnTheHub() {
        for (int frame = 0; frame < 100 && scene.Top() != scene.Hub(); ++frame) scene.Advance(50);
        return scene.Hub() && scene.Top() == scene.Hub() && scene.Hub()->Root()->isVisible();
    }
    // Whatever is left above the hub goes, so the next route starts on it.
    void UnwindToTheHub() {
        while (scene.Hub() && scene.Top() != scene.Hub()) {
            scene.stack.screens->GoBack(true, nullptr);
            scene.Advance(400);
        }
    }
};

TEST_F(MpRouteBackTest, BackOnEveryOnlineScreenLeadsToTheScreenItWasOpenedOn) {
    LogIn();
    // The records a route is opened with; the others open without one.
    const std::map<std::string, std::function<std::shared_ptr<INavigationArgs>()>> records = {
        {"MP/MpFranchiseScreen", [] { return std::make_shared<MpFranchiseArgs>(0); }},
        {"MP/MpPlayfabLeaderboardScreen", [] { return std::make_shared<MpLeaderboardArgs>("world"); }},
    };
    ScreenRoutes online;
    OnlineRoutes::AddTo(online);
    ASSERT_GT(online.All().size(), 20u);
    for (const ScreenRoute& route : online.All()) {
        SCOPED_TRACE(route.Route);
        ASSERT_TRUE(scene.Hub() && scene.Top() == scene.Hub());
        const auto record = records.find(route.Route);
        Open(route.Route, record == records.end() ? nullptr : record->second());
        Settle();
        // A screen that cannot open closes by itself and counts as gone back.
        if (scene.Top() != scene.Hub()) PressBack();
        EXPECT_TRUE(BackOnTheHub()) << "on top: " << (scene.Top() ? scene.Top()->metaObject()->className() : "nothing");
        UnwindToTheHub();
    }
}

TEST_F(MpRouteBackTest, TheOnlineHubOpenedFromTheBottomBarLeadsBackToTheSeasonHub) {
    LogIn();
    // The arrow and the phone's back key lead the same way.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "arrow");
        scene.Click("MpButton");
        scene.Advance(400);
        Settle();
        ASSERT_TRUE(Top<MpDashboardScreen>());
        EXPECT_EQ(scene.stack.screens->Screens().size(), 1u) << "the online hub took the season hub's place";
        byKey ? PressBackKey() : PressBack();
        ASSERT_TRUE(BackOnTheHub());
        EXPECT_TRUE(scene.IsShown("BottomView"));
    }

    // Opened above the season hub, it closes back onto it.
    Open("MP/MpDashboard");
    Settle();
    ASSERT_TRUE(Top<MpDashboardScreen>());
    PressBack();
    EXPECT_TRUE(BackOnTheHub());
}

} // namespace
} // namespace xb::test
