// The roster screen on a career of the real game: opened from the hub, the
// batting order changed by dragging a row's grip, a bench batter swapped in
// from his badge, the staff reordered, the lineup shared, and the next game
// played with the order the user left.
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/GameHit.h"
#include "state/GameSettings.h"
#include "state/SettingsService.h"
#include "ui/HubCareer.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/game/GameScreen.h"
#include "ui/history/AwardsScreen.h"
#include "ui/player/LineupCell.h"
#include "ui/player/LineupHeaderCell.h"
#include "ui/player/LineupScreen.h"
#include "ui/search/SearchScreen.h"

#include <QClipboard>
#include <algorithm>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::TrString;

// Holds the career that the hub tests play on and the helpers that reach rows and move them. Each
// test makes its scene as a local variable, so the scene is gone before the career it was built
// from.
class LineupScreenTest : public ::testing::Test {
protected:
    // The career is a member and so is complete before this body runs; the flag is therefore
    // cleared after any setup the career does, and before a test opens its scene.
    LineupScreenTest() { SettingsService::GetInstance().GetGameSettings()->HasPlayByPlayEnabled = false; }

    // Goes the way a user does, through the hub's button, and gives the clock time for the change
    // of screen. If another kind of screen is on top the cast gives null, which callers must check
    // before using the result.
    LineupScreen* Open(HubScene& scene) {
        scene.Settle();
        scene.Click("LineupButton");
        scene.Advance(300);
        return qobject_cast<LineupScreen*>(scene.Top());
    }
    // The row the list made for that index, null while it is out of view.
    static QQuickItem* Row(HubScene& scene, const char* prefix, int index) {
        // The joined name is a temporary string that lives until the whole expression ends, long
        // enough for Find to read its characters. A null result passes through the cast unchanged.
        return qobject_cast<QQuickItem*>(scene.Find((prefix + std::to_string(index)).c_str()));
    }
    // Goes from the row item to its LineupCell through the lineupCell property. A missing row or
    // cell gives a null player, so a comparison fails with a message where following the pointer
    // would crash.
    static std::shared_ptr<BaseballPlayer> RowPlayer(QQuickItem* row) {
        auto* cell = row ? qobject_cast<LineupCell*>(row->property("lineupCell").value<QObject*>()) : nullptr;
        return cell ? cell->Player : nullptr;
    }
    // Presses the grip of one row, moves the finger onto another in thirty
    // frames and lets go.
    static void Drag(HubScene& scene, QQuickItem* from, QQuickItem* onto) {
        // A failed ASSERT leaves only this helper, not the test that called it. The test then goes
        // on and fails at its own check of the new order.
        ASSERT_TRUE(from && onto);
        // The search starts at the row's parent, so the grip may be a sibling of the named row
        // item as well as a child of it.
        auto* grip = qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(from->parentItem(), QStringLiteral("DragGrip")));
        ASSERT_TRUE(grip && grip->isVisible());
        const QPointF start = grip->mapToScene(QPointF(grip->width() / 2, grip->height() / 2));
        // The finger keeps the grip's x and moves only up or down, ending at half the height of
        // the target row.
        const QPointF end(start.x(), onto->mapToScene(QPointF(0, onto->height() / 2)).y());
        QQuickWindow* window = from->window();
        // Far apart in time, so that no press reads as the second of a double click.
        static quint64 timestamp = 0;
        // The value is static, so time runs on from one drag to the next: each starts 5000 ms
        // after the last event of the one before, and every event within a drag adds 16 ms.
        timestamp += 5000;
        // Events go straight to the window, whose own coordinates equal scene coordinates, so one
        // point serves as both. sendEvent returns only after delivery, which is why the event can
        // live on the stack.
        const auto send = [&](QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, at, window->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
            event.setTimestamp(timestamp += 16);
            QCoreApplication::sendEvent(window, &event);
        };
        send(QEvent::MouseButtonPress, start, Qt::LeftButton);
        // Dividing by 30.0 keeps the fraction: step 15 is half way, where whole numbers would stay
        // at the start until the last step. Each move is followed by one frame of clock time, so
        // the list can react along the way.
        for (int step = 1; step <= 30; ++step) {
            send(QEvent::MouseMove, start + (end - start) * (step / 30.0), Qt::LeftButton);
            scene.Advance(16);
        }
        // A release reports the buttons still held afterwards, so the held set is empty although
        // the left button is the one that changed.
        send(QEvent::MouseButtonRelease, end, Qt::NoButton);
        scene.Advance(64);
    }

    HubCareer career;
};

// The screen below a picker: keeps every record it is handed on return.
class PickerOpener : public AbstractScreen {
public:
    using AbstractScreen::AbstractScreen;
    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override {
        // Going forward records nothing. A return with no arguments, or with arguments of another
        // type, is stored as a null entry, so the test can tell an empty answer from no return at
        // all.
        if (fromBack) results.push_back(std::dynamic_pointer_cast<LineupResultArgs>(args));
    }
    std::string GetScreenNameForAnalytics() const override { return {}; }
    std::vector<std::shared_ptr<LineupResultArgs>> results;
};

// Offers just the opener and the roster screen. The opener borrows the hub's frame layout, because
// a screen needs some QML to load and its content plays no part here.
ScreenRoutes PickerRoutes() {
    ScreenRoutes routes;
    routes.Add<PickerOpener>("Test/Opener", QStringLiteral("hub/LayoutFrame.qml"));
    routes.Add<LineupScreen>("Lineup/LineupScreen", QStringLiteral("player/LineupScreen.qml"));
    return routes;
}

TEST_F(LineupScreenTest, DragsSwapsSharesAndTheNextGameBatsInTheNewOrder) {
    HubScene scene(career);
    LineupScreen* screen = Open(scene);
    ASSERT_TRUE(screen);
    BaseballTeam& team = career.UserTeam();
    // Index 11 is used further down, so the club needs at least twelve batters.
    ASSERT_GE(team.listBatters.size(), 12u);
    EXPECT_TRUE(screen->IsEditable());
    EXPECT_EQ(screen->SelectedTeam().get(), &team);
    EXPECT_LT(screen->BattersModel().Count(), 33);
    EXPECT_EQ(RowPlayer(Row(scene, "BatterRow", 0)), team.listBatters[0]);
    scene.ScreenshotsInPlace("lineup_batters", 400, [&] {
        screen->UpdateUi();
        screen->UpdateSelectorsUi();
    });

    // The sixth batter dragged onto the second bats second; the field keeps its spots.
    const auto sixth = team.listBatters[5];
    const auto formerSecond = team.listBatters[1];
    const std::string spot = sixth->currentPosition;
    // The count is taken before sharing and compared as a difference later, so events from earlier
    // steps do not matter.
    const int shares = career.analytics->Count("EVENT_SHARE_LINEUP");
    // A drop inserts and does not swap: the batter at 5 lands at 1, and those from 1 to 4 each
    // move down by one, so the former second is now at 2.
    Drag(scene, Row(scene, "BatterRow", 5), Row(scene, "BatterRow", 1));
    EXPECT_EQ(team.listBatters[1], sixth);
    EXPECT_EQ(team.listBatters[2], formerSecond);
    EXPECT_EQ(sixth->currentPosition, spot);
    EXPECT_EQ(RowPlayer(Row(scene, "BatterRow", 1)), sixth) << "the row follows the new order";

    // The bench's batter at index 11 swapped in from the third batter's badge.
    const auto third = team.listBatters[2];
    const auto bench = team.listBatters[11];
    const std::string thirdSpot = third->currentPosition;
    QQuickItem* thirdRow = Row(scene, "BatterRow", 2);
    ASSERT_TRUE(thirdRow);
    // The badge opens the swap picker, while the grip in the same row starts a drag.
    test::Scene::Click(ObjectTreeUtils::FindDeepChild(thirdRow, QStringLiteral("LevelImageButton")));
    scene.Advance(300);
    ASSERT_TRUE(screen->SwapPickerPopup->Content);
    const auto picks = screen->SwapPickerPopup->Content->childItems();
    // The picker lists the whole squad except the batter being replaced.
    ASSERT_EQ(picks.size(), static_cast<qsizetype>(team.listBatters.size() - 1));
    scene.ScreenshotsInPlace("lineup_swap", 400, [&] {
        screen->UpdateUi();
        screen->UpdateSelectorsUi();
    });
    // Leaving out the batter at index 2 moves everyone after him up by one in the picker, so squad
    // index 11 is entry 10.
    test::Scene::Click(picks[10]);
    scene.Advance(300);
    // Unlike the drag, the picker exchanges two places, and nobody else moves.
    EXPECT_EQ(team.listBatters[2], bench);
    EXPECT_EQ(team.listBatters[11], third);
    EXPECT_EQ(bench->currentPosition, thirdSpot) << "the newcomer takes the spot he fills";

    // The staff: a starter moves within the rotation; a drop in the bullpen is refused.
    scene.Click("SquadSelector1");
    scene.Advance(300);
    // Both lists are kept from before the drags, to compare the rotation with its old order and to
    // show that the bullpen is untouched.
    const auto starters = team.ListStarters();
    const auto relievers = team.ListRelievers();
    ASSERT_GE(starters.size(), 2u);
    Drag(scene, Row(scene, "PitcherRow", 1), Row(scene, "PitcherRow", 0));
    EXPECT_EQ(team.ListStarters()[0], starters[1]);
    EXPECT_EQ(team.ListRelievers(), relievers);
    // Pitcher rows run on from the rotation into the bullpen, so the row numbered by the count of
    // starters is the first reliever. With five starters, rows 0 to 4 are the rotation and row 5
    // is that reliever.
    Drag(scene, Row(scene, "PitcherRow", 0), Row(scene, "PitcherRow", static_cast<int>(starters.size())));
    EXPECT_EQ(scene.stack.ShownToast().toStdString(), TrString("lineup_refused_role_change"));
    EXPECT_EQ(team.ListStarters().size(), starters.size());
    scene.ScreenshotsInPlace("lineup_pitchers", 400, [&] {
        screen->UpdateUi();
        screen->UpdateSelectorsUi();
    });

    // Shared as text.
    scene.Click("ShareButton");
    const std::string shared = QGuiApplication::clipboard()->text().toStdString();
    // The pitchers' tab is open at this moment, yet the shared text still holds the batting order
    // with its column heads.
    EXPECT_NE(shared.find("\nName, AVG, OBP, SLG, OPS, WOBA\n"), std::string::npos);
    EXPECT_NE(shared.find("\n2. " + sixth->Name), std::string::npos);
    // Nine batters bat, at indices 0 to 8, so index 9 is the first on the bench. His line starts
    // with the name, without the number that the batting order carries.
    EXPECT_NE(shared.find("\n" + team.listBatters[9]->Name + " (Bench)"), std::string::npos);
    EXPECT_EQ(career.analytics->Count("EVENT_SHARE_LINEUP"), shares + 1);

    // The next game bats in the order the user left.
    scene.Click("BackButton");
    scene.Advance(300);
    scene.Settle();
    scene.Click("PlayButton");
    auto* game = qobject_cast<GameScreen*>(scene.Top());
    ASSERT_TRUE(game && game->CurrentGame());
    // The game is taken before the skip, so its result can be read whatever the screen does next.
    const auto played = game->CurrentGame();
    scene.Click("SkipGameButton");
    ASSERT_TRUE(played->IsFinished);
    // Rebuilds the batting order from the game's records: the first three different batters of the
    // user's club to come to the plate. This relies on innings and hits being stored in playing
    // order.
    std::vector<std::string> order;
    // The club may be at home or away, so both sides are walked; getBatterById drops the hitters
    // of the other club.
    for (const auto* side : {played->homeHitResults.get(), played->visitorHitResults.get()})
        for (const auto& [inning, hits] : *side)
            for (const GameHit& hit : hits) {
                const std::string id(hit.hitterId());
                // Records of runs, steals, pitching and runs batted in can name a player outside
                // his turn, so they must not count toward the order.
                const bool isAtBat = hit.result != GameHit::RUN && hit.result != GameHit::PITCHING &&
                                     hit.result != GameHit::STEAL && hit.result != GameHit::RBI;
                if (isAtBat && team.getBatterById(id) && order.size() < 3 &&
                    std::find(order.begin(), order.end(), id) == order.end())
                    order.push_back(id);
            }
    ASSERT_EQ(order.size(), 3u);
    // Index 1 is the batter dragged into second place and index 2 the one swapped in from the
    // bench, so both edits reached the game.
    EXPECT_EQ(order[1], sixth->Id);
    EXPECT_EQ(order[2], bench->Id);
}

TEST_F(LineupScreenTest, TheToolbarFollowsTheClubAndTheMenuLeadsToTheFreeAgentsAndTheFarm) {
    HubScene scene(career);
    // The pointer is kept to show later that going back returns to this very screen and not to a
    // new one.
    LineupScreen* own = Open(scene);
    ASSERT_TRUE(own);
    for (const char* shown : {"ShareButton", "FieldButton", "TeamSummaryButton", "MenuButton"})
        EXPECT_TRUE(scene.IsShown(shown)) << shown;
    for (const char* hidden : {"AwardsButton", "EditTeamButton", "FaFilterButton", "SearchFaButton"})
        EXPECT_FALSE(scene.IsShown(hidden)) << hidden;

    scene.Click("MenuButton");
    scene.Advance(400);
    for (const char* entry : {"FreeAgentsButton", "MinorTeamButton", "HelpButton"})
        ASSERT_TRUE(scene.IsShown(entry)) << entry;
    scene.ScreenshotsInPlace("lineup_menu");
    scene.Click("HelpButton");
    scene.Advance(400);
    EXPECT_EQ(scene.stack.ShownToast().toStdString(), TrString("lineup_help"));
    // Help leaves the roster on top, so this shows that the menu closes itself even when its
    // choice opens no other screen.
    EXPECT_FALSE(scene.IsShown("HelpButton"));
    scene.Click("MenuButton");
    scene.Advance(400);
    scene.Click("FreeAgentsButton");
    scene.Advance(400);
    ASSERT_NE(scene.Top(), own);
    // Free agents and the farm are told apart by their analytics names.
    EXPECT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_FREE_AGENTS");
    for (const char* hidden : {"MenuButton", "AwardsButton", "HelpButton", "ShareButton"})
        EXPECT_FALSE(scene.IsShown(hidden)) << hidden;
    scene.Click("BackButton");
    scene.Advance(400);
    ASSERT_EQ(scene.Top(), own);
    EXPECT_FALSE(scene.IsShown("FreeAgentsButton")) << "the menu closed with its choice";
    scene.Click("MenuButton");
    scene.Advance(400);
    scene.Click("MinorTeamButton");
    scene.Advance(400);
    ASSERT_TRUE(scene.Top());
    EXPECT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_MINOR_TEAM");
    scene.Click("BackButton");
    scene.Advance(400);
    ASSERT_EQ(scene.Top(), own);

    // Another club: its editor and its trophies, none of the own roster's tools.
    const auto& teams = career.season->ListTeams;
    // Takes the first club whose Id differs from the user's, so the test does not depend on where
    // his club stands in the list.
    const auto other = std::find_if(teams.begin(), teams.end(),
                                    [&](const auto& team) { return team->Id != career.UserTeam().Id; });
    ASSERT_NE(other, teams.end());
    auto args = std::make_shared<LineupArgs>();
    args->TeamId = (*other)->Id;
    // Loads the screen directly with a TeamId, without going through the hub.
    ASSERT_TRUE(scene.stack.screens->LoadScreen("Lineup/LineupScreen", args, false));
    scene.Advance(300);
    for (const char* shown : {"EditTeamButton", "AwardsButton", "TeamSummaryButton"})
        EXPECT_TRUE(scene.IsShown(shown)) << shown;
    for (const char* hidden : {"ShareButton", "FieldButton", "HelpButton", "MenuButton", "FaFilterButton"})
        EXPECT_FALSE(scene.IsShown(hidden)) << hidden;
    scene.ScreenshotsInPlace("lineup_other_club");
    scene.Click("AwardsButton");
    scene.Advance(400);
    const auto* awards = qobject_cast<AwardsScreen*>(scene.Top());
    ASSERT_TRUE(awards);
    ASSERT_TRUE(awards->SelectedTeam());
    // The trophies must be those of the club being viewed, not of the user's own.
    EXPECT_EQ(awards->SelectedTeam()->Id, (*other)->Id);
}

TEST_F(LineupScreenTest, FreeAgentsShowThirtyTwoRowsUntilTheEndAndFilterByPosition) {
    const auto pool = career.season->GetFreeAgentsTeam();
    // Fills the pool up to 40 batters when it holds fewer, enough to exceed the first cut of rows.
    // Positions alternate by index, odd ones SS and even ones C, so the filter has both matches
    // and misses. This happens before the screen is loaded, so its first list includes the
    // additions.
    for (int i = static_cast<int>(pool->listBatters.size()); i < 40; ++i) {
        auto batter = std::make_shared<BaseballBatter>();
        batter->Name = "Walk-on " + std::to_string(i);
        batter->preferedPosition = i % 2 ? "SS" : "C";
        pool->listBatters.push_back(batter);
    }
    HubScene scene(career);
    scene.Settle();
    auto args = std::make_shared<LineupArgs>();
    args->IsFreeAgents = true;
    auto* screen = qobject_cast<LineupScreen*>(scene.stack.screens->LoadScreen("Lineup/LineupScreen", args, false));
    ASSERT_TRUE(screen);
    scene.Advance(300);
    EXPECT_EQ(screen->GetScreenNameForAnalytics(), "SCREEN_FREE_AGENTS");
    EXPECT_FALSE(screen->IsEditable());
    // The first list stops at the constant, although the pool holds at least 40 batters.
    EXPECT_EQ(screen->BattersModel().Count(), LineupScreen::INFINITE_SCROLL_CELLS_COUNT);
    EXPECT_TRUE(scene.IsShown("FaFilterButton"));
    EXPECT_FALSE(scene.IsShown("ShareButton"));
    QQuickItem* first = Row(scene, "BatterRow", 0);
    ASSERT_TRUE(first);
    EXPECT_FALSE(ObjectTreeUtils::FindDeepChild(first, QStringLiteral("CellBackground"))->property("inLineup").toBool())
        << "no free agent is in a lineup";

    // The list's own scroll method is called by name through Qt's meta-object system. Reaching the
    // end makes the screen add the remaining rows, and the clock has to advance before they are
    // counted.
    QMetaObject::invokeMethod(screen->BattersScrollView, "positionViewAtEnd");
    scene.Advance(100);
    EXPECT_EQ(screen->BattersModel().Count(), static_cast<int>(pool->listBatters.size()));

    scene.Click("FaFilterButton");
    scene.Advance(300);
    const auto positions = screen->FreeAgentsFilterPopup->Content->childItems();
    ASSERT_EQ(positions.size(), 10);
    test::Scene::Click(positions[7]);
    scene.Advance(100);
    // An empty list would let the loop below pass without checking a single row.
    ASSERT_GT(screen->BattersModel().Count(), 0);
    for (int i = 0; i < screen->BattersModel().Count(); ++i)
        EXPECT_EQ(std::dynamic_pointer_cast<BaseballBatter>(screen->BattersModel().Player(i))->preferedPosition, "SS");
    scene.Click("FaFilterButton");
    scene.Advance(300);
    // Entry 0 lifts the filter, and entry 7 above chose SS.
    test::Scene::Click(screen->FreeAgentsFilterPopup->Content->childItems()[0]);
    scene.Advance(100);
    EXPECT_EQ(screen->BattersModel().Count(), static_cast<int>(pool->listBatters.size()))
        << "the cut happens once: a later rebuild lists every row";

    // The search button opens the player search limited to free agents.
    ASSERT_TRUE(scene.IsShown("SearchFaButton"));
    scene.Click("SearchFaButton");
    scene.Advance(400);
    auto* search = qobject_cast<SearchScreen*>(scene.Top());
    ASSERT_TRUE(search);
    // The search goes on after its screen has opened, so the total is read only once it reports
    // that it has finished.
    scene.RunUntil([&] { return !search->IsSearching(); });
    EXPECT_TRUE(search->FreeAgentsToggle->property("checked").toBool());
    EXPECT_EQ(search->ResultsTotal(), pool->listBatters.size());
}

TEST_F(LineupScreenTest, AContinentPickerHandsThePressedPlayerBackOnceAndAColumnChoiceStaysWithItsTab) {
    const ScreenRoutes routes = PickerRoutes();
    test::StackScene stack(routes);
    // PickerOpener declares no Q_OBJECT, which qobject_cast requires, so a plain dynamic_cast is
    // used.
    auto* opener = dynamic_cast<PickerOpener*>(stack.screens->LoadScreen("Test/Opener", nullptr, false));
    ASSERT_TRUE(opener);
    BaseballTeam& team = career.UserTeam();
    constexpr int CONTINENT = 7;
    // Marks two batters and one starter, so that each tab has a known count. The vector names the
    // base type because batters and pitchers could not share a deduced list.
    for (const auto& player : std::vector<std::shared_ptr<BaseballPlayer>>{team.listBatters[3], team.listBatters[10],
                                                                           team.ListStarters()[1]})
        player->ContinentId = CONTINENT;
    auto args = std::make_shared<LineupArgs>();
    args->TeamId = team.Id;
    args->IsPlayerPicker = true;
    args->NavigateToPitchers = true;
    args->ContinentToFilterId = CONTINENT;
    auto* screen = qobject_cast<LineupScreen*>(stack.screens->LoadScreen("Lineup/LineupScreen", args, false));
    ASSERT_TRUE(screen);
    test::TestClock::Instance().Advance(300);
    EXPECT_FALSE(screen->IsSelectingBatters()) << "opened on the pitchers";
    // The filter applies to the tab out of view as well: two batters remain although the pitchers
    // are showing.
    EXPECT_EQ(screen->BattersModel().Count(), 2) << "only the continent's players, in both tabs";
    ASSERT_EQ(screen->PitchersModel().Count(), 1);
    EXPECT_EQ(screen->PitchersModel().Player(0), team.ListStarters()[1]);

    // A pitcher header caption changes the pitcher choice alone.
    const auto profile = screen->playerProfile;
    ASSERT_TRUE(profile);
    // The choice and the caption of the batters are noted before the click, so the checks below
    // can show that neither moved.
    const auto batterChoice = profile->GetPlayerStatsDisplayConfig();
    const QString batterCaption = screen->HeaderBatters->StatsHeaderLabels[0]->property("text").toString();
    // Header button 1 belongs to the second column. Picking option 2 must therefore appear in
    // PitcherSecondStatsDisplay and in the caption at index 1.
    test::Scene::Click(ObjectTreeUtils::FindDeepChild(screen->HeaderPitchersItem, QStringLiteral("StatsHeaderButton1")));
    test::TestClock::Instance().Advance(300);
    test::Scene::Click(screen->StatsDisplayPopup->Content->childItems()[2]);
    test::TestClock::Instance().Advance(100);
    EXPECT_EQ(profile->PitcherSecondStatsDisplay, 2);
    EXPECT_EQ(profile->GetPlayerStatsDisplayConfig(), batterChoice);
    EXPECT_EQ(screen->HeaderPitchers->StatsHeaderLabels[1]->property("text").toString().toStdString(),
              TranslationService::Instance()->GetStringArray("lineup_pitchers_stats_options")[2]);
    EXPECT_EQ(screen->HeaderBatters->StatsHeaderLabels[0]->property("text").toString(), batterCaption);

    const auto pitcher = screen->PitchersModel().Player(0);
    auto* row = qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(screen->Root(), QStringLiteral("PitcherRow0")));
    ASSERT_TRUE(row && pitcher);
    // The row is pressed twice with no clock time in between, as an impatient user might do. Only
    // the first press may hand back a player, so the opener must hold exactly one result.
    test::Scene::Click(row);
    test::Scene::Click(row);
    test::TestClock::Instance().Advance(100);
    ASSERT_EQ(opener->results.size(), 1u);
    // A null entry would mean that the return carried no LineupResultArgs, so this comes before
    // its fields are read.
    ASSERT_TRUE(opener->results[0]);
    EXPECT_EQ(opener->results[0]->TeamId, career.UserTeam().Id);
    EXPECT_EQ(opener->results[0]->PlayerId, pitcher->Id);
}

// A small club of the test league: nine batters, the first an MVP and the
// second a legend, and a rotation of one with a closer of the year behind it.
class LineupRosterRulesTest : public ::testing::Test {
protected:
    // Sets up the club before a screen opens, since opening it is what tries the achievements. The
    // closer must have IsStarter cleared to leave the rotation to the other pitcher.
    LineupRosterRulesTest() {
        for (int i = 0; i < 9; ++i) {
            auto batter = std::make_shared<BaseballBatter>();
            batter->Name = "Batter " + std::to_string(i + 1);
            world.coachTeam->listBatters.push_back(batter);
        }
        world.coachTeam->listBatters[0]->ListTitles.push_back(BaseballBatter::BATTER_TITLE_MVP);
        world.coachTeam->listBatters[1]->UniqueId = "legend";
        auto starter = std::make_shared<BaseballPitcher>();
        auto closer = std::make_shared<BaseballPitcher>();
        closer->IsStarter = false;
        closer->ListTitles.push_back(BaseballPitcher::PITCHER_TITLE_CLOSER_YEAR);
        world.coachTeam->listPitchers = {starter, closer};
    }
    // Passing no arguments opens the user's own roster. Each call loads the screen anew, and that
    // counts as a visit.
    LineupScreen* Open() {
        auto* screen = qobject_cast<LineupScreen*>(stack.screens->LoadScreen("Lineup/LineupScreen", nullptr, false));
        test::TestClock::Instance().Advance(100);
        return screen;
    }

    test::GameWorld world;
    test::StackScene stack{ScreenRoutes::App()};
};

TEST_F(LineupRosterRulesTest, TheStarAchievementsShareOneTryPerVisitAndALockedRosterTriesNone) {
    ASSERT_TRUE(Open());
    // The vector is compared in order: the first visit unlocks 15 and then 23, and the second adds
    // 16 behind them.
    EXPECT_EQ(world.session->unlockedAchievements, (std::vector<int>{15, 23}))
        << "the legend waits for the next visit once the MVP's achievement came";
    EXPECT_EQ(world.session->achievementSaves, 1) << "stored once for the visit";
    // Leaves the screen so that the next Open is a second visit; its one new unlock brings a
    // second save.
    stack.screens->GoBack(true, nullptr);
    ASSERT_TRUE(Open());
    EXPECT_EQ(world.session->unlockedAchievements, (std::vector<int>{15, 23, 16}));
    EXPECT_EQ(world.session->achievementSaves, 2);

    // During a game the own roster shows no grips, and a drop that comes anyway is refused.
    world.session->unlockedAchievements.clear();
    // Set before opening, so that the screen finds the game running when it decides whether the
    // roster can be edited.
    world.session->gameInProgress = true;
    LineupScreen* locked = Open();
    ASSERT_TRUE(locked);
    EXPECT_FALSE(locked->IsEditable());
    EXPECT_TRUE(world.session->unlockedAchievements.empty());
    EXPECT_EQ(world.session->achievementSaves, 2);
    EXPECT_FALSE(locked->BattersScrollView->property("editable").toBool());
    const auto first = world.coachTeam->listBatters[0];
    // Calls the drop handler directly, past the missing grips. If it were accepted, the batter at
    // index 3 would stand first.
    locked->OnItemDropped(3, 0, false);
    EXPECT_EQ(world.coachTeam->listBatters[0], first);
    EXPECT_EQ(stack.ShownToast().toStdString(),
              TranslationService::Instance()->GetString("lineup_refused_game_in_progress"));
}

} // namespace
} // namespace xb
