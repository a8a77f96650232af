// The final score and the box score of a game the engine played, read as a
// player would: the score, the innings, the clubs side by side, the shared
// texts, both box score tabs and a player's card from a row; then a street
// game in extra innings and online results, good and bad.

#include "sports/baseball/BaseballGameHelper.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballSeason.h"
#include "online/MpGameScore.h"
#include "state/DataContainer.h"
#include "text/BaseQuilloEngine.h"
#include "ui/HubCareer.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/season/BoxscoreScreen.h"
#include "ui/season/GameScoreScreen.h"
#include "ui/season/QuilloScreen.h"
#include "ui/RecordedSounds.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

// Counts the entries of one result code over all innings. The lists also hold entries that are no
// plate appearance, such as PITCHING and STEAL, so the code asked for decides what is counted.
int Count(const GameHitsByInning& innings, int result) {
    int count = 0;
    for (const auto& [inning, list] : innings)
        for (const GameHit& hit : list)
            count += hit.result == result;
    return count;
}

// Leaves the choice to GameHit::IsHit, so more than one result code can count as a hit, unlike in
// Count above.
int CountHits(const GameHitsByInning& innings) {
    int count = 0;
    for (const auto& [inning, list] : innings)
        for (const GameHit& hit : list)
            count += hit.IsHit();
    return count;
}

// Reads the label "Stat" plus column inside a named row. A missing row comes back as "<no row
// ...>", so a failed comparison tells which row was absent; a missing column gives an empty
// string.
QString Stat(HubScene& scene, const QString& row, int column) {
    QObject* item = scene.Find(row.toUtf8().constData());
    if (!item) return QStringLiteral("<no row %1>").arg(row);
    auto* label = item->findChild<QObject*>(QStringLiteral("Stat%1").arg(column));
    return label ? label->property("text").toString() : QString();
}

class GameScoreScreenTest : public ::testing::Test {
protected:
    // The tests count played sounds, so the setting has to be on while they run; the destructor
    // switches it off again for later tests.
    GameScoreScreenTest() { test::SetSoundSetting(true); }
    ~GameScoreScreenTest() override { test::SetSoundSetting(false); }

    // The user's game of today played by the engine, then the hub that finishes the day.
    HubScene& PlayTheUsersGameAndOpenTheHub() {
        career.PlayTheUsersGame();
        // The day's id and the game are read between playing and opening the hub. The hub finishes
        // the day, after which "current" and "today" would no longer mean the day of this game.
        dayId = career.season->CurrentGameDay()->id;
        game = career.season->GetTodayTeamGameScore(career.UserTeam().Id);
        hubScene = std::make_unique<HubScene>(career);
        hubScene->Settle();
        return *hubScene;
    }

    HubCareer career;
    // Created only once the game has been played, hence the pointer. Declared after career, it is
    // destroyed first, while the career it was built on still exists.
    std::unique_ptr<HubScene> hubScene;
    std::string dayId;
    std::shared_ptr<BaseballGameScore> game;
};

TEST_F(GameScoreScreenTest, APlayedGameShowsItsScoreInningsComparisonAndSharedResult) {
    HubScene* scene = &PlayTheUsersGameAndOpenTheHub();
    ASSERT_TRUE(game && game->HasBeenPlayed());
    const auto home = career.season->GetBaseballTeamById(game->homeTeamId);
    const auto visitor = career.season->GetBaseballTeamById(game->visitorTeamId);
    // The press wrote about the game, under the game's id.
    std::dynamic_pointer_cast<BaseQuilloEngine>(DataContainer::Instance().GetQuilloEngine())
        ->CreateQuilloArticle("j1", "Mara Lind", "A night at the park", "It went late.", game->id, false);
    const auto sounds = std::make_shared<test::RecordedSounds>();
    // The manager with the recording sounds is built before the score screen is loaded, because
    // the result's sound is expected right after opening.
    FxManager fx(sounds);
    // The user's club may be home or visitor and may win or lose, so the expected sound is worked
    // out from the result instead of being fixed.
    const bool userWon = game->GetWinnerTeamId() == career.UserTeam().Id;
    scene->stack.screens->LoadScreen("Game/GameScoreScreen", std::make_shared<GameScoreArgs>(dayId, game->id, true),
                                     true);
    scene->Advance(400);
    auto* screen = qobject_cast<GameScoreScreen*>(scene->Top());
    ASSERT_TRUE(screen);
    EXPECT_EQ(career.analytics->Count("SCREEN_GAMESCORE"), 1);
    // One of the two counts is 1 and the other 0, which also rules out both sounds playing for one
    // game.
    EXPECT_EQ(sounds->Count("game_victory.wav"), userWon ? 1 : 0);
    EXPECT_EQ(sounds->Count("game_defeat.wav"), userWon ? 0 : 1);
    EXPECT_EQ(scene->Text("HomeTeamScore"), QString::number(game->homeTeamScore));
    EXPECT_EQ(scene->Text("VisitorTeamScore"), QString::number(game->visitorTeamScore));
    EXPECT_EQ(scene->Text("HomeTeamLabel"), QString::fromStdString(home->teamCompleteName()));
    EXPECT_EQ(scene->Text("VisitorTeamLabel"), QString::fromStdString(visitor->teamCompleteName()));
    EXPECT_LT(scene->SceneRect("VisitorTeamScore").right(), scene->SceneRect("HomeTeamScore").left())
        << "the home club on the right, as in the hub and the live game";

    // One card per inning the visitors batted, the last on top.
    auto* content = qobject_cast<QQuickItem*>(scene->Find("Content"));
    ASSERT_TRUE(content);
    // The visitors bat first, so their map has an entry for each inning begun. A home club that
    // leads after the top of the ninth does not bat again, so its own map could be one short.
    const int innings = static_cast<int>(game->VisitorHitResults->size());
    ASSERT_EQ(content->childItems().size(), innings);
    // With nine innings, InningCard_9 is the first child and InningCard_1 the last.
    EXPECT_EQ(content->childItems().front()->objectName(), QStringLiteral("InningCard_%1").arg(innings));
    EXPECT_EQ(content->childItems().back()->objectName(), QStringLiteral("InningCard_1"));
    scene->ScreenshotsInPlace("gamescore");
    ASSERT_TRUE(scene->IsShown("ReadArticleButton"));
    scene->Click("ReadArticleButton");
    scene->Advance(400);
    ASSERT_TRUE(qobject_cast<QuilloScreen*>(scene->Top()));
    EXPECT_EQ(scene->Text("ArticleTitle"), QStringLiteral("A night at the park"));
    scene->Click("BackButton");
    scene->Advance(400);
    // Compares pointers: going back must reveal the same screen object, not a newly loaded one.
    // The checks further down rely on this, as they go on using content, which belongs to that
    // screen.
    ASSERT_EQ(scene->Top(), screen);

    // The clubs side by side; strikeouts are read from the other side's innings.
    scene->Click("StatsButton");
    EXPECT_TRUE(scene->IsShown("StatsSummaryScroll"));
    EXPECT_FALSE(scene->IsShown("InningsScroll"));
    EXPECT_TRUE(scene->Find("InningsTable"));
    const auto value = [&](const char* row, const char* side) {
        QObject* item = scene->Find(row);
        auto* label = item ? item->findChild<QObject*>(QString::fromLatin1(side)) : nullptr;
        return label ? label->property("text").toString() : QStringLiteral("<none>");
    };
    EXPECT_EQ(value("StatsRow_box_score_score", "HomeValueLabel"), QString::number(game->homeTeamScore));
    EXPECT_EQ(value("StatsRow_hits", "VisitorValueLabel"), QString::number(CountHits(*game->VisitorHitResults)));
    // A strikeout is recorded in the innings of the batting side. If the visitors struck out seven
    // times, the 7 is found in VisitorHitResults and shown under the home club, whose pitchers
    // threw them.
    EXPECT_EQ(value("StatsRow_draft_strikeouts", "HomeValueLabel"),
              QString::number(Count(*game->VisitorHitResults, GameHit::STRIKEOUT)));
    const bool anySteal = Count(*game->HomeHitResults, GameHit::STEAL) + Count(*game->VisitorHitResults, GameHit::STEAL) > 0;
    // The engine's game may or may not contain a steal, so the missing row is checked only when
    // neither side has one.
    if (!anySteal) {
        EXPECT_FALSE(scene->Find("StatsRow_box_score_steals_success")) << "both 0: no row";
    }
    QObject* scoreRow = scene->Find("StatsRow_box_score_score");
    ASSERT_TRUE(scoreRow);
    // Maps to scene coordinates, because x() is relative to an item's own parent and the compared
    // items need not share one. A missing item gives -1.
    const auto rowX = [&](const char* child) {
        auto* item = scoreRow->findChild<QQuickItem*>(QString::fromLatin1(child));
        return item ? item->mapToScene(QPointF()).x() : -1.0;
    };
    EXPECT_LT(rowX("VisitorValueLabel"), rowX("HomeValueLabel"));
    EXPECT_LT(rowX("VisitorProgressBar"), rowX("HomeProgressBar"));
    // Each club's bar fills in its colour.
    const auto barColour = [&](const char* bar) {
        QObject* row = scene->Find("StatsRow_box_score_score");
        auto* item = row ? row->findChild<QObject*>(QString::fromLatin1(bar)) : nullptr;
        auto* foreground = item ? item->findChild<QObject*>(QStringLiteral("ForegroundBar")) : nullptr;
        return foreground ? foreground->property("color").value<QColor>() : QColor();
    };
    EXPECT_EQ(barColour("HomeProgressBar"), ColorUtils::ParseColor(home->Color));
    EXPECT_EQ(barColour("VisitorProgressBar"), ColorUtils::ParseColor(visitor->Color));
    scene->ScreenshotsInPlace("gamescore_stats");
    scene->Click("StatsButton");
    // The same button toggles, so this second click must bring the innings back.
    EXPECT_TRUE(scene->IsShown("InningsScroll"));

    // The result goes to the clipboard, home first.
    scene->Click("ShareButton");
    const QString shared = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(shared.contains(QString::fromStdString(home->teamCompleteName())));
    // Home score first, although the screen shows the home club on the right: a 5 to 3 home win is
    // shared as "5-3".
    EXPECT_TRUE(shared.contains(QStringLiteral("%1-%2").arg(game->homeTeamScore).arg(game->visitorTeamScore)));
    EXPECT_FALSE(scene->stack.ShownToast().isEmpty());
    EXPECT_EQ(career.analytics->Count("EVENT_GAME_SHARE"), 1);

    // The box score of both clubs against the engine's record.
    scene->Click("BoxscoreButton");
    scene->Advance(400);
    auto* box = qobject_cast<BoxscoreScreen*>(scene->Top());
    ASSERT_TRUE(box);
    EXPECT_EQ(scene->Text("ToolbarItemLabel0"), QString::fromStdString(home->City));
    EXPECT_TRUE(scene->IsShown("ToolbarItemSelector0"));
    EXPECT_FALSE(scene->IsShown("ToolbarItemSelector1"));
    // Batting columns follow the heading of the shared text: 1 is AB, 2 H, 3 R, 4 RBI, 5 HR and 6
    // K. The home tab is open first, so these are the home club's totals.
    EXPECT_EQ(Stat(*scene, "BattingTotal", 2), QString::number(CountHits(*game->HomeHitResults)));
    EXPECT_EQ(Stat(*scene, "BattingTotal", 3), QString::number(game->homeTeamScore));
    EXPECT_EQ(Stat(*scene, "BattingTotal", 4), QString::number(Count(*game->HomeHitResults, GameHit::RBI)))
        << "the runs batted in the game wrote, once each";
    // On the home tab the pitching table shows what the home pitchers gave up, so its runs are the
    // visitors' score and its strikeouts come from the visitors' innings.
    EXPECT_EQ(Stat(*scene, "PitchingTotal", 3), QString::number(game->visitorTeamScore));
    EXPECT_EQ(Stat(*scene, "PitchingTotal", 6), QString::number(Count(*game->VisitorHitResults, GameHit::STRIKEOUT)));
    // Innings are keyed from 1. The first entry of an inning's list marks who is pitching and is
    // not a turn at bat, which the next check confirms.
    const auto starter = (*game->VisitorHitResults).at(1).front();
    ASSERT_EQ(starter.result, GameHit::PITCHING);
    const auto leadOff = home->BattingLineup().front();
    // The expected numbers come from the game's own helper run on the home innings, so this checks
    // that the row shows the helper's line for that batter, not that the helper counts rightly.
    const auto line = BaseballGameHelper::GetBoxscoreStatsForBatter(*leadOff, *game->HomeHitResults);
    const QString leadOffRow = QStringLiteral("BoxscoreRow_") + QString::fromStdString(leadOff->Id);
    EXPECT_EQ(Stat(*scene, leadOffRow, 1), QString::number(line.AtBat));
    EXPECT_EQ(Stat(*scene, leadOffRow, 2), QString::number(line.Hits));
    // Pitchers stand in the order of their names.
    auto* rows = qobject_cast<QQuickItem*>(scene->Find("Content"));
    ASSERT_TRUE(rows);
    QStringList pitcherNames;
    // Batters and pitchers share the row prefix "BoxscoreRow_", so the name alone cannot tell them
    // apart. The walk relies on the order of the children: rows count as pitchers only once
    // PitchersHeader has been passed.
    bool inPitchers = false;
    for (QQuickItem* row : rows->childItems()) {
        if (row->objectName() == QLatin1String("PitchersHeader")) inPitchers = true;
        else if (inPitchers && row->objectName().startsWith(QLatin1String("BoxscoreRow_")))
            pitcherNames << row->findChild<QObject*>(QStringLiteral("PlayerName"))->property("text").toString();
    }
    // An empty list would equal its sorted copy and let the order check pass without testing
    // anything.
    ASSERT_FALSE(pitcherNames.isEmpty());
    QStringList sorted = pitcherNames;
    // Sorts with QString's own comparison, which goes by character code and respects case, so the
    // screen has to use an order that agrees with it.
    std::stable_sort(sorted.begin(), sorted.end());
    EXPECT_EQ(pitcherNames, sorted);
    scene->ScreenshotsInPlace("boxscore");

    scene->Click("VisitorTab");
    EXPECT_TRUE(scene->IsShown("ToolbarItemSelector1"));
    // Column 3 of the same total row now has to follow the tab and show the visitors' runs.
    EXPECT_EQ(Stat(*scene, "BattingTotal", 3), QString::number(game->visitorTeamScore));
    scene->Click("HomeTab");
    EXPECT_EQ(Stat(*scene, leadOffRow, 1), QString::number(line.AtBat)) << "the same rows as before";

    scene->Click("ShareButton");
    const QString boxscore = QGuiApplication::clipboard()->text();
    // The clipboard still held the score from the earlier share, so the new heading also proves
    // that this click replaced it.
    EXPECT_TRUE(boxscore.startsWith(QStringLiteral("**Boxscore**\n")));
    EXPECT_TRUE(boxscore.contains(QStringLiteral("**%1**\nNAME AB H R RBI HR K\n")
                                      .arg(QString::fromStdString(home->teamCompleteName()))));

    // A row opens the player's card; back on the box score nothing moved.
    scene->Click(leadOffRow.toUtf8().constData());
    scene->Advance(400);
    ASSERT_TRUE(scene->Top());
    EXPECT_EQ(scene->Top()->GetScreenNameForAnalytics(), "SCREEN_PLAYER_DETAILS");
    scene->Click("BackButton");
    scene->Advance(400);
    EXPECT_EQ(scene->Top(), box);
    EXPECT_EQ(Stat(*scene, leadOffRow, 1), QString::number(line.AtBat));
    scene->Click("BackButton");
    scene->Advance(400);
    EXPECT_EQ(scene->Top(), screen);
    EXPECT_EQ(content->childItems().size(), innings) << "coming back keeps the cards";
    // Adding both counts makes the check hold for a win and a loss alike: the one sound from
    // opening, and none from the two returns to the screen.
    EXPECT_EQ(sounds->Count("game_victory.wav") + sounds->Count("game_defeat.wav"), 1) << "no sound again";
}

// A street game passed with its team: twelve innings, tied, no box score.
TEST_F(GameScoreScreenTest, AStreetGameInExtraInningsShowsEveryInningAndNoBoxScore) {
    HubScene scene(career);
    scene.Settle();
    // This team is never added to the season, so the screen can only get its name from the
    // arguments.
    const auto street = std::make_shared<BaseballTeam>("Memphis", "Alley Cats", "#6A1B9A");
    street->Id = "street";
    auto score = std::make_shared<BaseballGameScore>();
    score->homeTeamId = street->Id;
    score->visitorTeamId = career.UserTeam().Id;
    score->homeTeamScore = score->visitorTeamScore = 2;
    score->inningsCount = 12;
    for (int inning = 1; inning <= 12; ++inning) {
        (*score->VisitorHitResults)[inning].emplace_back("p", GameHit::PITCHING);
        // The home side gets no twelfth entry, so the maps hold 12 and 11 innings and the last
        // card must be drawn from the visitors' half alone. All entries are pitching marks, so the
        // 2-2 score comes with no recorded hits.
        if (inning < 12) (*score->HomeHitResults)[inning].emplace_back("q", GameHit::PITCHING);
    }
    auto args = std::make_shared<GameScoreArgs>(street, score);
    scene.stack.screens->LoadScreen("Game/GameScoreScreen", args, true);
    scene.Advance(400);
    auto* content = qobject_cast<QQuickItem*>(scene.Find("Content"));
    ASSERT_TRUE(content);
    // Twelve cards show that the count follows the visitors' innings and neither stops at nine nor
    // at the home side's eleven.
    EXPECT_EQ(content->childItems().size(), 12);
    EXPECT_FALSE(scene.IsShown("BoxscoreButton"));
    EXPECT_EQ(scene.Text("HomeTeamLabel"), QStringLiteral("The Memphis Alley Cats"));
    EXPECT_EQ(scene.Text("VisitorTeamLabel"), QString::fromStdString(career.UserTeam().teamCompleteName()));
    EXPECT_EQ(scene.Text("CardTitle"),
              QString::fromStdString(scene.Top()->GetString("team_win_message", career.UserTeam().City)))
        << "a tie names the visitors as winners";
    scene.Click("StatsButton");
    EXPECT_TRUE(scene.IsShown("OtHeader")) << "innings 10 to 12 summed beside the nine";
    EXPECT_TRUE(scene.Find("StatsRow_box_score_score")) << "a 2-2 tie has runs on both sides";
    EXPECT_FALSE(scene.Find("StatsRow_hits")) << "no hits on either side: no row";
}

// Builds one club of an online reply, with one batter and one pitcher. The arguments are pasted
// into the JSON unescaped, so they must not contain quotes or backslashes.
std::string OnlineTeam(const char* id, const char* city, const char* batter, const char* pitcher) {
    return std::string(R"({"teamJson":{"Id":")") + id + R"(","City":")" + city +
           R"(","Name":"Comets","Color":"#12A4D9","listBatters":[{"Id":")" + batter + R"(","Name":"Ada Quill"}],)" +
           R"("listPitchers":[{"Id":")" + pitcher + R"(","Name":"Rex Vale"}]}})";
}

TEST_F(GameScoreScreenTest, AnOnlineResultShowsItsOwnClubsAndABadOneOnlyAnError) {
    HubScene scene(career);
    scene.Settle();
    // The innings are arrays here, the first element being the first inning. Each inning opens
    // with the opposing pitcher, so vp leads the home club's list and hp the visitors'. The ids
    // must match those given to OnlineTeam below, or the entries belong to no listed player.
    const std::string details =
        R"({"id":"mp1","inningsCount":1,"homeTeamId":"h","visitorTeamId":"v","homeTeamScore":1,"visitorTeamScore":0,)"
        R"("homeHitResults":[[{"hitterId":"vp","result":7},{"hitterId":"hb","result":5},{"hitterId":"hb","result":6}]],)"
        R"("visitorHitResults":[[{"hitterId":"hp","result":7},{"hitterId":"vb","result":8}]]})";
    // The details travel as a JSON string inside the JSON reply, not as a nested object; dump()
    // adds the quotes and escapes the inner ones.
    const std::string reply = R"({"id":"mp1","homeTeamScore":1,"visitorTeamScore":0,"homeTeam":)" +
                              OnlineTeam("h", "Quebec", "hb", "hp") + R"(,"visitorTeam":)" +
                              OnlineTeam("v", "Halifax", "vb", "vp") + R"(,"detailsAsJson":)" +
                              nlohmann::json(details).dump() + "}";
    auto online = std::make_shared<MpGameScore>(MpGameScore::FromJson(reply));
    scene.stack.screens->LoadScreen("Game/GameScoreScreen", std::make_shared<GameScoreArgs>(online), true);
    scene.Advance(400);
    EXPECT_EQ(scene.Text("HomeTeamLabel"), QStringLiteral("The Quebec Comets"));
    EXPECT_EQ(scene.Text("HomeTeamScore"), QStringLiteral("1"));
    scene.Click("BoxscoreButton");
    scene.Advance(400);
    ASSERT_TRUE(qobject_cast<BoxscoreScreen*>(scene.Top()));
    // Batter hb has two entries in his inning, one counted under HR and the other under RBI, so
    // each column reads 1.
    EXPECT_EQ(Stat(scene, "BoxscoreRow_hb", 5), QStringLiteral("1")) << "his home run";
    EXPECT_EQ(Stat(scene, "BoxscoreRow_hb", 4), QStringLiteral("1")) << "and the run he drove in";
    // Measured just before the click, so the comparison does not depend on how many items the
    // stack holds by then.
    const int stack = scene.stack.StackSize();
    scene.Click("BoxscoreRow_hb");
    EXPECT_EQ(scene.stack.StackSize(), stack) << "online rows open no card";
    // The first click leaves the box score and the second the score screen, so the next load
    // starts from the hub.
    scene.Click("BackButton");
    scene.Click("BackButton");
    scene.Advance(400);

    // Details that are not a game score: an error, nothing else.
    online->detailsAsJson = R"({"homeHitResults":[[{"hitterId":"x","result":99}]]})";
    scene.stack.screens->LoadScreen("Game/GameScoreScreen", std::make_shared<GameScoreArgs>(online), true);
    scene.Advance(400);
    EXPECT_TRUE(scene.IsShown("ErrorView"));
    EXPECT_FALSE(scene.IsShown("InningsScroll"));
    EXPECT_TRUE(scene.Text("HomeTeamScore").isEmpty());
    EXPECT_EQ(scene.Text("ErrorText"), QString::fromStdString(scene.Top()->GetString("gamescore_online_error")));
    EXPECT_FALSE(scene.IsShown("ShareButton"));
    scene.ScreenshotsInPlace("gamescore_online_error");
}

} // namespace
} // namespace xb
