/*
 * Drives the screen stack with small layouts written to a temporary folder and a probe screen that
 * records how it is entered and covered. Tests load routes, go back or press the back key, then
 * compare the stack, the visible screen and the probes' records. The stack holds a backdrop below
 * the screens, so one open screen makes a size of 2. Time moves only when a test advances the
 * clock, which lets fades and delayed destruction be checked step by step.
 */
#include "ui/GameFixtures.h"
#include "ui/framework/AbstractScreen.h"
#include "ui/framework/ObjectTreeUtils.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <fstream>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::StackScene;
using test::TestClock;

// Records every call the stack makes.
class ProbeScreen : public AbstractScreen {
public:
    explicit ProbeScreen(QQuickItem* root) : AbstractScreen(root) {
        BindWidget(Title, "Title", WidgetKind::Text);
    }

    // Keeps the shared pointer itself, so a test can check that the very same record was handed
    // over.
    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override {
        entries.emplace_back(std::move(args), fromBack);
    }
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_PROBE"; }
    void OnNavigateFrom() override { ++covered; }

    QPointer<QQuickItem> Title;
    std::vector<std::pair<std::shared_ptr<INavigationArgs>, bool>> entries;
    int covered = 0;
};

class NavigationTest : public ::testing::Test {
protected:
    NavigationTest() {
        // The list is 60 rows of 50, or 3000 high, so that it can be scrolled before another
        // screen covers it. The popup carries a second Title to test the widget lookup.
        routes.Add("Probe/FirstScreen", Layout("First.qml", R"(ScreenLayout {
                AppText { objectName: "Title"; text: "first" }
                Flickable {
                    objectName: "List"
                    anchors.fill: parent
                    contentHeight: 3000
                    Column { Repeater { model: 60; AppText { text: "Row " + index; height: 50 } } }
                }
                GamePopup { AppText { objectName: "Title"; text: "nested" } }
            })"),
                   Probe());
        // The popup and its Title come first here, so a lookup that took the first match in tree
        // order would bind the wrong text.
        routes.Add("Probe/SecondScreen", Layout("Second.qml", R"(ScreenLayout {
                GamePopup { AppText { objectName: "Title"; text: "nested" } }
                Item { AppText { objectName: "Title"; text: "second" } }
            })"),
                   Probe());
        routes.Add("Lineup/PlayerDetailsScreen", Layout("Details.qml", "ScreenLayout {}"), Probe());
        routes.Add("GameScreen", Layout("Game.qml", "ScreenLayout {}"), Probe());
        routes.Add("MyPlayer/MyFranchisePlayerScreen2", Layout("MyPlayer.qml", "ScreenLayout {}"), Probe());
        // The unknown property makes the QML component fail, which gives a route that exists but
        // cannot be built.
        routes.Add("Probe/BrokenScreen", Layout("Broken.qml", "ScreenLayout { noSuchProperty: 1 }"), Probe());
    }

    QUrl Layout(const std::string& file, const std::string& body) {
        const auto path = layouts.Path() / file;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its address is used.
        std::ofstream(path) << "import QtQuick\nimport XB.Ui\n" << body;
        return QUrl::fromLocalFile(QString::fromStdString(path.string()));
    }
    static ScreenRoute::Factory Probe() {
        return [](QQuickItem* root) -> AbstractScreen* { return new ProbeScreen(root); };
    }
    ProbeScreen* Load(const std::string& route, std::shared_ptr<INavigationArgs> args = nullptr) {
        // The cast holds because the routes in this fixture all build a ProbeScreen.
        auto* screen = static_cast<ProbeScreen*>(stack.screens->LoadScreen(route, std::move(args), true));
        // Long enough for the fade to finish, so tests that look at the fade call LoadScreen
        // themselves.
        TestClock::Instance().Advance(300);
        return screen;
    }
    void PressBack(bool autoRepeat = false) {
        // The flag marks a repeat from a held key, which the stack must tell from a new press.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(&stack.scene.Window(), &press);
    }

    test::TempDir layouts;
    ScreenRoutes routes;
    test::GameWorld world;
    // Built before the constructor body adds the routes, so it must read them from this object
    // when a screen is loaded.
    StackScene stack{routes};
};

TEST_F(NavigationTest, RoutesWithoutScreenNameTheSameLayoutAsWithIt) {
    const struct {
        const char* route;
        const char* rewritten;
    } cases[] = {
        {"Lineup/PlayerDetails", "Lineup/PlayerDetailsScreen"},
        {"Lineup/PlayerDetailsScreen", "Lineup/PlayerDetailsScreen"},
        {"Game", "GameScreen"},
        {"MyPlayer/MyFranchisePlayerScreen2", "MyPlayer/MyFranchisePlayerScreen2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScreenRoutes::Rewrite(c.route), c.rewritten) << c.route;
        // Cleared for each case, so the check below counts the events of one load.
        world.analytics->events.clear();
        ProbeScreen* screen = Load(c.route);
        ASSERT_TRUE(screen) << c.route;
        EXPECT_EQ(stack.screens->CurrentScreenName, c.rewritten);
        EXPECT_EQ(world.analytics->events, std::vector<std::string>{"SCREEN_PROBE"}) << "one event per load";
    }
}

TEST_F(NavigationTest, ALoadedScreenIsEnteredFadesInAndCoversThePreviousOne) {
    ProbeScreen* first = Load("Probe/First");
    auto args = std::make_shared<QuilloArgs>("article-7");
    ProbeScreen* second = static_cast<ProbeScreen*>(stack.screens->LoadScreen("Probe/Second", args, true));
    ASSERT_EQ(second->entries.size(), 1u);
    EXPECT_EQ(second->entries[0].first, args);
    EXPECT_FALSE(second->entries[0].second);
    EXPECT_EQ(second->ScreenManager, stack.screens);
    EXPECT_EQ(stack.screens->CurrentScreen(), second);
    EXPECT_EQ(first->covered, 1);
    EXPECT_FALSE(first->Root()->isVisible());
    // The fade starts from nothing, is about half done after 128 ms and complete by 288 ms.
    EXPECT_DOUBLE_EQ(second->FadeGroup->opacity(), 0);
    TestClock::Instance().Advance(128);
    EXPECT_NEAR(second->FadeGroup->opacity(), 0.5, 0.1);
    TestClock::Instance().Advance(160);
    EXPECT_DOUBLE_EQ(second->FadeGroup->opacity(), 1);
}

TEST_F(NavigationTest, GoingBackHandsTheResultToTheScreenBelowKeepingItsScrollPosition) {
    ProbeScreen* first = Load("Probe/First");
    QQuickItem* list = qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(first->Root(), "List"));
    list->setProperty("contentY", 1200);
    // A QPointer turns null when the screen is destroyed, which is how the delayed destruction is
    // seen below.
    QPointer<ProbeScreen> second = Load("Probe/Second");
    world.analytics->events.clear();

    auto result = std::make_shared<LineupResultArgs>("team-2", "player-9");
    stack.screens->GoBack(true, result);
    ASSERT_EQ(first->entries.size(), 2u);
    EXPECT_EQ(first->entries[1].first, result);
    EXPECT_TRUE(first->entries[1].second);
    EXPECT_TRUE(first->Root()->isVisible());
    EXPECT_DOUBLE_EQ(first->FadeGroup->opacity(), 1) << "shown again at once";
    EXPECT_DOUBLE_EQ(list->property("contentY").toDouble(), 1200);
    EXPECT_EQ(stack.screens->CurrentScreen(), first);
    EXPECT_TRUE(world.analytics->events.empty()) << "going back reports nothing";
    EXPECT_TRUE(second) << "destroyed at the end of the frame";
    TestClock::Instance().Advance(16);
    EXPECT_FALSE(second);

    Load("Probe/Second")->Finish(true);
    ASSERT_EQ(first->entries.size(), 3u);
    EXPECT_EQ(first->entries[2].first, nullptr) << "Finish hands back no record";
}

TEST_F(NavigationTest, ReplacingTheTopScreenLeavesTheOneBelowUntouched) {
    ProbeScreen* first = Load("Probe/First");
    QPointer<ProbeScreen> second = Load("Probe/Second");
    // Passing false closes nothing yet: the top screen stays until the next load takes its place.
    stack.screens->GoBack(false, nullptr);
    EXPECT_EQ(stack.screens->CurrentScreen(), second) << "until the next load";
    ProbeScreen* third = Load("Lineup/PlayerDetails");
    EXPECT_EQ(stack.StackSize(), 3) << "backdrop, first, the replacement";
    TestClock::Instance().Advance(16);
    EXPECT_FALSE(second);
    // One entry means the screen below was not entered again between the two steps.
    EXPECT_EQ(first->entries.size(), 1u);
    EXPECT_FALSE(first->Root()->isVisible());
    EXPECT_EQ(stack.screens->CurrentScreen(), third);
}

TEST_F(NavigationTest, TwoClosesInOneFrameCloseTwoScreens) {
    ProbeScreen* first = Load("Probe/First");
    Load("Probe/Second");
    Load("Game");
    stack.screens->GoBack(true, nullptr);
    // The first closed screen may still await destruction, so this call has to pick the next one
    // down. The stack goes from 4 to 2.
    stack.screens->GoBack(true, nullptr);
    EXPECT_EQ(stack.StackSize(), 2);
    EXPECT_EQ(stack.screens->CurrentScreen(), first);
    EXPECT_TRUE(first->Root()->isVisible());
}

TEST_F(NavigationTest, ClosingTheLastScreenShowsTheBackdropAndNothingElse) {
    Load("Probe/First");
    stack.screens->GoBack(true, nullptr);
    EXPECT_EQ(stack.StackSize(), 1);
    EXPECT_EQ(stack.screens->CurrentScreen(), nullptr);
    // With no screen left this removes the backdrop itself, and the call after it must cope with
    // an empty stack.
    stack.screens->GoBack(true, nullptr);
    EXPECT_EQ(stack.StackSize(), 0);
    stack.screens->GoBack(true, nullptr);
}

TEST_F(NavigationTest, TheBackKeyClosesOneScreenPerPressOnlyWhileThereIsOneBelow) {
    Load("Probe/First");
    EXPECT_FALSE(stack.screens->CanGoBack()) << "two children";
    // The back key respects CanGoBack, while a direct GoBack would close this last screen.
    PressBack();
    TestClock::Instance().Advance(50);
    EXPECT_EQ(stack.StackSize(), 2);

    Load("Probe/Second");
    Load("Game");
    EXPECT_TRUE(stack.screens->CanGoBack());
    PressBack();
    for (int frame = 0; frame < 5; ++frame) {
        // Five repeats over five frames must not add to the first press, which took the stack from
        // 4 to 3.
        PressBack(true);
        TestClock::Instance().Advance(16);
    }
    EXPECT_EQ(stack.StackSize(), 3) << "a held key closes one screen";
    PressBack();
    TestClock::Instance().Advance(50);
    EXPECT_EQ(stack.StackSize(), 2);
}

TEST_F(NavigationTest, AFailedLoadPushesNothing) {
    ProbeScreen* first = Load("Probe/First");
    for (const char* route : {"Probe/Missing", "Probe/Broken"}) {
        // An unknown route and a broken layout fail alike: the load throws before the current
        // screen is covered.
        EXPECT_THROW(stack.screens->LoadScreen(route, nullptr, true), std::runtime_error) << route;
        EXPECT_EQ(stack.StackSize(), 2) << route;
        EXPECT_EQ(stack.screens->CurrentScreen(), first) << route;
        EXPECT_TRUE(first->Root()->isVisible()) << route;
    }
}

TEST_F(NavigationTest, WidgetsAreFoundInTheScreensOwnTreeShallowestFirst) {
    ProbeScreen* first = Load("Probe/First");
    ProbeScreen* second = Load("Probe/Second");
    ASSERT_TRUE(first->Title && second->Title);
    EXPECT_EQ(first->Title->property("text").toString(), "first");
    EXPECT_EQ(second->Title->property("text").toString(), "second") << "shallower than the popup's";
}

} // namespace
} // namespace xb
