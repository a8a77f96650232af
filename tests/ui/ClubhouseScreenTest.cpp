// The clubhouse on a career of the real game: reached from the bottom bar,
// tinted in the club's colour, each entry opening its screen or explaining
// with a toast why it stays shut.
#include "model/GameConsts.h"
#include "model/SportsTeam.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/franchise/ClubhouseScreen.h"
#include "ui/franchise/TradesScreen.h"
#include "ui/player/LineupScreen.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::Tr;

// Opens the hub once per test and walks from the clubhouse to its entries and back. Entries that
// lead somewhere are checked by the type of the screen on top of the stack; shut ones by their
// toast and by the clubhouse still being on top. The career is changed between taps, so the second
// test also shows that an entry answers by the state at the moment of the tap. Toast texts are
// compared through their translation keys.
class ClubhouseScreenTest : public ::testing::Test {
protected:
    ClubhouseScreenTest() : scene(career) { scene.Settle(); }

    ClubhouseScreen* Open() {
        scene.Click("ClubhouseTab");
        scene.Advance(400);
        return qobject_cast<ClubhouseScreen*>(scene.Top());
    }
    // Taps an entry once the earlier toast has gone, and reads the one it shows.
    QString ToastOf(const char* button) {
        // Without this wait the toast of the previous tap could still be on show and be read as
        // the answer to this one.
        scene.Advance(5000);
        scene.Click(button);
        scene.Advance(200);
        return scene.stack.ShownToast();
    }
    void Back() {
        scene.stack.screens->GoBack(true, nullptr);
        scene.Advance(400);
    }

    // Declared before the scene, which is built from it and must be destroyed first.
    HubCareer career;
    HubScene scene;
};

TEST_F(ClubhouseScreenTest, TheBottomBarOpensTheClubhouseWhoseEntriesOpenTheirScreens) {
    auto* clubhouse = Open();
    ASSERT_TRUE(clubhouse);
    EXPECT_EQ(clubhouse->ClubhouseCells.size(), 15u);
    const QColor club = ColorUtils::ParseColor(career.UserTeam().Color);
    // The label is looked up under its own button, because "Label" alone does not say which entry
    // is meant.
    auto* label = ObjectTreeUtils::FindDeepChild(scene.Find("RosterButton"), QStringLiteral("Label"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->property("color").value<QColor>(), club) << "the light look takes the club's colour";
    EXPECT_FALSE(scene.IsShown("HighSchoolButton"));
    scene.ScreenshotsInPlace("clubhouse", 400, [&] { clubhouse->UpdateCellUi(); });

    scene.Click("RosterButton");
    scene.Advance(400);
    auto* roster = qobject_cast<LineupScreen*>(scene.Top());
    ASSERT_TRUE(roster);
    // Compares addresses: the roster screen must work on the career's own team object, not on an
    // equal copy.
    EXPECT_EQ(roster->SelectedTeam().get(), &career.UserTeam());
    Back();
    // The same screen object has to come back, so `clubhouse` stays valid after the return.
    ASSERT_EQ(scene.Top(), clubhouse);

    scene.Click("FreeAgentsButton");
    scene.Advance(400);
    ASSERT_TRUE(qobject_cast<LineupScreen*>(scene.Top()));
    // The roster and the free agents both use LineupScreen, so the type cannot tell them apart;
    // the analytics name does.
    EXPECT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_FREE_AGENTS");
    Back();

    scene.Click("TradesButton");
    scene.Advance(400);
    EXPECT_TRUE(qobject_cast<TradesScreen*>(scene.Top())) << "no offer waits: the trade builder";
}

TEST_F(ClubhouseScreenTest, ShutEntriesSayWhy) {
    ASSERT_TRUE(Open());
    const struct {
        const char* button;
        const char* toast;
    } cases[] = {
        {"ScoutingButton", "international_time_period"},
        {"RivalryButton", "rivalry_locked"},
        {"ProdigyButton", "prodigy_season_unlock"},
    };
    // The entries are tapped in turn on the same clubhouse, so a tap that navigated away would
    // also upset the entries after it.
    for (const auto& c : cases) {
        EXPECT_EQ(ToastOf(c.button), Tr(c.toast)) << c.button;
        EXPECT_TRUE(qobject_cast<ClubhouseScreen*>(scene.Top())) << c.button;
    }
    // One award title changes the reason given: the rivalry is still shut, but the toast now says
    // that it opens soon.
    career.UserTeam().AddAwardTitle(SportsTeam::AWARD_BREMMIK_AWARD);
    EXPECT_EQ(ToastOf("RivalryButton"), Tr("rivalry_locked_open_soon"));

    // Past the trade deadline.
    career.season->CurrentDay = GameConsts::TRADE_PERIOD_END_DAY;
    // Confirms that the chosen day really closes trades before the toast is blamed on it.
    ASSERT_FALSE(career.season->AreTradesOpen());
    EXPECT_EQ(ToastOf("TradesButton"), Tr("trades_closed"));
    EXPECT_TRUE(qobject_cast<ClubhouseScreen*>(scene.Top()));
}

} // namespace
} // namespace xb
