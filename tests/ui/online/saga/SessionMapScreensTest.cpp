// Session maps through their screens: the selection gates its templates and
// charges the entry, the map is played node by node on the device to the
// boss's win, whose reward is paid once, and to a death that ends the run;
// a map finished before asks for the difficulty.

#include "model/PlayerProfile.h"
#include "online/saga/EconomicsEngine.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "state/DataContainer.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/online/saga/SessionLevelSelectionScreen.h"
#include "ui/online/saga/SessionMainScreen.h"
#include "ui/season/GameScoreScreen.h"

#include <QColor>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb::test {
namespace {

// The tests play session maps by clicking nodes on a real career, then compare the screen with the
// run's state, the stored profile and the stored map. MakeTheClub must come first, because it
// makes the club so strong or so weak that PlayTheRun ends in the wanted way. Open goes through
// the selection route, which leads straight to the map while one is stored, so whether a map is
// stored decides which screen a test meets next.
class SessionMapScreensTest : public ::testing::Test {
protected:
    SessionMapScreensTest() : scene(career) {
        EconomicsEngine::ResetInstance();
        scene.Settle();
    }
    ~SessionMapScreensTest() override { EconomicsEngine::ResetInstance(); }

    // The user's club far above (or below) every opponent, so that the run's end is known.
    void MakeTheClub(int hits) {
        // With 400, each batter gains 400 contact and 100 power, and each pitcher's contact goes
        // down by 400. The sign is turned for pitchers because contact there helps the opponent.
        // With -600 everything goes the other way.
        for (const auto& batter : career.UserTeam().listBatters) {
            batter->AugmentContactGeneration(hits);
            batter->AugmentPowerGeneration(hits / 4);
        }
        for (const auto& pitcher : career.UserTeam().listPitchers)
            pitcher->AugmentContactGeneration(-hits);
    }
    void Open(const char* route) {
        scene.stack.screens->LoadScreen(route, nullptr, true);
        scene.Advance(400);
    }
    void Click(const char* name) {
        QObject* widget = scene.Find(name);
        // ASSERT returns from this helper only: a missing widget is reported by name and not
        // clicked, but the test that called it runs on.
        ASSERT_TRUE(widget) << name;
        Scene::Click(widget);
        scene.Advance(300);
    }
    void Back() {
        scene.Top()->OnBackPressed();
        scene.Advance(400);
    }
    bool Shown(const char* name) const {
        QObject* item = scene.Find(name);
        return item && item->property("visible").toBool() && item->property("opacity").toDouble() > 0.5;
    }
    PlayerProfile& Profile() { return *DataContainer::Instance().GetPlayer(); }
    // A new copy from the saver at each call, to be compared with the live profile. Call it again
    // after every step that should have saved something.
    std::shared_ptr<PlayerProfile> StoredProfile() {
        return DataContainer::Instance().Saver().Load<PlayerProfile>(DataContainer::PREFS_PLAYER);
    }
    bool MapStored() { return DataContainer::Instance().LoadSessionMap<BaseballTeam>() != nullptr; }
    // Plays nodes, first playable first, until the run is won or lost.
    int PlayTheRun() {
        int games = 0;
        // The bound ends a run that is neither won nor lost. Heal nodes use up a step too, but do
        // not count as games.
        for (int step = 0; step < 60; ++step) {
            // The top screen is looked up again at each step, since the clicks below open and
            // close screens.
            auto* map = qobject_cast<SessionMainScreen*>(scene.Top());
            if (!map || !map->GetSession()) return games;
            const SessionMapState& state = *map->GetSession();
            if (state.HasWon || state.Lives < 1) return games;
            const auto& levels = map->SelectedMap()->ListLevels;
            // Before the first node is taken there is no current one, and the null pointer asks
            // which nodes can start a run.
            const auto* current = state.CurrentNodeId.empty() ? nullptr : map->SelectedMap()->GetLevelByNodeId(state.CurrentNodeId);
            int index = -1;
            // The condition on `index` stops the search at the first match, so the lowest playable
            // node is taken and a run follows the same choice each time.
            for (std::size_t i = 0; i < levels.size() && index < 0; ++i)
                if (levels[i]->IsPlayable(current)) index = static_cast<int>(i);
            if (index < 0) return games;
            const std::string cell = "NodeCell_" + std::to_string(index);
            Click(cell.c_str());
            // A heal node is taken by the click alone: it has no game to play and no score screen
            // to come back from.
            if (levels[static_cast<std::size_t>(index)]->IsHealNode) continue;
            EXPECT_FALSE(scene.Text("ModifiersLabel").isEmpty());
            if (games == 0) scene.ScreenshotsInPlace("session_node");
            Click("PlayNodeButton");
            ++games;
            // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
            // returns void.
            EXPECT_TRUE(dynamic_cast<GameScoreScreen*>(scene.Top())) << "the game's score is shown";
            Back();
        }
        return games;
    }

    // At a run's start: the start's crest on its badge, every other node on
    // the disabled picture with its boss's, heal's or opponent's icon faded,
    // and a line for each step the map allows.
    void ExpectTheCellsAndLinesOfTheMap() {
        auto* map = qobject_cast<SessionMainScreen*>(scene.Top());
        ASSERT_TRUE(map);
        const auto& levels = map->SelectedMap()->ListLevels;
        // A missing cell or part counts as hidden, so the comparisons below fail on it instead of
        // crashing.
        const auto shown = [](QObject* cell, const char* part) {
            auto* item = cell ? cell->findChild<QQuickItem*>(part) : nullptr;
            return item && item->isVisible();
        };
        int steps = 0;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const auto& level = *levels[i];
            SCOPED_TRACE(i);
            // One line is due for each child, so a node with two children adds 2 to the total
            // compared at the end.
            steps += static_cast<int>(level.ListChildrenIds.size());
            QObject* cell = scene.Find(("NodeCell_" + std::to_string(i)).c_str());
            ASSERT_TRUE(cell);
            // At the start of a run only the nodes of level 0 are open. The others must show the
            // disabled picture and an icon at half opacity.
            const bool open = level.LeafLevel == 0;
            EXPECT_EQ(shown(cell, "DisabledBackgroundBackground"), !open);
            EXPECT_EQ(shown(cell, "BossIcon"), level.IsBossNode);
            EXPECT_EQ(shown(cell, "HealIcon"), level.IsHealNode);
            EXPECT_EQ(shown(cell, "BadgeIcon"), !level.IsBossNode && !level.IsHealNode);
            EXPECT_FALSE(shown(cell, "BossBackground") || shown(cell, "HealBackground")) << "neither is open yet";
            const char* icon = level.IsBossNode ? "BossIcon" : level.IsHealNode ? "HealIcon" : "BadgeIcon";
            EXPECT_DOUBLE_EQ(cell->findChild<QQuickItem*>(icon)->opacity(), open ? 1.0 : 0.5);
            if (open && level.Team) {
                EXPECT_TRUE(shown(cell, "BadgeBackground"));
                // The expected colour goes through the same darkening by 0.85 as the badge, so it
                // follows the team's own colour and no fixed value is needed.
                EXPECT_EQ(cell->findChild<QQuickItem*>("BadgeBackground")->property("color").value<QColor>(),
                          ColorUtils::Darker(ColorUtils::ParseColor(level.Team->Color), 0.85f, false));
            }
        }
        EXPECT_TRUE(levels.back()->IsBossNode);
        // Without this, a map with no steps and no lines would pass the comparison below as 0
        // equal to 0.
        ASSERT_GT(steps, 0);
        EXPECT_EQ(scene.Find("MapLines")->property("links").toList().size(), steps);
    }

    // The career must stay declared before the scene: the scene is built from it, and members are
    // destroyed in reverse order, so the scene goes first.
    HubCareer career;
    HubScene scene;
};

TEST_F(SessionMapScreensTest, AMapIsEnteredForItsPriceAndWonOnceWithItsReward) {
    MakeTheClub(400);
    // Enough for two entries at 100 but not three: 250, then 150, then 50, where the last attempt
    // is refused.
    career.UserTeam().SetTrainingPoints(250);
    Open("Session/SessionLevelSelection");
    ASSERT_TRUE(qobject_cast<SessionLevelSelectionScreen*>(scene.Top()));
    EXPECT_EQ(scene.Text("MapName"), "Harbor Run");
    EXPECT_EQ(scene.Text("EnterPriceLabel"), "100 training points");
    EXPECT_FALSE(scene.Find("LockIcon")->property("visible").toBool());
    scene.ScreenshotsInPlace("session_selection");
    Click("NextButton");
    EXPECT_EQ(scene.Text("MapName"), "Desert Swing");
    EXPECT_TRUE(scene.Find("LockIcon")->property("visible").toBool());
    Click("EnterButton");
    EXPECT_FALSE(MapStored()) << "a locked map is not entered";
    Click("PreviousButton");

    Click("EnterButton");
    ASSERT_TRUE(qobject_cast<SessionMainScreen*>(scene.Top()));
    EXPECT_EQ(career.UserTeam().TrainingPoints(), 150);
    EXPECT_TRUE(MapStored());
    // Asserted before the lines that read through it, because a profile without a run has no state
    // here.
    ASSERT_TRUE(StoredProfile()->SessionMapState);
    EXPECT_EQ(StoredProfile()->SessionMapState->Lives, 3);
    EXPECT_EQ(scene.Text("SessionLivesLabel"), "3");
    EXPECT_TRUE(scene.Find("NodeCell_0")->findChild<QObject*>("BadgeHalo")->property("visible").toBool())
        << "only the start is playable";
    EXPECT_FALSE(scene.Find("NodeCell_1")->findChild<QObject*>("BadgeHalo")->property("visible").toBool());
    ExpectTheCellsAndLinesOfTheMap();
    scene.ScreenshotsInPlace("session_map");

    PlayTheRun();
    auto* map = qobject_cast<SessionMainScreen*>(scene.Top());
    ASSERT_TRUE(map && map->GetSession());
    ASSERT_TRUE(map->GetSession()->HasWon) << "the strong club lost its run";
    EXPECT_TRUE(Shown("WinScreen"));
    // The target is the whole reward, which can be checked before the label has finished counting.
    EXPECT_EQ(scene.Find("RewardLabel")->property("target").toLongLong(), 150);
    scene.Advance(3200);
    scene.ScreenshotsInPlace("session_win");
    EXPECT_EQ(EconomicsEngine::GetInstance().GetCurrencyAmount("ST"), 150);
    ASSERT_TRUE(StoredProfile()->SessionMapState);
    EXPECT_TRUE(StoredProfile()->SessionMapState->HasWon) << "the win is stored before it pays";

    // Left before the win is acknowledged: the stored map opens at once, on
    // its win again, and pays nothing more.
    Back();
    Open("Session/SessionLevelSelection");
    ASSERT_TRUE(qobject_cast<SessionMainScreen*>(scene.Top()));
    EXPECT_TRUE(Shown("WinScreen"));
    // A click on a node of a map already won must not start anything that pays: the balance stays
    // at 150.
    Click("NodeCell_0");
    EXPECT_EQ(EconomicsEngine::GetInstance().GetCurrencyAmount("ST"), 150);
    // Only this button ends the won run. It removes the stored map and the profile's state and
    // records the map as played, whereas going back left all of that in place.
    Click("WinScreenButton");
    EXPECT_FALSE(MapStored());
    EXPECT_FALSE(StoredProfile()->SessionMapState);
    EXPECT_TRUE(StoredProfile()->HasPlayedSessionMap("MAP_HARBOR_RUN"));

    // Finished once, the map asks for the difficulty; the next template is open now.
    Open("Session/SessionLevelSelection");
    Click("NextButton");
    EXPECT_FALSE(scene.Find("LockIcon")->property("visible").toBool());
    Click("PreviousButton");
    Click("EnterButton");
    // Entering a map already played does not start it yet: the selection stays on top until a
    // difficulty is picked.
    ASSERT_TRUE(qobject_cast<SessionLevelSelectionScreen*>(scene.Top()));
    EXPECT_TRUE(Shown("DifficultyLayout"));
    scene.ScreenshotsInPlace("session_difficulty");
    Click("DifficultyButton1");
    ASSERT_TRUE(qobject_cast<SessionMainScreen*>(scene.Top()));
    EXPECT_EQ(DataContainer::Instance().LoadSessionMap<BaseballTeam>()->Difficulty, SessionMapDifficulty::Hard);
    // One more entry was charged, 150 - 100 = 50, so the extra step for the difficulty did not
    // charge twice.
    EXPECT_EQ(career.UserTeam().TrainingPoints(), 50);

    // Too few points left for another entry.
    Back();
    // With the map still stored, the route would go straight back to the run. Deleting it brings
    // up the selection, where the price is checked.
    DataContainer::Instance().DeleteSessionMap();
    Open("Session/SessionLevelSelection");
    Click("EnterButton");
    EXPECT_EQ(scene.stack.ShownToast(), "Your club needs more training points to enter this map.");
    EXPECT_EQ(career.UserTeam().TrainingPoints(), 50);
}

TEST_F(SessionMapScreensTest, TheLastLifeLostEndsTheRunAndTheNextEntryStartsOnTheSelection) {
    MakeTheClub(-600);
    // Exactly one entry's price.
    career.UserTeam().SetTrainingPoints(100);
    Open("Session/SessionLevelSelection");
    Click("EnterButton");
    ASSERT_TRUE(qobject_cast<SessionMainScreen*>(scene.Top()));
    const int games = PlayTheRun();
    auto* map = qobject_cast<SessionMainScreen*>(scene.Top());
    ASSERT_TRUE(map && map->GetSession());
    EXPECT_EQ(map->GetSession()->Lives, 0);
    // The run starts with three lives, so it takes at least three lost games. A game won on the
    // way makes it longer, hence no exact number.
    EXPECT_GE(games, 3);
    EXPECT_TRUE(Shown("DeathScreen"));
    EXPECT_FALSE(MapStored()) << "a lost run's map is deleted";
    EXPECT_EQ(EconomicsEngine::GetInstance().GetCurrencyAmount("ST"), 0);
    scene.ScreenshotsInPlace("session_death");
    Click("DeathScreenButton");
    EXPECT_FALSE(qobject_cast<SessionMainScreen*>(scene.Top()));
    Open("Session/SessionLevelSelection");
    ASSERT_TRUE(qobject_cast<SessionLevelSelectionScreen*>(scene.Top()));
    // With no map stored the selection opens again, on its first template.
    EXPECT_EQ(scene.Text("MapName"), "Harbor Run");
}

} // namespace
} // namespace xb::test
