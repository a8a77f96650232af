// The daily bonus collected from the hub: the first collection's points and
// days to the legend, the strip and countdown, the reward dismissed, the
// popup closed and the button gone until the next bonus is due.
#include "franchise/CollectableRings.h"
#include "model/GlobalPlayerProfile.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "state/DataContainer.h"
#include "state/GameSettings.h"
#include "state/NotificationHelper.h"
#include "state/SettingsService.h"
#include "state/VornEngine.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/DesktopNotifications.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/UiEnvironment.h"

#include <QQuickItem>
#include <algorithm>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

// Keeps each Schedule and Cancel as a line of text in call order, such as "daily_bonus in
// 86400000", so a test can check the last call and count equal ones. Channels leave no entry.
class RecordingNotifications : public ILocalNotifications {
public:
    void RegisterChannel(const NotificationChannel&) override {}
    void Schedule(const LocalNotification& notification) override {
        calls.push_back(notification.Key + " in " + std::to_string(notification.Delay.count()));
    }
    void Cancel(const std::string& key) override { calls.push_back("cancel " + key); }
    std::vector<std::string> calls;
};

using test::Tr;

// The bonus is collected in the off-season of the next season.
void StartTheOffseason(HubCareer& career) {
    auto& season = *career.season;
    season.seasonType = Season::SEASON_TYPE_PLAYOFFS;
    season.arePlayoffsFinished = true;
    // The season type and the finished playoffs are set first, as the state from which the next
    // season starts. get() waits for the work to end and rethrows what it threw, which the assert
    // then reports. A failed assert leaves only this helper, not the calling test.
    ASSERT_NO_THROW(VornEngine::StartNextSeason(career.season,
                                                career.season->GetBaseballTeamById(career.UserTeam().Id),
                                                CollectableRings{})
                        .get());
}

TEST(DailyBonusTest, TheFirstCollectionGivesEightyPointsAndNineDaysToTheLegend) {
    HubCareer career;
    StartTheOffseason(career);
    auto& hub = DataContainer::Instance();
    // Zero puts the last collection far in the past, so the bonus is due.
    hub.GetGlobalPlayerProfile()->LastDailyBonus = 0;
    // Read after the off-season has begun, so that the difference of 80 holds nothing but the
    // bonus.
    const int pointsBefore = career.UserTeam().TrainingPoints();
    EXPECT_FALSE(DesktopNotifications::ForPlatform()) << "the offscreen platform shows none";
    const auto notifications = std::make_shared<RecordingNotifications>();
    // Set before the hub opens, so that the calls it makes on entry are recorded too.
    NotificationHelper::SetService(notifications);
    HubScene scene(career);
    scene.Settle();

    ASSERT_TRUE(scene.IsShown("DailyBonusButton"));
    scene.Click("DailyBonusButton");
    EXPECT_TRUE(scene.IsShown("DailyBonusView"));
    EXPECT_TRUE(scene.IsShown("BonusLayout"));
    EXPECT_EQ(scene.Text("BonusRewardLabel"), Tr("challenge_reward_formatter_training", {80}));
    // The cycle has ten collections; with the first one made, nine are left.
    EXPECT_EQ(scene.Text("LegendaryPlayerLabel"), Tr("daily_bonus_player_time", {9, "days"}));
    // The text is read just after the collection: it shows the full 24 hours, or 23:59 once a
    // second has gone by.
    EXPECT_TRUE(scene.Text("NextBonusLabel").contains("23:59:") ||
                scene.Text("NextBonusLabel").contains("24:00:00"))
        << scene.Text("NextBonusLabel").toStdString();
    EXPECT_EQ(career.UserTeam().TrainingPoints(), pointsBefore + 80);
    EXPECT_EQ(hub.GetGlobalPlayerProfile()->CurrentDailyBonusDay, 1);
    EXPECT_TRUE(scene.Find("DayCell0")->property("collected").toBool());
    EXPECT_FALSE(scene.Find("DayCell1")->property("collected").toBool());
    EXPECT_EQ(career.analytics->Count("SCREEN_DAILY_BONUS"), 1);
    // The hub may have announced new challenges on entry before.
    ASSERT_FALSE(notifications->calls.empty());
    // One day in milliseconds: 24 * 60 * 60 * 1000. Earlier entries may be of other kinds, so the
    // last is compared, and the count makes sure the reminder was set once.
    EXPECT_EQ(notifications->calls.back(), "daily_bonus in 86400000") << "the next reminder";
    EXPECT_EQ(std::count(notifications->calls.begin(), notifications->calls.end(), "daily_bonus in 86400000"),
              1);

    // The reward and its strip in both looks, then the strip alone.
    for (const bool dark : {false, true}) {
        UiEnvironment::Instance().SetDarkModeEnabled(dark);
        scene.Advance(100);
        scene.stack.scene.Screenshot(std::string("daily_bonus_reward") + (dark ? "_dark.png" : "_light.png"));
    }
    scene.Click("BonusLayout");
    scene.Advance(400);
    EXPECT_FALSE(scene.IsShown("BonusLayout"));
    for (const bool dark : {false, true}) {
        UiEnvironment::Instance().SetDarkModeEnabled(dark);
        scene.Advance(100);
        scene.stack.scene.Screenshot(std::string("daily_bonus_strip") + (dark ? "_dark.png" : "_light.png"));
    }
    UiEnvironment::Instance().SetDarkModeEnabled(false);

    scene.Click("CloseButton");
    scene.Advance(400);
    EXPECT_FALSE(scene.IsShown("DailyBonusView"));
    EXPECT_FALSE(scene.IsShown("DailyBonusButton")) << "the next bonus is a day away";

    // Turned off, the reminder of the next bonus is cancelled instead.
    const auto settings = SettingsService::GetInstance().GetGameSettings();
    ASSERT_TRUE(settings);
    settings->HasEnabledDailyBonusNotifications = false;
    // The bonus is made due again, and the hub is left and reloaded because the button had been
    // hidden on the old one.
    hub.GetGlobalPlayerProfile()->LastDailyBonus = 0;
    scene.stack.screens->GoBack(false, nullptr);
    scene.stack.screens->LoadScreen("NextGameScreen", nullptr, false);
    scene.Settle();
    scene.Click("DailyBonusButton");
    // The setting is read during the click, so it can be restored before the checks.
    settings->HasEnabledDailyBonusNotifications = true;
    EXPECT_EQ(notifications->calls.back(), "cancel daily_bonus");
    EXPECT_EQ(hub.GetGlobalPlayerProfile()->CurrentDailyBonusDay, 2) << "the second collection";
    // The service is global; without this reset the recorder would stay in use for later tests.
    NotificationHelper::SetService(nullptr);

    // Saved: the device's cycle.
    career.saver->WaitForPendingSaves();
    // The pending saves must be finished before the restart, as the profile is then read back from
    // what was stored; a 2 shows that the second collection was saved.
    hub.RestartGame();
    EXPECT_EQ(hub.GetGlobalPlayerProfile()->CurrentDailyBonusDay, 2);
}

TEST(DailyBonusTest, TheTenthCollectionBringsALegendToTheUserAndToAnotherClub) {
    HubCareer career;
    StartTheOffseason(career);
    auto& hub = DataContainer::Instance();
    hub.GetGlobalPlayerProfile()->LastDailyBonus = 0;
    // The day is set to the last of the cycle, so one click makes the tenth collection and the
    // count returns to 0.
    hub.GetGlobalPlayerProfile()->CurrentDailyBonusDay = GlobalPlayerProfile::DAILY_BONUS_CYCLE_DAYS - 1;
    const auto legends = [&] {
        int count = 0;
        for (const auto& team : career.season->ListTeams)
            for (const auto& player : team->GetListAllPlayers()) count += player->IsLegendary() ? 1 : 0;
        return count;
    };
    // Both counts are taken before the click: the league must gain two legends, of which the
    // user's club gets one.
    const int leagueLegends = legends();
    const auto userPlayers = career.UserTeam().GetListAllPlayers().size();
    HubScene scene(career);
    scene.Settle();

    scene.Click("DailyBonusButton");

    ASSERT_EQ(career.UserTeam().GetListAllPlayers().size(), userPlayers + 1);
    // The reference keeps one list alive, so that begin, end and the iterator found belong to the
    // same vector.
    const auto& joined = career.UserTeam().GetListAllPlayers();
    const auto legend = std::find_if(joined.begin(), joined.end(), [](const auto& p) { return p->IsLegendary(); });
    ASSERT_NE(legend, joined.end());
    EXPECT_EQ(scene.Text("BonusRewardLabel"), Tr("daily_bonus_player_joins_team", {(*legend)->Name}));
    EXPECT_EQ(legends(), leagueLegends + 2);
    EXPECT_EQ(hub.GetPlayer()->ListLegendaryPlayersCollected, std::vector<std::string>{(*legend)->UniqueId});
    EXPECT_EQ(career.analytics->Count("EVENT_DAILY_BONUS_PLAYER"), 1);
    EXPECT_EQ(hub.GetGlobalPlayerProfile()->CurrentDailyBonusDay, 0);
    scene.ScreenshotsInPlace("daily_bonus_legend");
}

} // namespace
} // namespace xb
