// The hub's first visit of a new player (the welcome, the knowledge question
// and the start of the tutorial) and the banners of unlocked achievements.
#include "franchise/AchievementsEngine.h"
#include "model/GlobalPlayerProfile.h"
#include "state/DataContainer.h"
#include "state/GameSettings.h"
#include "state/SettingsService.h"
#include "ui/HubCareer.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/hub/UnlockedAchievementView.h"
#include "ui/shell/TutorialView.h"

#include <QQuickItem>
#include <algorithm>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

// The remote switch of the tutorial turned off, every other setting at its default.
class TutorialOffAnalytics : public test::RecordingAnalytics {
public:
    bool GetRemoteConfigBool(const std::string& key, bool value) override {
        // Answers false for this one key; for all others it hands back the default the caller
        // passed in.
        return key == "firebase_xb_tutorial_enabled" ? false : value;
    }
};

// Makes each test start as a new player's device. The scene is no member here: each test opens it
// itself, because the hub decides at its opening what to show and the tests change the career, the
// analytics or the queue before that.
class HubFirstRunTest : public ::testing::Test {
protected:
    HubFirstRunTest() {
        // The career member is already built at this point, so the global profile changed below is
        // the fresh one it saved.
        settings = SettingsService::GetInstance().GetGameSettings();
        settings->IsItFirstSeason = true;
        const auto global = DataContainer::Instance().GetGlobalPlayerProfile();
        global->CurrentTutorialStep = 0;
        global->HasFinishedTutorial = false;
        // Minus one stands for a question not yet answered; closing the welcome without an answer
        // must leave it so.
        global->SportsKnowledgeLevel = -1;
        AchievementsEngine::GetInstance().ListAchievementsToUnlock.clear();
    }
    ~HubFirstRunTest() override {
        // The rest of the run is no device's first season.
        settings->IsItFirstSeason = false;
        // The queue belongs to a process-wide engine, so entries left by one test would show as
        // banners in the next.
        AchievementsEngine::GetInstance().ListAchievementsToUnlock.clear();
    }

    // A dialog's card is on show.
    static bool IsUp(QObject* dialog) {
        auto* group = dialog ? qobject_cast<QQuickItem*>(
                                   ObjectTreeUtils::FindDeepChild(dialog, QStringLiteral("FadeGroup")))
                             : nullptr;
        // A dialog can be visible and yet faded out completely, so the opacity counts as well. A
        // null dialog or one without the group is not up.
        return group && group->isVisible() && group->opacity() > 0;
    }
    static QObject* Inside(QObject* parent, const char* name) {
        return parent ? ObjectTreeUtils::FindDeepChild(parent, QString::fromLatin1(name)) : nullptr;
    }
    std::vector<QQuickItem*> Banners(HubScene& scene) const {
        std::vector<QQuickItem*> banners;
        // Asks the hub and not the top screen, so banners are also counted while the achievements
        // screen covers it. The list is gathered anew on each call because banners come and go
        // with the clock.
        for (QQuickItem* item : scene.Hub()->UnlockedAchievementContainer->childItems())
            if (item->objectName() == QStringLiteral("UnlockedAchievementView")) banners.push_back(item);
        return banners;
    }
    QString BannerName(HubScene& scene) const {
        const auto banners = Banners(scene);
        // Reads the first banner only and gives an empty string when there is none.
        QObject* name = banners.empty() ? nullptr : Inside(banners.front(), "AchievementName");
        return name ? name->property("text").toString() : QString();
    }

    HubCareer career;
    std::shared_ptr<GameSettings> settings;
};

TEST_F(HubFirstRunTest, TheFirstVisitAsksTheLevelAndClosingTheWelcomeStartsTheTutorial) {
    // Set before the hub opens; the tutorial's first text is checked for this name further down.
    career.UserTeam().CoachName = "Ada Marsh";
    HubScene scene(career);
    scene.Settle();
    scene.Advance(400);
    ASSERT_TRUE(IsUp(scene.Find("NewPlayerPopup")));
    QObject* levelPopup = scene.Find("BaseballLevelPopup");
    ASSERT_TRUE(IsUp(levelPopup)) << "the level question comes with the welcome";
    // Both dialogs are up at once, so the question needs the higher z to be drawn over the welcome
    // and take the taps.
    EXPECT_GT(qobject_cast<QQuickItem*>(levelPopup)->z(), qobject_cast<QQuickItem*>(scene.Find("NewPlayerPopup"))->z());
    // Drops the settings held in memory, so the next call has to fetch what was stored.
    SettingsService::GetInstance().Reset();
    EXPECT_FALSE(SettingsService::GetInstance().GetGameSettings()->IsItFirstSeason) << "cleared and stored";
    // The object fetched before the reset is no longer the service's own. The later change in this
    // test and the one in the destructor have to reach the new one.
    settings = SettingsService::GetInstance().GetGameSettings();
    EXPECT_TRUE(DataContainer::Instance().GetPlayer()->HasPassedWelcomeMessage);
    scene.ScreenshotsInPlace("hub_first_run");

    scene.Click("LevelButton2");
    scene.Advance(400);
    EXPECT_FALSE(scene.Find("BaseballLevelPopup")) << "the answered question goes";
    // Read from the slot's saver, which shows that the answer was stored and not just set in the
    // profile.
    const auto stored = career.saver->TryLoad<GlobalPlayerProfile>(DataContainer::PREFS_PLAYER_GLOBAL, false);
    ASSERT_TRUE(stored.IsOk());
    EXPECT_EQ(stored.record->SportsKnowledgeLevel, 2);
    EXPECT_EQ(career.analytics->Count("EVENT_BASEBALL_LEVEL_2"), 1);
    EXPECT_TRUE(IsUp(scene.Find("NewPlayerPopup"))) << "the welcome waits for its own button";
    // Answering the question does not start the tutorial; closing the welcome does, and the two
    // steps are checked apart.
    EXPECT_FALSE(scene.Hub()->tutorialView->IsShowing());
    scene.ScreenshotsInPlace("hub_first_run_welcome");

    scene.Click("NewPlayerCloseButton");
    scene.Advance(400);
    EXPECT_FALSE(scene.IsShown("NewPlayerPopup"));
    EXPECT_TRUE(DataContainer::Instance().GetGlobalPlayerProfile()->IsTutorialInProgress());
    EXPECT_TRUE(scene.Hub()->tutorialView->IsShowing());
    EXPECT_TRUE(scene.Text("TutorialText").contains(QStringLiteral("Ada Marsh")))
        << "the first step greets the coach: " << scene.Text("TutorialText").toStdString();
    // The tutorial runs on the hub itself, with no screen opened above it.
    EXPECT_EQ(scene.Top(), scene.Hub());
    scene.ScreenshotsInPlace("hub_first_run_tutorial");

    // The next visit of the same career shows neither, even on a device still
    // in its first season.
    settings->IsItFirstSeason = true;
    // The old hub is taken off and a new one loaded, so the decision about the welcome is made
    // again. The player's HasPassedWelcomeMessage, checked above, is what still tells this career
    // from a new one.
    scene.stack.screens->GoBack(false, nullptr);
    scene.stack.screens->LoadScreen("NextGameScreen", nullptr, false);
    scene.Settle();
    scene.Advance(400);
    EXPECT_FALSE(IsUp(scene.Find("NewPlayerPopup")));
    EXPECT_FALSE(scene.Find("BaseballLevelPopup"));
}

TEST_F(HubFirstRunTest, WithTheTutorialSwitchedOffTheWelcomeLeadsToTheChallenges) {
    auto analytics = std::make_shared<TutorialOffAnalytics>();
    // Replaced before the scene is made, so the hub asks this object about the tutorial. Events go
    // to it as well, which is why the last check reads this list and not the career's.
    DataContainer::Instance().AnalyticsSender = analytics;
    HubScene scene(career);
    scene.Settle();
    scene.Advance(400);
    // Closed without an answer to the question, which then stores nothing.
    scene.Click("NewPlayerCloseButton");
    scene.Advance(400);
    ASSERT_TRUE(scene.Top());
    EXPECT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_CHALLENGES");
    EXPECT_FALSE(DataContainer::Instance().GetGlobalPlayerProfile()->IsTutorialInProgress());
    EXPECT_EQ(DataContainer::Instance().GetGlobalPlayerProfile()->SportsKnowledgeLevel, -1);
    // Looks for the common beginning of the name, so an event for any level would be caught.
    EXPECT_TRUE(std::none_of(analytics->events.begin(), analytics->events.end(),
                             [](const std::string& e) { return e.starts_with("EVENT_BASEBALL_LEVEL_"); }));
}

TEST_F(HubFirstRunTest, QueuedAchievementsShowOneAfterAnotherAndATapOpensThem) {
    settings->IsItFirstSeason = false;
    auto& achievements = AchievementsEngine::GetInstance();
    // The second id is unknown on purpose. The queue must pass over it and show three banners:
    // first_win, double_digits and starter_graduate, one at a time.
    achievements.ListAchievementsToUnlock = {"first_win", "no_such_achievement", "double_digits",
                                             "starter_graduate"};
    HubScene scene(career);
    scene.Advance(400);
    ASSERT_EQ(Banners(scene).size(), 1u) << "one banner at a time";
    EXPECT_EQ(BannerName(scene), QStringLiteral("Opening Day Smile"));
    scene.ScreenshotsInPlace("hub_achievement_banner", 100);

    // Still up just before its time, gone after its hide animation.
    scene.Advance(UnlockedAchievementView::SHOW_DURATION_MS - 1000);
    EXPECT_EQ(BannerName(scene), QStringLiteral("Opening Day Smile"));
    // Goes past the rest of the show time and the hide animation, yet stays well within the time
    // of the next banner.
    scene.Advance(1400);
    ASSERT_EQ(Banners(scene).size(), 1u);
    EXPECT_EQ(BannerName(scene), QStringLiteral("Double Digits")) << "an unknown id gives way to the next";

    // The tap does two things: it opens the achievements and ends this banner early, which makes
    // room for the last one.
    scene.Click("AchievementBannerButton");
    ASSERT_TRUE(scene.Top());
    EXPECT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_ACHIEVEMENTS");
    scene.Advance(400);
    ASSERT_EQ(Banners(scene).size(), 1u) << "the tapped banner went and the last one came";
    EXPECT_EQ(BannerName(scene), QStringLiteral("Learning the Ropes"));
    // Its time runs out under the achievements screen too.
    scene.Advance(UnlockedAchievementView::SHOW_DURATION_MS + 400);
    scene.Click("BackButton");
    scene.Advance(400);
    EXPECT_EQ(scene.Top(), scene.Hub());
    EXPECT_TRUE(Banners(scene).empty());
    EXPECT_TRUE(achievements.ListAchievementsToUnlock.empty());
}

TEST_F(HubFirstRunTest, AFinishedDayAnnouncesWhatWasUnlockedMeanwhile) {
    settings->IsItFirstSeason = false;
    // Taken off before the hub opens, so the day can run without a game of the user to wait for.
    career.GiveTheUserTheDayOff();
    HubScene scene(career);
    EXPECT_TRUE(Banners(scene).empty());
    // Queued after the opening and before Settle: the hub found nothing to show at first, so this
    // banner can only come from the finished day.
    AchievementsEngine::GetInstance().ListAchievementsToUnlock = {"double_digits"};
    scene.Settle();
    EXPECT_EQ(career.season->CurrentDay, 1) << "the off day was played";
    EXPECT_EQ(BannerName(scene), QStringLiteral("Double Digits"));
}

TEST_F(HubFirstRunTest, AFranchisePlayerCareerMeetsNeitherTheWelcomeNorTheBanners) {
    // Set before the scene is made, since the hub reads the mode when it opens.
    career.season->SeasonConfig->IsMyFranchisePlayerMode = true;
    auto& achievements = AchievementsEngine::GetInstance();
    achievements.ListAchievementsToUnlock = {"first_win"};
    HubScene scene(career);
    scene.Settle();
    scene.Advance(400);
    EXPECT_FALSE(IsUp(scene.Find("NewPlayerPopup")));
    EXPECT_FALSE(scene.Find("BaseballLevelPopup"));
    EXPECT_TRUE(settings->IsItFirstSeason) << "kept for a career that can show it";
    EXPECT_TRUE(Banners(scene).empty());
    // The queue must stay whole, not merely unseen: an entry taken out without a banner would be
    // lost.
    EXPECT_EQ(achievements.ListAchievementsToUnlock, std::vector<std::string>{"first_win"});
}

} // namespace
} // namespace xb
