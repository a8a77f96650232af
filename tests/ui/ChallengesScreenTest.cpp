// The challenges screen of a career of the real game, opened from the hub:
// the starter tab first while the chain runs, the daily and weekly sets with
// their countdowns, a finished challenge claimed once with its banner, and
// the back key home.

#include "ui/season/ChallengesScreen.h"

#include "franchise/ChallengesEngine.h"
#include "online/GameBackendService.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballGame.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "ui/HubCareer.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <algorithm>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

// Drives the shared challenges engine on a hand-set clock and reads the outcome off the QML tree.
// The fixture draws the sets at START; the screen tests then adjust the engine, the season or the
// login state, build a HubScene over the career and, where they need the screen, reach it through
// the hub's events button. What the hub should find on opening is set before the HubScene is
// built. Times are in milliseconds: assigning `now` moves the engine's clock, while Advance runs
// the frames in which the labels catch up. The last test needs no career and checks the countdown
// text alone.
constexpr double HOUR = 3600000;
// A fixed instant keeps the ends of the sets easy to work out: the daily set drawn here ends at
// START + 24 * HOUR, the weekly one at START + 7 * 24 * HOUR.
constexpr double START = 1'900'000'000'000;

// Holds the career and the clock that the engine reads. The engine is a singleton that outlives
// the fixture, so whatever the constructor hooks into it has to be undone in the destructor.
class ChallengesScreenTest : public ::testing::Test {
protected:
    ChallengesScreenTest() {
        // The lambda reads `now` at the time of the call, so a test moves time by plain
        // assignment. It goes in before the sets are drawn, or they would not be dated from START.
        challenges.SetClock([this] { return now; });
        // The slot is loaded: the templates are bound and the first sets drawn.
        career.engine.OnGameSaveLoaded();
        // Puts the first step of the starter chain in place, the single row that the starter tab
        // is expected to show.
        challenges.InitFirstStarterChallenge();
    }
    ~ChallengesScreenTest() override {
        // The clock lambda holds `this`; left in the singleton, it would read `now` from a
        // destroyed fixture.
        challenges.SetClock(nullptr);
        // Resets the engine's state, so that the next test does not start with this one's
        // challenges.
        challenges.RestartGame();
    }

    // Goes through the hub's button and lets the transition run before looking at the top of the
    // stack. Gives null when another kind of screen is there, which callers assert on.
    ChallengesScreen* Open(HubScene& scene) {
        scene.Click("EventsButton");
        scene.Advance(400);
        return qobject_cast<ChallengesScreen*>(scene.Top());
    }
    // Rows are named by index from 0, and a missing row gives null. Tests count rows this way:
    // with six challenges, Cell 5 exists and Cell 6 does not.
    QQuickItem* Cell(HubScene& scene, int row) {
        return qobject_cast<QQuickItem*>(scene.Find(("ChallengeCell_" + std::to_string(row)).c_str()));
    }
    // Searches inside one cell, because the rows use the same child names. A missing cell or child
    // reads as an empty string, so the comparison fails instead of crashing.
    static QString ChildText(QQuickItem* cell, const char* name) {
        QObject* child = cell ? cell->findChild<QObject*>(QString::fromLatin1(name)) : nullptr;
        return child ? child->property("text").toString() : QString();
    }
    // isVisible takes the parents into account, so a child in a hidden container counts as not
    // shown. A missing cell or child also gives false.
    static bool ChildShown(QQuickItem* cell, const char* name) {
        auto* child = cell ? cell->findChild<QQuickItem*>(QString::fromLatin1(name)) : nullptr;
        return child && child->isVisible();
    }
    // Reads the challenges back from the store rather than from the engine. Pending saves are
    // waited for first, or the read could return the list as it was before the claim. A list that
    // cannot be loaded comes back empty.
    std::vector<Challenge> Stored() {
        career.saver->WaitForPendingSaves();
        const auto stored = career.saver->Load<std::vector<Challenge>>(ChallengesEngine::PREFS_CHALLENGES);
        return stored ? *stored : std::vector<Challenge>{};
    }

    // Must stay alive as long as the engine holds the clock lambda; the destructor body removes
    // the lambda before the members go.
    double now = START;
    ChallengesEngine& challenges = ChallengesEngine::GetInstance();
    HubCareer career;
};

// Follows one save through the starter, daily and weekly tabs, with a claim refused, then paid, in
// between.
TEST_F(ChallengesScreenTest, TabsCountdownsAndAClaimPaidOnce) {
    ASSERT_EQ(challenges.GetDailyChallenges().size(), 6u);
    ASSERT_EQ(challenges.GetWeeklyChallenges().size(), 4u);
    // The first daily challenge is done and waits for its reward.
    Challenge& done = challenges.ListChallenges[0];
    ASSERT_TRUE(done.IsDaily);
    done.SetProgress(done.ValueToAchieve);
    // `done` refers to an element of the engine's list, and the claim removes that element. The
    // id, title and reward are copied now because they are compared after the claim.
    const std::string doneId = done.Id;
    const std::string doneTitle = done.Title;
    const int reward = done.RewardValue;
    // Leaves the second daily challenge partly done, so its row has a progress text of the form
    // 1/N to check.
    challenges.ListChallenges[1].SetProgress(1);

    HubScene scene(career);
    scene.Settle();
    EXPECT_TRUE(scene.IsShown("EventsUnreadChip")) << "a waiting reward lights the hub's events button";
    // Leaves 1 h, 2 min and 3 s of the daily set. The engine's clock stands still between
    // assignments, so the label can be compared to the second: 01:02:03.
    now = START + 24 * HOUR - (HOUR + 2 * 60000 + 3000);
    ChallengesScreen* screen = Open(scene);
    ASSERT_TRUE(screen);

    // A new save opens on the starter chain.
    EXPECT_EQ(screen->SelectedTabIndex, ChallengesScreen::TAB_STARTER);
    EXPECT_TRUE(scene.IsShown("StarterTabButton"));
    EXPECT_TRUE(scene.IsShown("ToolbarItemSelector2"));
    EXPECT_FALSE(scene.IsShown("ExpireLabel"));
    QQuickItem* step = Cell(scene, 0);
    ASSERT_TRUE(step);
    EXPECT_EQ(ChildText(step, "ChallengeTitle"), QStringLiteral("Meet Your Roster"));
    EXPECT_EQ(ChildText(step, "ChallengeRewards"), QStringLiteral("+50 training points"));
    EXPECT_FALSE(ChildShown(step, "ProgressBarContainer")) << "a starter step shows no progress bar";
    EXPECT_FALSE(Cell(scene, 1));
    scene.ScreenshotsInPlace("challenges_starter");

    // The daily set: the done one offers its reward, the others their progress.
    scene.Click("DailyTabButton");
    scene.Advance(400);
    // The ExpireLabel was hidden on the starter tab; on the daily tab it shows the time left set
    // up above.
    EXPECT_EQ(scene.Text("ExpireLabel"), QStringLiteral("Ends in 01:02:03"));
    EXPECT_TRUE(scene.IsShown("ToolbarItemSelector0"));
    EXPECT_FALSE(scene.IsShown("ToolbarItemSelector2"));
    QQuickItem* first = Cell(scene, 0);
    ASSERT_TRUE(first);
    EXPECT_TRUE(ChildShown(first, "GetRewardButton"));
    EXPECT_FALSE(ChildShown(first, "ProgressBarContainer"));
    QQuickItem* second = Cell(scene, 1);
    EXPECT_TRUE(ChildShown(second, "ProgressBarContainer"));
    EXPECT_FALSE(ChildShown(second, "GetRewardButton"));
    EXPECT_EQ(ChildText(second, "ChallengeProgress"),
              QStringLiteral("1/%1").arg(static_cast<int>(challenges.ListChallenges[1].ValueToAchieve)));
    ASSERT_TRUE(Cell(scene, 5));
    EXPECT_FALSE(Cell(scene, 6));
    scene.ScreenshotsInPlace("challenges_daily");

    // A tap on a row still in progress does nothing, nor does a claim while a
    // live game is unfinished; then the done one pays once.
    const int points = career.UserTeam().TrainingPoints();
    scene.Click("ChallengeCell_1");
    scene.Advance(100);
    EXPECT_FALSE(scene.IsShown("RewardLayout"));
    const auto& store = BaseballDataContainer::Instance();
    // Saves a newly made game as the current one, which is the unfinished live game that has to
    // hold the claim back.
    store->SaveCurrentGame(
        std::make_shared<BaseballGame>(career.season->ListTeams[0], career.season->ListTeams[1]));
    scene.Click("ChallengeCell_0");
    scene.Advance(100);
    EXPECT_FALSE(scene.IsShown("RewardLayout"));
    EXPECT_EQ(career.UserTeam().TrainingPoints(), points);
    // The refused claim must also leave the challenge in the engine's list, otherwise the reward
    // would be lost.
    EXPECT_NE(challenges.FindChallenge(doneId), nullptr);
    // With no current game the same tap on the same row goes through, which shows that the game
    // was what blocked it.
    store->SaveCurrentGame(nullptr);
    scene.Click("ChallengeCell_0");
    scene.Advance(100);
    EXPECT_EQ(career.UserTeam().TrainingPoints(), points + reward);
    EXPECT_TRUE(scene.IsShown("RewardLayout"));
    EXPECT_FALSE(scene.IsShown("Content"));
    EXPECT_EQ(scene.Text("RewardChallengeName"), QString::fromStdString(doneTitle));
    EXPECT_EQ(scene.Text("RewardLayoutRewardLabel"), QStringLiteral("+%1 training points").arg(reward));
    // Three taps were made on challenge rows, but one reward was paid, so one rewarded event and
    // one daily event are expected.
    EXPECT_EQ(career.analytics->Count("EVENT_CHALLENGE_REWARDED"), 1);
    EXPECT_EQ(career.analytics->Count("EVENT_CHALLENGE_DAILY"), 1);
    scene.ScreenshotsInPlace("challenges_reward", 100);
    // Runs past the reward banner; afterwards the list is back and the claimed challenge is gone
    // from the engine.
    scene.Advance(2500 + 400);
    EXPECT_FALSE(scene.IsShown("RewardLayout"));
    EXPECT_TRUE(scene.IsShown("Content"));
    EXPECT_EQ(challenges.FindChallenge(doneId), nullptr);
    for (const auto& stored : Stored())
        EXPECT_NE(stored.Id, doneId) << "a reload cannot pay it again";
    EXPECT_EQ(challenges.GetDailyChallenges().back().Progress, 1) << "the daily sweep counts the claim";
    // Six daily rows less the claimed one leaves five, at indexes 0 to 4.
    ASSERT_TRUE(Cell(scene, 4));
    EXPECT_FALSE(Cell(scene, 5));

    // The weekly set counts whole days; a set that ends stops at zero.
    now = START + 7 * 24 * HOUR - (3 * 24 * HOUR + 4 * HOUR);
    scene.Click("WeeklyTabButton");
    scene.Advance(100);
    EXPECT_EQ(scene.Text("ExpireLabel"), QStringLiteral("Ends in 3:04:00:00"));
    scene.ScreenshotsInPlace("challenges_weekly");
    // One day past the end of the weekly set: the remaining time is minus 24 hours, and the label
    // has to hold at zero.
    now = START + 8 * 24 * HOUR;
    scene.Advance(100);
    EXPECT_EQ(scene.Text("ExpireLabel"), QStringLiteral("Ends in 0:00:00:00"));

    // The back key goes home.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes to the window itself, so it takes the same route through the focus handling as
    // a real key press.
    QCoreApplication::sendEvent(&scene.stack.scene.Window(), &press);
    scene.Advance(400);
    EXPECT_EQ(scene.Top(), scene.Hub());
}

TEST_F(ChallengesScreenTest, ACollegeSaveKeepsToTheDailyTabWithNeitherOnlineNorBallparkChallenges) {
    // The fixture drew its sets before the mode changed. The checks below therefore also cover
    // challenges already drawn that a college save should not have.
    career.season->SeasonConfig->SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::College;
    HubScene scene(career);
    scene.Settle();
    ChallengesScreen* screen = Open(scene);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->SelectedTabIndex, ChallengesScreen::TAB_DAILY);
    EXPECT_FALSE(scene.IsShown("StarterTabButton"));
    // Unsuitable challenges must be replaced and not just dropped, so the daily set still counts
    // six.
    ASSERT_EQ(challenges.GetDailyChallenges().size(), 6u);
    for (const auto& challenge : challenges.ListChallenges) {
        EXPECT_FALSE(challenge.IsTiedToMp()) << challenge.Title;
        EXPECT_FALSE(challenge.IsStadiumRelated()) << challenge.Title;
    }
    ASSERT_TRUE(Cell(scene, 5));
}

TEST_F(ChallengesScreenTest, AnOnlineChallengeGivesWayWhileTheBackendCannotBeReached) {
    const auto& models = challenges.GetChallengeModels()->ListChallengeModels;
    // Picks a daily online model from the catalogue, so that the test does not depend on an online
    // challenge having been drawn by chance.
    const auto online = std::find_if(models.begin(), models.end(), [](const ChallengeModel& model) {
        return model.IsDaily && ChallengeModel::IsTiedToMp(model.Type) && !model.IsEligibleForMyPlayer;
    });
    ASSERT_NE(online, models.end());
    const auto hasOnline = [this] {
        return std::any_of(challenges.ListChallenges.begin(), challenges.ListChallenges.end(),
                           [](const Challenge& challenge) { return challenge.IsTiedToMp(); });
    };
    const std::size_t dailies = challenges.GetDailyChallenges().size();
    // Logged in comes first, as the control: the added online challenge must stay. The logged-out
    // pass must then clear both it and the newly added one. Ending on false also leaves the static
    // login state logged out.
    for (const bool loggedIn : {true, false}) {
        GameBackendService::SetLoggedIn(loggedIn);
        challenges.GenerateChallengeFromModel(&*online, true, 0);
        HubScene scene(career);
        scene.Settle();
        ASSERT_TRUE(Open(scene));
        EXPECT_EQ(hasOnline(), loggedIn) << "logged in: " << loggedIn;
    }
    // Each pass adds one daily challenge. When the online ones are swapped for others the total
    // stays at the old count plus two; simply deleting them would make it smaller.
    EXPECT_EQ(challenges.GetDailyChallenges().size(), dailies + 2) << "each gave way to another daily one";
}

TEST_F(ChallengesScreenTest, TheHubDrawsNoOnlineChallengeForASaveThatCannotPlayOnline) {
    // With the backend reachable, the season's CanPlayMpMode flag is what has to keep online
    // challenges away.
    GameBackendService::SetLoggedIn(true);
    career.season->SeasonConfig->CanPlayMpMode = false;
    // The fixture drew its sets before the flag was cleared. Online ones from that draw are taken
    // out, so one found at the end must come from a later draw.
    std::erase_if(challenges.ListChallenges, [](const Challenge& challenge) { return challenge.IsTiedToMp(); });
    const double firstDrawn = DataContainer::Instance().GetPlayer()->LastDailyChallengesGen;
    // A week of new sets, each drawn as the hub opens.
    for (int day = 0; day < 7; ++day) {
        // 25 hours carries the clock past the end of a daily set on each turn. Seven turns make
        // 175 hours, which is also past the 168 of a weekly set.
        now += 25 * HOUR;
        HubScene scene(career);
        scene.Settle();
    }
    EXPECT_GT(DataContainer::Instance().GetPlayer()->LastDailyChallengesGen, firstDrawn) << "new sets were drawn";
    for (const auto& challenge : challenges.ListChallenges)
        EXPECT_FALSE(challenge.IsTiedToMp()) << challenge.Title;
    // The login state is static, so it is put back for the tests that follow.
    GameBackendService::SetLoggedIn(false);
}

TEST(ChallengesCountdown, CountdownsReadInHoursOrInDaysAndNeverBelowZero) {
    // The first case is 3,723,000 ms, or 1 h 2 min 3 s. Negative values stand for a set that has
    // already ended and must give zeros in both formats.
    const struct {
        double remaining;
        bool isWeekly;
        const char* text;
    } cases[] = {
        {HOUR + 2 * 60000 + 3000, false, "01:02:03"},
        {3 * 24 * HOUR + 4 * HOUR, true, "3:04:00:00"},
        {-5000, false, "00:00:00"},
        {-5000, true, "0:00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChallengesScreen::FormatRemaining(START + c.remaining, START, c.isWeekly), c.text)
            << c.text;
}

} // namespace
} // namespace xb
