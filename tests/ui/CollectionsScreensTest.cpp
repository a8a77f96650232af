// The albums and the achievements of a career of the real game: rings won
// against the packaged catalogue, legends collected from the roster, the
// achievement cards with their share, and both schedule views.

#include "franchise/AchievementsEngine.h"
#include "sports/baseball/PackagedPlayers.h"
#include "state/DataContainer.h"
#include "ui/TrophyRoomFixture.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/history/AchievementsScreen.h"
#include "ui/history/CoachScheduleScreen.h"
#include "ui/history/CollectableRingsScreen.h"
#include "ui/history/LegendsCollectionScreen.h"
#include "ui/history/ScheduleScreen.h"
#include "ui/season/GameScoreScreen.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubScene;
using test::TrophyRoomCareer;

// Changes a career first, then opens an album, achievement or schedule screen over it and compares
// the QML with the data behind it. Screens are loaded by route instead of through the hub's
// buttons. Expected totals are worked out from the loaded catalogue or season, so they follow
// changes in the packaged data. Where a change must show on a screen already visited, the test
// goes back and opens it again.
class CollectionsScreensTest : public ::testing::Test {
protected:
    // Loads the route, lets the transition finish and casts the top screen; null means that
    // another kind of screen came up.
    template <class Screen> Screen* Open(HubScene& scene, const char* route) {
        scene.stack.screens->LoadScreen(route, nullptr, false);
        scene.Advance(400);
        return qobject_cast<Screen*>(scene.Top());
    }
    // Runs frames until the named row exists, since a list may create its rows after the screen is
    // up. If it does not turn up, the result is null.
    QObject* Row(HubScene& scene, const std::string& name) {
        scene.RunUntil([&] { return scene.Find(name.c_str()) != nullptr; });
        return scene.Find(name.c_str());
    }

    // The hub is not part of the fixture, so that a test can alter the career before the hub is
    // built on it.
    TrophyRoomCareer career;
};

TEST_F(CollectionsScreensTest, TheRingAlbumCountsTheTeamsRingsAndShowsTheWonOnesInColour) {
    // One ring of the catalogue, and one no longer in it: both count.
    career.UserTeam().ListCollectedRings = {"ring_ember_ruby", "ring_retired_design"};
    HubScene scene(career);
    auto* rings = Open<CollectableRingsScreen>(scene, "Clubhouse/CollectableRings");
    ASSERT_TRUE(rings);
    ASSERT_GE(rings->CollectableRings.ListRings.size(), 5U);
    const std::size_t total = rings->CollectableRings.ListRings.size();
    EXPECT_EQ(scene.Text("TotalCountLabel").toStdString(), "2/" + std::to_string(total));
    for (std::size_t i = 0; i < total; ++i) {
        QObject* cell = Row(scene, "RingCell_" + std::to_string(i));
        const auto& ring = rings->CollectableRings.ListRings[i];
        const bool isWon = ring.Id == "ring_ember_ruby";
        EXPECT_EQ(TrophyRoomCareer::TextOf(cell, "RingName"),
                  isWon ? ring.Name : TranslationService::Instance()->GetString("rings_locked"));
        auto* canvas =
            qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(cell, QStringLiteral("CellCanvas")));
        ASSERT_TRUE(canvas);
        // Comparing the two booleans checks both directions: the won ring at full opacity, and the
        // others at less.
        EXPECT_EQ(canvas->opacity() == 1.0, isWon) << ring.Id;
    }
    scene.ScreenshotsInPlace("collections_rings");
}

TEST_F(CollectionsScreensTest, ALegendOnTheRosterIsCollectedOnceWhenTheAlbumOpens) {
    const auto& legends = PackagedPlayers::Shared()->GetExistingBatters().at(SportsTeam::FREE_AGENTS_NAME);
    ASSERT_FALSE(legends.empty());
    // A copy joins the roster, so the shared packaged player is left untouched for other tests.
    auto legend = std::make_shared<BaseballBatter>(*legends.front());
    career.UserTeam().listBatters.push_back(legend);
    HubScene scene(career);
    auto* album = Open<LegendsCollectionScreen>(scene, "Clubhouse/LegendsCollection");
    ASSERT_TRUE(album);
    // Lets the writes started by opening the album finish before the player is read back.
    career.saver->WaitForPendingSaves();
    const auto stored = DataContainer::Instance().GetPlayer();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ListLegendaryPlayersCollected, std::vector<std::string>{legend->UniqueId});

    // Sections follow the position list; each legend is in his own.
    int total = 0;
    for (const auto& [position, players] : album->Positions()) {
        for (const auto& player : players) {
            // Pitchers are skipped because the check below reads the position from a batter; they
            // still count towards the total.
            if (position == "P") continue;
            EXPECT_EQ(std::dynamic_pointer_cast<BaseballBatter>(player)->preferedPosition, position);
        }
        total += static_cast<int>(players.size());
    }
    EXPECT_EQ(scene.Text("TotalCountLabel").toStdString(), "1/" + std::to_string(total));
    EXPECT_EQ(album->Positions().back().first, "P");
    scene.ScreenshotsInPlace("collections_legends");

    // Opening it again adds nothing.
    TrophyRoomCareer::PressBack(scene);
    ASSERT_TRUE(Open<LegendsCollectionScreen>(scene, "Clubhouse/LegendsCollection"));
    career.saver->WaitForPendingSaves();
    EXPECT_EQ(DataContainer::Instance().GetPlayer()->ListLegendaryPlayersCollected.size(), 1U);
}

TEST_F(CollectionsScreensTest, AchievementCardsCountTheirCategoryAndOnlyUnlockedOnesShare) {
    auto& engine = AchievementsEngine::GetInstance();
    const auto& catalogue = engine.GetAchievements();
    ASSERT_TRUE(catalogue);
    HubScene scene(career);
    auto* screen = Open<AchievementsScreen>(scene, "Clubhouse/Achievements");
    ASSERT_TRUE(screen);
    // The name of level 1 is at index 1 of the string array, so the level number is used as the
    // index without an offset.
    const std::string firstName = TranslationService::Instance()->GetStringArray("achievements_levels").at(1);
    EXPECT_EQ(scene.Text("LevelLabel").toStdString(), "Level 1 · " + firstName);

    const Achievement& first = catalogue->ListAchievements.front();
    // The number of basics is counted from the catalogue, so the expected subtitle stays right
    // when achievements are added.
    const int basics = static_cast<int>(std::count_if(
        catalogue->ListAchievements.begin(), catalogue->ListAchievements.end(),
        [](const Achievement& achievement) { return achievement.Category == AchievementCategory::BASICS; }));
    QObject* card = Row(scene, "AchievementsCard");
    const std::string subtitle = TrophyRoomCareer::TextOf(card, "CardSubtitle");
    // rfind with position 0 tests for a prefix: the subtitle has to begin with this text, and what
    // follows it is left open.
    EXPECT_EQ(subtitle.rfind("0 of " + std::to_string(basics) + " unlocked", 0), 0U) << subtitle;
    QObject* cell = Row(scene, "Achievement_" + first.Id);
    auto* canvas = qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(cell, QStringLiteral("Canvas")));
    ASSERT_TRUE(canvas);
    EXPECT_DOUBLE_EQ(canvas->opacity(), 0.4);
    // The clipboard belongs to the whole application, so it is emptied first; older text would
    // look like a share.
    QGuiApplication::clipboard()->clear();
    test::Scene::Click(ObjectTreeUtils::FindDeepChild(cell, QStringLiteral("CellButton")));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty()) << "a locked achievement shares nothing";
    scene.ScreenshotsInPlace("achievements_new_save");

    // Unlocks index 0, the achievement whose cell was just tapped while locked.
    ASSERT_TRUE(engine.UnlockAchievement(*career.season, 0, true));
    TrophyRoomCareer::PressBack(scene);
    ASSERT_TRUE(Open<AchievementsScreen>(scene, "Clubhouse/Achievements"));
    // The first screen has been closed, so the cell and its canvas are looked up again instead of
    // reusing the old pointers.
    cell = Row(scene, "Achievement_" + first.Id);
    canvas = qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(cell, QStringLiteral("Canvas")));
    EXPECT_DOUBLE_EQ(canvas->opacity(), 1.0);
    test::Scene::Click(ObjectTreeUtils::FindDeepChild(cell, QStringLiteral("CellButton")));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QString::fromStdString(first.Name)));
    const auto& events = career.analytics->events;
    // Two cells were tapped, one locked and one unlocked, and a single share event may come of it.
    EXPECT_EQ(std::count(events.begin(), events.end(), "EVENT_ACHIEVEMENT_SHARE"), 1);
    scene.ScreenshotsInPlace("achievements_unlocked");
}

TEST_F(CollectionsScreensTest, TheLeagueDayStartsOnDayOneAndItsButtonsStopAtBothEnds) {
    HubScene scene(career);
    auto* day = Open<ScheduleScreen>(scene, "Season/Schedule");
    ASSERT_TRUE(day);
    // Days count from 0 in the code and from 1 in the label, so day 0 reads "Day 1".
    EXPECT_EQ(day->CurrentDay(), 0);
    EXPECT_EQ(scene.Text("CurrentDayLabel").toStdString(), "Day 1");
    ASSERT_FALSE(day->Rows().empty());
    // The first row of the day must be the user's own game, whether at home or away.
    const auto& clubGame = *day->Rows().front().gameScore;
    EXPECT_TRUE(clubGame.homeTeamId == career.UserTeam().Id ||
                clubGame.visitorTeamId == career.UserTeam().Id);
    for (const auto& row : day->Rows())
        EXPECT_FALSE(row.isClickable) << "nothing is played yet";
    scene.ScreenshotsInPlace("schedule_league_day");

    scene.Click("PreviousDayButton");
    EXPECT_EQ(day->CurrentDay(), 0);
    const int last = career.season->DaysInSeason() - 1;
    // Reaching the last day takes `last` taps from day 0; the five extra ones push against the
    // end.
    for (int i = 0; i < last + 5; ++i)
        scene.Click("NextDayButton");
    EXPECT_EQ(day->CurrentDay(), last) << "the next-day button stops on the last day";
    EXPECT_EQ(scene.Text("CurrentDayLabel").toStdString(), "Day " + std::to_string(last + 1));
}

TEST_F(CollectionsScreensTest, TheClubScheduleMarksTodayBeforeItsMilestonesAndOpensPlayedGames) {
    // Set before the hub is built, so the schedule opens with days 0 to 19 behind it.
    career.season->CurrentDay = 20;
    HubScene scene(career);
    auto* schedule = Open<CoachScheduleScreen>(scene, "Season/CoachSchedule");
    ASSERT_TRUE(schedule);
    const auto& rows = schedule->Rows();
    const auto today =
        std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.isCurrentDay; });
    ASSERT_NE(today, rows.end());
    // The row after today's is read next, so it has to exist.
    ASSERT_NE(today + 1, rows.end());
    EXPECT_EQ((today + 1)->sectionKey, "draft_reveal_day") << "today's title comes before the milestone";
    EXPECT_EQ(rows.back().sectionKey, "end_of_season");
    for (const auto& row : rows)
        if (!row.IsSection()) {
            // Games before day 20 can be opened; those of day 20 itself and later cannot.
            EXPECT_EQ(row.isClickable, row.day < 20);
        }
    scene.ScreenshotsInPlace("schedule_club");

    const auto played =
        std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.isClickable; });
    ASSERT_NE(played, rows.end());
    // Rows are named by their index in the list, section titles included, so the iterator's
    // distance gives the name to look for.
    const int index = static_cast<int>(played - rows.begin());
    // The list is scrolled to the row before the lookup, as a row far out of view may have no item
    // to tap.
    test::BringRowIntoView(scene.Find("ScrollView"), index);
    QObject* row = Row(scene, "ScheduleRow_" + std::to_string(index));
    test::Scene::Click(ObjectTreeUtils::FindDeepChild(row, QStringLiteral("CellButton")));
    scene.Advance(400);
    EXPECT_NE(scene.Top(), schedule) << "a played game opens its score";
    TrophyRoomCareer::PressBack(scene);
    EXPECT_EQ(scene.Top(), schedule);
    EXPECT_EQ(schedule->Rows().size(), rows.size());
}

} // namespace
} // namespace xb
