// The street screen and the live street game of a basketball save, driven
// through the real layouts: the list of street teams, the taps that are
// refused, the game with its commentary card, a timeout with its two ways
// of substitution and a defensive strategy, and the result.
#include "ui/sports/basketball/BasketballScreens.h"

#include "model/RandomExtension.h"
#include "sports/basketball/BasketballDataContainer.h"
#include "sports/basketball/BasketballSeason.h"
#include "sports/basketball/BlacktopTeams.h"
#include "state/DataContainer.h"
#include "state/NewLeagueRequest.h"
#include "state/SportRegistry.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/ScreenRoutes.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/game/OnCourtPersonaCard.h"
#include "ui/sports/SportScreenWorld.h"
#include "ui/sports/basketball/BasketballGameScreen.h"
#include "ui/sports/basketball/BlacktopScreen.h"
#include "ui/sports/basketball/StrategyCell.h"
#include "ui/sports/basketball/StrategyPicker.h"
#include "ui/sports/basketball/TimeoutSheet.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace xb {
namespace {

using test::Tr;

// These tests drive the street list and the live game by widget name on a test clock that moves
// only with Advance, so actions, the countdown and fades happen when a test asks for them. The
// fixture creates a seeded league, makes it the current save and opens the list over it. Find
// searches the screen on top, so the same helpers serve the list, the game and its sheets. The
// long game test is one chain in which each step starts from the state the last one left.
// LEGENDS_TEMPLATE is the id of the row that starts the game against Old Guard.
constexpr int LEGENDS_TEMPLATE = 4;

class BasketballScreensTest : public ::testing::Test {
protected:
    BasketballScreensTest() {
        // Seeded before the league is created, so that the players and the games come out the same
        // on each run.
        RandomExtension::Seed(2105);
        auto user = std::make_shared<BasketballTeam>("Chicago", "Fogcutters", "#1F4E5F");
        const auto sport = SportRegistry::Instance().Find(GameType::Basketball);
        season = std::dynamic_pointer_cast<BasketballSeason>(
            sport->createLeague({user, std::make_shared<BasketballSeasonConfig>()}));
        keeper.LoadGameSave(season);
        coach = season->ListTeams.front();
        // Set before the screen loads, because the list paints its bench row in this team's
        // colour.
        world.CoachTeam(coach->Id);
        stack.screens->LoadScreen(BasketballScreens::BLACKTOP_ROUTE, nullptr, false);
        // No time passes, but what is already due gets to run. Click and Tap do the same after
        // their click.
        Advance(0);
    }
    // The data container outlives the test, and a game left in it would make the next test's
    // street game be refused as one in progress.
    ~BasketballScreensTest() override { keeper.SaveCurrentGame(nullptr); }

    void Advance(int ms) { test::TestClock::Instance().Advance(ms); }
    AbstractScreen* Top() const { return stack.screens->CurrentScreen(); }
    QQuickItem* Find(const QString& name) const {
        return qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(Top()->Root(), name));
    }
    // A missing item reads as an empty string, so a comparison with the expected text fails
    // without a crash.
    QString Text(const QString& name) const {
        QQuickItem* item = Find(name);
        return item ? item->property("text").toString() : QString();
    }
    bool IsShown(const QString& name) const {
        QQuickItem* item = Find(name);
        return item && item->isVisible();
    }
    void Click(const QString& name) {
        test::Scene::Click(Find(name));
        Advance(0);
    }
    BasketballGameScreen* Game() const { return qobject_cast<BasketballGameScreen*>(Top()); }
    // The rows of a container that are still its children once the frame has run.
    std::vector<QString> Rows(const QString& container) {
        // One frame of 16 ms, enough for rows that have been replaced to leave the container. It
        // also moves the clock for everything else on the screen.
        Advance(16);
        std::vector<QString> names;
        for (QQuickItem* row : Find(container)->childItems())
            names.push_back(row->objectName());
        return names;
    }
    // A player's row as the user sees it, in that list of the sheet.
    void Tap(const char* list, const BasketballPlayer& player) {
        // The row is searched for inside the given list, because a player's row has the same name
        // in whichever list shows it.
        test::Scene::Click(ObjectTreeUtils::FindDeepChild(Find(list), RowOf(player)));
        Advance(0);
    }
    static QString RowOf(const BasketballPlayer& player) {
        return QStringLiteral("TimeoutPlayer_") + QString::fromStdString(player.Id);
    }

    BasketballDataContainer& keeper = *BasketballDataContainer::Instance();
    // Declared before `stack`, so the session is there when the screens are built and is destroyed
    // after them.
    test::SportScreenWorld world{GameType::Basketball, BasketballScreens::MakeSession()};
    std::shared_ptr<BasketballSeason> season;
    std::shared_ptr<BasketballTeam> coach;
    test::StackScene stack{ScreenRoutes::App()};
};

TEST_F(BasketballScreensTest, TheStreetScreenListsEveryTemplateTheBenchInTheUsersColours) {
    const BlacktopTeams templates = BlacktopTeams::Load();
    // Built in the order of the templates, so the comparison also catches a row that is missing,
    // extra or out of place.
    std::vector<QString> expected;
    for (const BlacktopTeam& team : templates.ListTeams)
        expected.push_back(QStringLiteral("BlacktopRow_%1").arg(team.Id));
    EXPECT_EQ(Rows("Content"), expected);
    for (const BlacktopTeam& team : templates.ListTeams) {
        const QString row = QStringLiteral("BlacktopRow_%1").arg(team.Id);
        QQuickItem* cell = Find(row);
        const auto text = [&](const char* name) {
            return ObjectTreeUtils::FindDeepChild(cell, QString::fromLatin1(name))
                ->property("text")
                .toString();
        };
        EXPECT_EQ(text("TeamName"), QString::fromStdString(team.Name));
        EXPECT_EQ(text("TeamDescription"), QString::fromStdString(team.Description));
        const QColor background = ObjectTreeUtils::FindDeepChild(cell, QStringLiteral("TeamBackground"))
                                      ->property("color")
                                      .value<QColor>();
        EXPECT_EQ(background, team.Type == BlacktopTeam::TeamType::BENCH
                                  ? TeamUiUtils::GetTeamColor(coach->Color)
                                  : ColorUtils::ParseColor(team.TeamColor))
            << team.Name;
    }
    // A basketball save keeps its profile: the user's team is found in its own sport.
    EXPECT_EQ(world.analytics->Count("SCREEN_BLACKTOP"), 1);
    EXPECT_EQ(world.analytics->Count("TECH_TEAM_ID_CRASH"), 0);
    EXPECT_EQ(DataContainer::Instance().getPlayerTeamId(), coach->Id);
    test::SportScreenWorld::Screenshots(stack, "basketball_blacktop");
}

TEST_F(BasketballScreensTest, ATapThatCannotStartAStreetGameToastsAndStaysOnTheList) {
    const auto league = season->ListTeams;
    // Each case sets up its obstacle, taps a row and then undoes it, because all cases share one
    // league and one screen. The cut of the roster to 8 players leaves 8 - 5 = 3 on the bench. It
    // is not undone, so that case has to stay last.
    const struct {
        const char* why;
        std::function<void()> arrange;
        std::function<void()> undo;
        int templateId;
        const char* toast;
    } cases[] = {
        {"a league game is in progress",
         [&] {
             keeper.SaveCurrentGame(std::make_shared<BasketballGame>(league[0], league[1], false, false));
         },
         [&] { keeper.SaveCurrentGame(nullptr); }, LEGENDS_TEMPLATE, "blacktop_game_progress_error"},
        {"the bench has fewer than five", [&] { coach->ListPlayers.resize(8); }, [] {}, 1,
         "blacktop_team_unavailable"},
    };
    // An unchanged stack size shows that the tap opened no screen on top of the list.
    const int listOnly = stack.StackSize();
    for (const auto& c : cases) {
        c.arrange();
        Click(QStringLiteral("BlacktopRow_%1").arg(c.templateId));
        EXPECT_EQ(stack.StackSize(), listOnly) << c.why;
        EXPECT_EQ(stack.ShownToast(), Tr(c.toast)) << c.why;
        EXPECT_EQ(world.analytics->Count("EVENT_BLACKTOP_GAME"), 0) << c.why;
        c.undo();
        // Eight seconds let the toast go, so that the next case cannot pass on the message of this
        // one.
        Advance(8000);
    }
}

TEST_F(BasketballScreensTest, AStreetGameTakesATimeoutSubstitutionsAndADefenceThenShowsItsResult) {
    // The back key leaves a game for the list.
    Click(QStringLiteral("BlacktopRow_%1").arg(LEGENDS_TEMPLATE));
    ASSERT_TRUE(Game());
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes to the window, so it takes the same way as a real key press. The event can live
    // on the stack because sendEvent delivers it before returning.
    QCoreApplication::sendEvent(&stack.scene.Window(), &back);
    Advance(400);
    EXPECT_TRUE(qobject_cast<BlacktopScreen*>(Top()));

    Click(QStringLiteral("BlacktopRow_%1").arg(LEGENDS_TEMPLATE));
    ASSERT_TRUE(Game());
    // The game left with the back key counts as well: one start then and one now.
    EXPECT_EQ(world.analytics->Count("EVENT_BLACKTOP_GAME"), 2);
    // The test holds the same game object as the screen, so the score, clock and line-up can be
    // compared with what is shown.
    const std::shared_ptr<BasketballGame> game = Game()->CurrentGame();
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->IsBlacktopGame);
    EXPECT_EQ(Text("VisitorTeamName"), "Old Guard");
    // Time for three actions, with 100 ms to spare so that the third is not missed on the
    // boundary.
    Advance(3 * BasketballGameScreen::ACTION_INTERVAL_MS + 100);
    EXPECT_GT(game->SecondsPlayed(), 0);

    // The timeout stops the game and counts down from 24, never below 0.
    Click("TimeoutButton");
    TimeoutSheet& sheet = *Game()->Timeout();
    EXPECT_TRUE(IsShown("TimeoutSheet") && sheet.FadeGroup->isVisible());
    EXPECT_EQ(game->GetRemainingTimeouts(), BasketballGame::TIMEOUTS_START_NUMBER - 1);
    Advance(16);
    // The label rounds down: 16 ms after the start 23.984 seconds remain, shown as 23.
    EXPECT_EQ(Text("RemainingDurationLabel"), "23");
    // The game clock is noted before 30 seconds pass, more than the whole countdown. It must not
    // have moved afterwards, and the sheet must still be open at 0.
    const double clock = game->SecondsPlayed();
    Advance(30000);
    EXPECT_EQ(Text("RemainingDurationLabel"), "0");
    EXPECT_TRUE(sheet.FadeGroup->isVisible());
    EXPECT_EQ(game->SecondsPlayed(), clock);
    test::SportScreenWorld::Screenshots(stack, "basketball_timeout_sheet");

    // A suggestion: the first bench player of the same position takes the slot.
    const auto bench = [&] {
        // Worked out again at each call from the players on the floor now, so after a substitution
        // the replaced player is in it. Players are matched by id.
        BasketballTeam::Players off;
        for (const auto& player : game->HomeTeam->ListPlayers)
            if (std::none_of(game->HomePlayersOnFloor.begin(), game->HomePlayersOnFloor.end(),
                             [&](const auto& on) { return on->Id == player->Id; }))
                off.push_back(player);
        return off;
    };
    std::size_t slot = 0;
    std::shared_ptr<BasketballPlayer> suggestion;
    // The outer loop raises `slot` once more before it sees that a suggestion was found. A match
    // in slot 2 therefore leaves 3, and the decrement after the assertion brings it back to 2.
    for (; slot < game->HomePlayersOnFloor.size() && !suggestion; ++slot)
        for (const auto& player : bench())
            if (player->Position == game->HomePlayersOnFloor[slot]->Position) {
                suggestion = player;
                break;
            }
    ASSERT_TRUE(suggestion) << "no bench player shares a starter's position";
    --slot;
    const auto replaced = game->HomePlayersOnFloor[slot];
    Tap("TimeoutFloorContent", *replaced);
    EXPECT_FALSE(IsShown("TimeoutFloorContent"));
    EXPECT_EQ(Text("ReplaceByTitle"), Tr("lineup_replace_by", {replaced->Name}));
    const auto suggested = Rows("ReplaceSuggestionsContent");
    // There may be one suggestion or two, but the first has to be the bench player found above.
    EXPECT_LE(suggested.size(), 2U);
    EXPECT_EQ(suggested.front(), RowOf(*suggestion));
    // The first entry of the drop-down goes back without a change.
    QQuickItem* dropdown = Find("ReplaceDropdown");
    // One entry more than the bench, because entry 0 is the way back: a bench of 5 gives 6
    // entries.
    EXPECT_EQ(dropdown->property("count").toInt(), static_cast<int>(bench().size()) + 1);
    // The signal is raised directly, as picking the entry would do, without opening the list.
    QMetaObject::invokeMethod(dropdown, "activated", Q_ARG(int, 0));
    EXPECT_TRUE(IsShown("TimeoutHint"));
    EXPECT_EQ(game->HomePlayersOnFloor[slot], replaced);
    Tap("TimeoutFloorContent", *replaced);
    Tap("ReplaceSuggestionsContent", *suggestion);
    EXPECT_EQ(game->HomePlayersOnFloor[slot]->Id, suggestion->Id);
    // The new player's row stands at the same index as the slot he took, so the rows follow the
    // order of the players on the floor.
    EXPECT_EQ(Rows("TimeoutFloorContent")[slot], RowOf(*suggestion));
    EXPECT_TRUE(IsShown("TimeoutHint"));

    // The drop-down: its third entry is the second bench player.
    const auto secondOff = bench()[1];
    const auto starter = game->HomePlayersOnFloor[0];
    Tap("TimeoutFloorContent", *starter);
    // A user's pick changes the index and raises the signal, so the test does both.
    dropdown->setProperty("currentIndex", 2);
    QMetaObject::invokeMethod(dropdown, "activated", Q_ARG(int, 2));
    Advance(0);
    EXPECT_EQ(game->HomePlayersOnFloor[0]->Id, secondOff->Id);

    // A defence for the main slot: only defensive rows, the one in use marked.
    const int before = game->HomeTeam->MainDefenseStrategy;
    Click("StrategiesButton");
    StrategyPicker& picker = *Game()->Picker();
    Click("StrategySlot2");
    Advance(300);
    EXPECT_TRUE(picker.IsShown());
    EXPECT_EQ(picker.StrategyTitle->property("text").toString(), Tr("main_strategy"));
    // Always a strategy other than the current one: 2 if 1 is in use, otherwise 1. Choosing the
    // same one again would prove nothing.
    const int chosen = before == 1 ? 2 : 1;
    // Offensive cells stay in the list and are only hidden, so the mark is checked just on the
    // defensive ones.
    for (StrategyCell* cell : picker.listStrategyCells) {
        EXPECT_EQ(cell->Root()->isVisible(), !cell->Strategy.IsOffense) << cell->Strategy.Name;
        if (!cell->Strategy.IsOffense) {
            EXPECT_EQ(cell->IsSelected(), cell->Strategy.Id == before);
        }
    }
    test::SportScreenWorld::Screenshots(stack, "basketball_strategy_picker");
    Click(QStringLiteral("Strategy_defense_%1").arg(chosen));
    Advance(300);
    EXPECT_FALSE(picker.IsShown());
    EXPECT_EQ(game->HomeTeam->MainDefenseStrategy, chosen);
    // The game's home team is thus a separate object from the league's: one now has the new
    // defence, the other still the old.
    EXPECT_EQ(coach->MainDefenseStrategy, before) << "a street game leaves the league's team alone";

    // Back to the game: the next defensive action reads the new defence.
    Click("ValidateButton");
    Advance(300);
    EXPECT_FALSE(sheet.FadeGroup->isVisible());
    // Plays on until the visitors have the ball, which is when the user's team defends. The limit
    // of 40 actions keeps the loop finite, and the assertion below reports a turn that never came.
    for (int action = 0; action < 40 && game->currentTurn != BasketballGame::GameTurn::VisitorTeam; ++action)
        Advance(BasketballGameScreen::ACTION_INTERVAL_MS);
    ASSERT_EQ(game->currentTurn, BasketballGame::GameTurn::VisitorTeam);
    EXPECT_EQ(game->GetStrategy(false, true).Id, chosen);

    // Highlights reach the card, which ignores a line while it shows one.
    OnCourtPersonaCard& card = *Game()->PersonaCard();
    // Not every action brings a highlight, so the game runs until the card shows one, for at most
    // 200 actions or until it is over.
    for (int action = 0; action < 200 && !card.IsShowing() && !game->IsFinished; ++action)
        Advance(BasketballGameScreen::ACTION_INTERVAL_MS);
    ASSERT_TRUE(card.IsShowing());
    const QString line = card.PersonaCardText->property("text").toString();
    EXPECT_FALSE(line.isEmpty());
    // Sent while the first line is still up: the card must keep that line and drop this one.
    card.Show("A later line", *game->HomeTeam, false);
    EXPECT_EQ(card.PersonaCardText->property("text").toString(), line);
    test::SportScreenWorld::Screenshots(stack, "basketball_game_card");

    Click("PlayToEndButton");
    // Click moves the clock by 0 ms, so the rest of the game is played within the click itself.
    EXPECT_TRUE(game->IsFinished);
    // Only the higher score has to reach the target, and the last basket may carry it past, hence
    // no exact value.
    EXPECT_GE(std::max(game->HomeTeamScore, game->VisitorTeamScore), BasketballGame::BLACKTOP_PTS);
    EXPECT_TRUE(IsShown("ResultLayout"));
    EXPECT_FALSE(IsShown("ControlsLayout"));
    const bool won = game->HomeTeamScore > game->VisitorTeamScore;
    EXPECT_EQ(Text("ResultTitle"),
              Tr(won ? "blacktop_game_won" : "blacktop_game_lost", {std::string("Old Guard")}));
    test::SportScreenWorld::Screenshots(stack, "basketball_game_result");
    Click("ResultDoneButton");
    // Time for the game screen to close before the list is looked for on top.
    Advance(400);
    EXPECT_TRUE(qobject_cast<BlacktopScreen*>(Top()));
}

TEST(BasketballRoutes, TheSportsScreensAnswerOnlyInTheirSportsSaves) {
    // A route is looked up together with the sport of the save, and a null result means that this
    // sport has no such screen.
    const ScreenRoutes& routes = ScreenRoutes::App();
    const ScreenRoute* host = routes.Find(BasketballScreens::GAME_ROUTE, GameType::Basketball);
    // Asserted first, because the next line reads through the pointer.
    ASSERT_TRUE(host);
    EXPECT_EQ(host->Route, "GameScreen");
    EXPECT_FALSE(routes.Find(BasketballScreens::GAME_ROUTE, GameType::Baseball));
    EXPECT_TRUE(routes.Find(BasketballScreens::BLACKTOP_ROUTE, GameType::Basketball));
    EXPECT_FALSE(routes.Find(BasketballScreens::BLACKTOP_ROUTE, GameType::Football));
    // The shared screens stay reachable from every sport.
    EXPECT_TRUE(routes.Find("Game/GameScreen", GameType::Basketball));
}

} // namespace
} // namespace xb
