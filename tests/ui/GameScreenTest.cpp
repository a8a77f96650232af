// The live game on a career of the real game: opened from the hub, played by
// taps, a reliever brought in, left and taken up again, then played on the
// timer to the end and closed into the final score.

#include "ui/game/GameScreen.h"

#include "model/MinorCoach.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballCoaches.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballGameHelper.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballInGameMessages.h"
#include "sports/baseball/BaseballLiveGame.h"
#include "sports/baseball/FrontOfficeEngine.h"
#include "sports/baseball/GameHit.h"
#include "state/DataContainer.h"
#include "state/GameSettings.h"
#include "state/SettingsService.h"
#include "text/IPersonaEngine.h"
#include "text/IQuilloEngine.h"
#include "text/QuilloArticle.h"
#include "ui/HubCareer.h"
#include "ui/RecordedBackend.h"
#include "ui/RecordedSounds.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/game/BullpenBottomSheet.h"
#include "ui/game/GameFxManager.h"
#include "ui/game/GameScreen.h"
#include "ui/game/OnCourtPersonaCard.h"
#include "ui/player/PlayerDetailsScreen.h"
#include "ui/season/GameScoreScreen.h"

#include <QFile>
#include <QQuickItem>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::Tr;

// Where the game stands: every plate appearance moves a batting order on.
std::string Standing(const BaseballGame& game) {
    // Reads like "3/0/4/7/2-1": inning, turn, home batting index, visiting batting index, then the
    // score with the home club first. Two equal strings mean no play came between them. Outs are
    // not part of it, and neither is who bats, so a pinch hitter who takes over a place in the
    // order leaves the string unchanged.
    return std::to_string(game.currentInning) + "/" + std::to_string(game.currentTurn) + "/" +
           std::to_string(game.homeCurrentBatterIndex) + "/" +
           std::to_string(game.visitorCurrentBatterIndex) + "/" + std::to_string(game.HomeTeamScore) + "-" +
           std::to_string(game.VisitorTeamScore);
}

// The text a picker row shows.
QString RowText(QQuickItem* row) {
    // The search goes through all descendants and stops at the first text that is not empty. Items
    // without a text property give an invalid variant, which reads as an empty string and is
    // passed over.
    for (QQuickItem* item : row->findChildren<QQuickItem*>())
        if (const QString text = item->property("text").toString(); !text.isEmpty()) return text;
    return {};
}

// A stadium player that keeps what it was asked to play, and plays until stopped.
class RecordingPlayer : public GameFxManager::Player {
public:
    RecordingPlayer(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    bool IsPlaying() const override { return playing; }
    void Play(const QUrl& clip, double pitch) override {
        // Nothing here ends a clip by itself: the player stays busy until a test sets playing back
        // to false. That is how the tests hold a player occupied for as long as they like.
        playing = true;
        log.push_back(name + " " + clip.toString().toStdString());
        // The pitch is kept out of the log, so the expected lines can be compared exactly even
        // where the pitch varies.
        pitches.push_back(pitch);
    }
    // A reference, so several players can write into one list and the order of clips across
    // players is kept. The list has to outlive each player that holds it.
    std::vector<std::string>& log;
    std::string name;
    bool playing = false;
    std::vector<double> pitches;
};

class GameScreenTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the career already exists when the setting
    // changes. Tests of the timed game switch it off again before they open the screen.
    GameScreenTest() { SetPlayByPlay(true); }
    ~GameScreenTest() override { SetPlayByPlay(false); }

    static void SetPlayByPlay(bool on) {
        // The setting lives in a singleton and would outlast the test, which is why the destructor
        // turns it off again.
        SettingsService::GetInstance().GetGameSettings()->HasPlayByPlayEnabled = on;
    }
    // Null when some other screen is on top, so callers check the result before they use it.
    GameScreen* Game(HubScene& scene) const { return qobject_cast<GameScreen*>(scene.Top()); }
    // Today's game opened from the hub's play button.
    GameScreen* PlayToday(HubScene& scene) const {
        scene.Settle();
        scene.Click("PlayButton");
        GameScreen* game = Game(scene);
        // One null stands for both failures: another screen came up, or the game screen opened
        // without a game.
        return game && game->CurrentGame() ? game : nullptr;
    }

    // Taps on until `shown` is shown; false when the game ends first.
    static bool TapUntilShown(HubScene& scene, const char* shown) {
        // Each tap waits 320 ms because taps less than 300 ms apart are dropped. The limit of 200
        // taps ends the loop if the control never appears, and nothing is tapped if it is already
        // shown.
        for (int tap = 0; tap < 200 && !scene.IsShown(shown); ++tap) {
            scene.Advance(320);
            scene.Click("NextPlayButton");
        }
        return scene.IsShown(shown);
    }

    // Belongs to the fixture and so outlives the scenes, which the tests build from it as locals.
    HubCareer career;
};

TEST_F(GameScreenTest, TodaysGameIsPlayedByTapsResumedAndAutoPlayedIntoTheFinalScore) {
    HubScene scene(career);
    scene.Settle();
    scene.Click("PlayButton");
    GameScreen* game = Game(scene);
    ASSERT_TRUE(game);
    ASSERT_TRUE(game->CurrentGame());
    EXPECT_TRUE(scene.IsShown("NextPlayButton"));
    EXPECT_FALSE(scene.IsShown("PauseButton"));
    EXPECT_LT(scene.SceneRect("VisitorTeamLogo").right(), scene.SceneRect("HomeTeamLogo").left())
        << "the home club on the right, as in the hub and the final score";
    for (const auto& [label, team] : {std::pair{"HomeTeamLabel", game->CurrentGame()->HomeTeam},
                                      std::pair{"VisitorTeamLabel", game->CurrentGame()->VisitorTeam}}) {
        const QString name = scene.Text(label);
        // A label may fall back to the city alone, but whichever name it shows has to fit without
        // being cut off.
        EXPECT_TRUE(name == QString::fromStdString(team->teamCompleteName()) ||
                    name == QString::fromStdString(team->City))
            << name.toStdString();
        EXPECT_FALSE(scene.Find(label)->property("truncated").toBool()) << name.toStdString();
    }
    // Every clip the layout names is a packaged sound.
    const GameFxManager& fx = *game->Sounds();
    for (const QList<QUrl>* family :
         {&fx.ListBackgroundCrowds, &fx.ListExtraBackgroundSounds, &fx.ListCrowdPositiveReactions,
          &fx.ListStrikeoutSounds, &fx.ListHomerunSounds, &fx.ListHitSounds}) {
        EXPECT_FALSE(family->isEmpty());
        // A clip is a qrc URL while QFile wants the colon form of a resource path, so qrc:/a/b.wav
        // has the path /a/b.wav and is looked up as :/a/b.wav.
        for (const QUrl& clip : *family)
            EXPECT_TRUE(QFile::exists(QLatin1Char(':') + clip.path())) << clip.toString().toStdString();
    }

    // The first play came with the entry; taps less than 0.3 s apart play once.
    const std::string first = Standing(*game->CurrentGame());
    scene.Advance(400);
    scene.Click("NextPlayButton");
    const std::string second = Standing(*game->CurrentGame());
    EXPECT_NE(second, first);
    // Only 200 ms after the last tap, so the next one falls inside the 300 ms guard and must leave
    // the standing as it was.
    scene.Advance(200);
    scene.Click("NextPlayButton");
    EXPECT_EQ(Standing(*game->CurrentGame()), second);
    for (int tap = 0; tap < 12; ++tap) {
        scene.Advance(320);
        scene.Click("NextPlayButton");
    }
    // The singular is right for exactly one out; zero and two both take the plural.
    EXPECT_TRUE(scene.Text("OutsLabel").endsWith(game->CurrentGame()->numberOfOuts == 1 ? QStringLiteral("out")
                                                                                          : QStringLiteral("outs")));
    EXPECT_FALSE(scene.Text("CurrentInningLabel").isEmpty());
    scene.ScreenshotsInPlace("game_innings");
    scene.Click("FieldButton");
    EXPECT_TRUE(scene.IsShown("FieldView"));
    EXPECT_FALSE(scene.IsShown("InningsView"));
    scene.ScreenshotsInPlace("game_field");
    // The same button toggles, so this second click brings the innings list back.
    scene.Click("FieldButton");

    // A reliever from the bullpen sheet.
    scene.Click("BullpenButton");
    // Opening the sheet holds the game, so no play can change the pitcher or the inning while a
    // reliever is being chosen.
    ASSERT_TRUE(game->IsLoopStopped());
    QQuickItem* rows = qobject_cast<QQuickItem*>(scene.Find("BullpenContent"));
    ASSERT_TRUE(rows);
    scene.Advance(200);
    ASSERT_FALSE(rows->childItems().isEmpty());
    scene.ScreenshotsInPlace("game_bullpen");
    // The row is clicked through its object name. The temporary byte array behind constData lives
    // until the end of the full expression, so the pointer stays valid for the whole call.
    scene.Click(rows->childItems().front()->objectName().toUtf8().constData());
    scene.Advance(200);
    // Choosing a reliever closes the sheet and releases the loop without a further click.
    EXPECT_FALSE(game->IsLoopStopped());
    EXPECT_EQ(career.analytics->Count("EVENT_GAME_BULLPEN"), 1);

    // Left half-way and taken up again: the same game, where it stood.
    const auto played = game->CurrentGame();
    const std::string left = Standing(*played);
    scene.Click("BackButton");
    scene.Advance(100);
    ASSERT_EQ(scene.Top(), scene.Hub());
    EXPECT_EQ(Standing(*played), left);
    // Changed between the two visits, so the same game started by taps is taken up again on the
    // timer, with a pause button in place of the next-play button.
    SetPlayByPlay(false);
    scene.Click("PlayButton");
    // The earlier pointer belongs to the screen that was left, so it is replaced before anything
    // else is read through it.
    game = Game(scene);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->CurrentGame(), played);
    EXPECT_TRUE(scene.IsShown("PauseButton"));

    // Auto-play: one play every 900 ms with the innings list.
    const std::string resumed = Standing(*played);
    // Taking the game up again plays once at entry, so the standing has already moved on from
    // where it was left.
    EXPECT_NE(resumed, left);
    // 860 ms stay below the 900 ms period, so nothing may have been played yet. The 64 ms that
    // follow bring the total to 924 and let exactly the due play through.
    scene.Advance(860);
    EXPECT_EQ(Standing(*played), resumed);
    scene.Advance(64);
    EXPECT_NE(Standing(*played), resumed);

    // The top screen is tested for null first, since the condition is evaluated again and again
    // while screens are being exchanged.
    scene.RunUntil(
        [&] { return scene.Top() && scene.Top()->GetScreenNameForAnalytics() == "SCREEN_GAMESCORE"; });
    EXPECT_TRUE(played->IsFinished);
    const auto* scoreScreen = qobject_cast<GameScoreScreen*>(scene.Top());
    ASSERT_TRUE(scoreScreen);
    const auto gameScore = career.season->GetTodayTeamGameScore(career.UserTeam().Id);
    ASSERT_TRUE(scoreScreen->currentGamescore);
    EXPECT_EQ(scoreScreen->currentGamescore->id, gameScore->id);
    EXPECT_EQ(gameScore->homeTeamScore, played->HomeTeamScore);
    EXPECT_EQ(gameScore->visitorTeamScore, played->VisitorTeamScore);
    // The game is over but the day is not: finishing the day is left as a separate step.
    EXPECT_TRUE(career.season->HasToFinishDay);
    // A finished game must not stay behind as the current one, or the hub could take it up again.
    EXPECT_FALSE(BaseballDataContainer::Instance()->GetCurrentGame());
    // Both entries started the level; the close completed it with the final score.
    EXPECT_EQ(career.analytics->levelStarts,
              (std::vector<int>{career.season->CurrentDay, career.season->CurrentDay}));
    ASSERT_EQ(career.analytics->levelEnds.size(), 1u);
    const auto& level = career.analytics->levelEnds.front();
    // Success is judged from the user's side, so a win by the opponent completes the level as a
    // failure.
    EXPECT_EQ(level.isSuccess, played->WinnerTeam().Id == career.UserTeam().Id);
    EXPECT_EQ(level.args.at("ARG_GAME_HOME_SCORE"), std::to_string(played->HomeTeamScore));
    EXPECT_EQ(level.args.at("ARG_GAME_VISITOR_SCORE"), std::to_string(played->VisitorTeamScore));
    EXPECT_FALSE(DataContainer::Instance().GetPersonaEngine()->GetListMessages().empty());
    // The magazine's recap of the game is filed under it.
    const auto recap = DataContainer::Instance().GetQuilloEngine()->GetArticleById(gameScore->id);
    ASSERT_TRUE(recap);
    EXPECT_FALSE(recap->Content.empty());
}

TEST_F(GameScreenTest, TheOutsReadInTheirNumberAndATapOnTheBatterOpensHisCard) {
    HubScene scene(career);
    GameScreen* game = PlayToday(scene);
    ASSERT_TRUE(game);
    const BaseballGame& played = *game->CurrentGame();
    // Keyed by the number of outs. Since emplace keeps the first entry for a key, each count holds
    // the label from the first time it was seen, and the loop can stop once three counts are in.
    std::map<int, QString> outs;
    for (int tap = 0; tap < 200 && outs.size() < 3 && !played.IsFinished; ++tap) {
        outs.emplace(played.numberOfOuts, scene.Text("OutsLabel"));
        scene.Advance(320);
        scene.Click("NextPlayButton");
    }
    // A count that never came up is inserted here as an empty string, so the comparison fails with
    // a readable message.
    EXPECT_EQ(outs[0], QStringLiteral("0 outs"));
    EXPECT_EQ(outs[1], QStringLiteral("1 out"));
    EXPECT_EQ(outs[2], QStringLiteral("2 outs"));

    // The batter's slot wears his level and leads to his card.
    const BaseballBatter* batter = played.currentBatter;
    ASSERT_TRUE(batter);
    // In the away turn the visitors bat, so the batter sits in the away slot and the pitcher in
    // the home slot; in the other half the two are swapped.
    const bool visitorBatting = played.currentTurn == BaseballGame::GAME_TURN_AWAY;
    const char* slot = visitorBatting ? "CurrentAwayPlayerButton" : "CurrentHomePlayerButton";
    QObject* icon = scene.Find(visitorBatting ? "CurrentAwayPlayerIcon" : "CurrentHomePlayerIcon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->property("level").toInt(), batter->PlayerLevel);
    EXPECT_FALSE(icon->property("isPitcher").toBool());
    // His name wears his club's colour unless it is too pale to read on the light card.
    QObject* name = scene.Find(visitorBatting ? "CurrentAwayPlayerName" : "CurrentHomePlayerName");
    ASSERT_TRUE(name);
    // One shade for each side of the 0.7 limit. #7A1F2B has a lightness of about 0.30 and is used
    // as it is; #F4E7A1 has about 0.79, so the name must take some other colour.
    for (const char* shade : {"#7A1F2B", "#F4E7A1"}) {
        name->setProperty("teamColor", QColor(shade));
        const bool pale = QColor(shade).lightnessF() > 0.7;
        EXPECT_EQ(name->property("color").value<QColor>() == QColor(shade), !pale) << shade;
    }
    QObject* pitcherIcon = scene.Find(visitorBatting ? "CurrentHomePlayerIcon" : "CurrentAwayPlayerIcon");
    ASSERT_TRUE(pitcherIcon);
    EXPECT_TRUE(pitcherIcon->property("isPitcher").toBool());

    // The field shows him at the plate with his level.
    scene.Click("FieldButton");
    QObject* plate = scene.Find("BatterView");
    ASSERT_TRUE(plate);
    EXPECT_EQ(plate->property("playerName").toString().toStdString(), batter->Name);
    // The search starts from the plate view, so the icon found is the one inside it and not that
    // of another player on the screen.
    QObject* plateIcon = ObjectTreeUtils::FindDeepChild(plate, QStringLiteral("PlayerIcon"));
    ASSERT_TRUE(plateIcon);
    EXPECT_EQ(plateIcon->property("level").toInt(), batter->PlayerLevel);
    scene.Click("FieldButton");

    scene.Click(slot);
    scene.Advance(400);
    auto* card = qobject_cast<PlayerDetailsScreen*>(scene.Top());
    ASSERT_TRUE(card);
    // Compared by address: the card shows the very player object the game is using, not another
    // with the same data.
    EXPECT_EQ(card->SelectedPlayer().get(), batter);
    EXPECT_FALSE(card->IsEditable()) << "a game is in progress";
    scene.Click("BackButton");
    scene.Advance(16);
    // Going back must uncover the same screen object, with its game still in it, and not a new
    // one.
    EXPECT_EQ(scene.Top(), game);
}

TEST_F(GameScreenTest, TheCoachVisitsTheMoundAndSendsAPinchHitterThenTheGameGoesOn) {
    HubScene scene(career);
    scene.Settle();
    scene.Click("PlayButton");
    GameScreen* game = Game(scene);
    ASSERT_TRUE(game && game->CurrentGame());
    const std::string coachId = career.UserTeam().Id;
    BaseballGame& played = *game->CurrentGame();

    // On the mound only while the coach's team pitches.
    ASSERT_TRUE(TapUntilShown(scene, "MoundVisitButton"));
    EXPECT_EQ(played.CurrentTeamPitch().Id, coachId);
    EXPECT_FALSE(scene.IsShown("PinchHitButton"));
    scene.Click("MoundVisitButton");
    scene.Advance(200);
    // As with the bullpen, the loop is held while the visit is open, and the back button releases
    // it.
    EXPECT_TRUE(game->IsLoopStopped());
    EXPECT_TRUE(scene.IsShown("MoundVisitText"));
    EXPECT_EQ(
        scene.Text("MoundVisitPitchesCount").toStdString(),
        game->GetString("game_pitches_count",
                        std::to_string(played.GetBullpenManager(career.UserTeam()).CurrentPitchesCount)));
    EXPECT_EQ(career.analytics->Count("EVENT_MOUND_VISIT"), 1);
    scene.ScreenshotsInPlace("game_mound_visit");
    scene.Click("MoundVisitBackButton");
    scene.Advance(200);
    EXPECT_FALSE(game->IsLoopStopped());
    EXPECT_FALSE(scene.IsShown("MoundVisitText"));

    // A pinch hitter only while the coach's team bats: the picker lists the
    // bench, and the chosen one comes to the plate.
    ASSERT_TRUE(TapUntilShown(scene, "PinchHitButton"));
    EXPECT_EQ(played.CurrentTeamAtBat().Id, coachId);
    EXPECT_FALSE(scene.IsShown("MoundVisitButton"));
    // Taken before the picker opens. Its order matters below, because row n of the picker is
    // compared with entry n of this list.
    const auto bench = played.GetPotentialPinchHitters(coachId);
    ASSERT_FALSE(bench.empty());
    // The id is copied now because currentBatter points to someone else after the substitution.
    const std::string replaced = played.currentBatter->Id;
    // A strong batting coach marks his pick among them.
    FrontOfficeEngine::GetInstance().RestartGame();
    auto battingCoach = std::make_shared<MinorCoach>();
    battingCoach->BatterBonus = 75;
    FrontOfficeEngine::GetInstance().GetCoaches()->BattingCoach = battingCoach;
    // The expected pick is computed with the same bench, pitcher and coach the picker works from.
    // The rows are then checked for where the mark lands, not for how the pick is made.
    const int pick = BaseballLiveGame::SuggestedPinchHitter(bench, played.currentPitcher, battingCoach.get());
    // A negative result means no pick, and then no row would carry the mark.
    ASSERT_GE(pick, 0);
    scene.Click("PinchHitButton");
    scene.Advance(200);
    // The rows are already built, so the engine can drop the strong coach here without changing
    // what the picker shows, and he does not stay behind in the singleton for later tests.
    FrontOfficeEngine::GetInstance().RestartGame();
    EXPECT_TRUE(game->IsLoopStopped());
    const auto rows = game->PinchHitPicker()->Content->childItems();
    ASSERT_EQ(rows.size(), static_cast<qsizetype>(bench.size()));
    const QString suggested = QString::fromStdString(game->GetString("game_pinch_hit_suggested"));
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const QString text = RowText(rows[row]);
        // Both directions are checked: the suggested row ends with the mark and no other row does.
        EXPECT_EQ(text.endsWith(suggested), row == pick) << text.toStdString();
        EXPECT_TRUE(text.startsWith(QString::fromStdString(bench[static_cast<std::size_t>(row)]->Name)));
    }
    EXPECT_EQ(game->PinchHitPicker()->Title->property("text").toString().toStdString(),
              game->GetString("lineup_replace_by", played.currentBatter->Name));
    scene.ScreenshotsInPlace("game_pinch_hit");
    // Read before the choice is made. The substitute takes over the same place in the order, so an
    // equal standing afterwards shows that no plate appearance was played.
    const std::string standing = Standing(played);
    // The last row is chosen, so the last entry of the bench list has to come to the plate.
    test::Scene::Click(rows.back());
    scene.Advance(300);
    EXPECT_FALSE(game->IsLoopStopped());
    ASSERT_TRUE(played.currentBatter);
    EXPECT_EQ(played.currentBatter->Id, bench.back()->Id);
    EXPECT_NE(played.currentBatter->Id, replaced);
    // The picker's answer plays nothing by itself in play-by-play mode.
    EXPECT_EQ(Standing(played), standing);
}

TEST_F(GameScreenTest, InPlayByPlayEveryReturnFromACoveringScreenPlaysOnceAndThenWaitsForATap) {
    HubScene scene(career);
    GameScreen* game = PlayToday(scene);
    ASSERT_TRUE(game);
    const BaseballGame& played = *game->CurrentGame();
    // The second round shows that the single play on return happens each time, and that the first
    // return left no timer running.
    for (int visit = 0; visit < 2; ++visit) {
        scene.Advance(400);
        // A player's card opened from the innings list covers the game.
        const auto* batter = played.currentBatter;
        ASSERT_TRUE(batter);
        QObject* lines = scene.Find("VisitorHits");
        ASSERT_TRUE(lines);
        // Emits the label's signal directly, as a click on a name in the text would. The link has
        // the form player/ followed by the player's id.
        QMetaObject::invokeMethod(
            lines, "linkActivated",
            Q_ARG(QString, QStringLiteral("player/") + QString::fromStdString(batter->Id)));
        scene.Advance(100);
        ASSERT_NE(scene.Top(), game);
        EXPECT_TRUE(game->IsLoopStopped());
        const std::string covered = Standing(played);
        // Longer than the 900 ms period, so a loop still running under the covering screen would
        // show up as a changed standing.
        scene.Advance(1000);
        EXPECT_EQ(Standing(played), covered);

        scene.Click("BackButton");
        scene.Advance(16);
        ASSERT_EQ(scene.Top(), game);
        const std::string returned = Standing(played);
        EXPECT_NE(returned, covered);
        // Room for two periods of 900 ms: had the return restarted the timer, the standing would
        // have moved by now.
        scene.Advance(2000);
        EXPECT_EQ(Standing(played), returned);
    }
}

TEST_F(GameScreenTest, TheCardSoundsAndMoundWordsAroundAPlayNeverMoveTheGamesStream) {
    // Declared before the guard and the scene, and so destroyed after both, because the recording
    // players write into it through a reference.
    std::vector<std::string> heard;
    // A scope guard: its destructor restores the factory and the sound setting even when a failed
    // ASSERT leaves the test early.
    struct Sound {
        explicit Sound(std::vector<std::string>& heard) {
            test::SetSoundSetting(true);
            GameFxManager::SetPlayerFactory(
                [&heard](bool) { return std::make_unique<RecordingPlayer>(heard, "player"); });
        }
        ~Sound() {
            GameFxManager::SetPlayerFactory(nullptr);
            test::SetSoundSetting(false);
        }
    } sound(heard);
    // Built after the guard, so the factory is in place when the game screen creates its players,
    // and the scene is torn down before the factory is reset.
    HubScene scene(career);
    scene.Settle();
    scene.Click("PlayButton");
    GameScreen* game = Game(scene);
    ASSERT_TRUE(game && game->CurrentGame());
    const BaseballGame& played = *game->CurrentGame();
    // A line after every home run and strikeout of the middle innings.
    auto lines = std::make_shared<BaseballInGameMessages>();
    lines->ProbabilityForHomerunMessage = 101;
    lines->ProbabilityForStrikeoutMessage = 101;
    using Trigger = BaseballInGameMessage::MessageTrigger;
    lines->ListMessages = {{{Trigger::HOMERUN}, "PLAYER takes it deep, {over the wall|gone}."},
                           {{Trigger::STRIKEOUT}, "PITCHER gets BATTER looking."}};
    game->InGameMessages = lines;

    // Both inning limits are inclusive. Outside them a home run or strikeout does not count, since
    // a line is only expected in the middle innings.
    const auto isBigPlay = [&] {
        return played.currentInning >= BaseballInGameMessages::FIRST_INNING &&
               played.currentInning <= BaseballInGameMessages::LAST_INNING &&
               (played.IsLastHitHomerun() || played.IsLastHitOfType(GameHit::STRIKEOUT));
    };
    for (int tap = 0; tap < 300 && !isBigPlay(); ++tap) {
        scene.Advance(320);
        scene.Click("NextPlayButton");
    }
    ASSERT_TRUE(isBigPlay());
    OnCourtPersonaCard& card = *game->PersonaCard();
    EXPECT_TRUE(card.IsShowing());
    const QString line = card.PersonaCardText->property("text").toString();
    // The line names the batter after a home run and the pitcher after a strikeout. The last
    // players are read because the current ones may already have changed after the play. The cast
    // gives both branches a common pointer type.
    const BaseballPlayer* named = played.IsLastHitHomerun()
                                      ? static_cast<const BaseballPlayer*>(played.LastBatter)
                                      : played.LastPitcher;
    EXPECT_TRUE(line.contains(QString::fromStdString(named->Name))) << line.toStdString();
    scene.Advance(300);
    scene.ScreenshotsInPlace("game_persona_card");
    EXPECT_FALSE(heard.empty());

    // Drawing the play again, the stadium's sounds and a mound visit leave the
    // stream as the next play will find it.
    const auto stream = RandomExtension::Engine();
    game->UpdateInGameUi();
    for (const int result : {GameHit::SINGLE, GameHit::HOMERUN, GameHit::STRIKEOUT})
        game->Sounds()->OnAction(result, false);
    // The button is only offered while the user's team pitches, so the visit is left out in the
    // other half.
    if (played.CurrentTeamPitch().Id == career.UserTeam().Id) scene.Click("MoundVisitButton");
    EXPECT_TRUE(RandomExtension::Engine() == stream);

    // The full showing time plus two fades, after which the card must have gone without a tap.
    scene.Advance(OnCourtPersonaCard::SHOW_DURATION_MS + 2 * OnCourtPersonaCard::FADE_DURATION_MS);
    EXPECT_FALSE(card.IsShowing());
    EXPECT_FALSE(scene.IsShown("OnCourtPersonaCard"));
}

TEST_F(GameScreenTest, SkippingPlaysTheRestAtOnceAndClosesOnce) {
    SetPlayByPlay(false);
    HubScene scene(career);
    scene.Settle();
    scene.Click("PlayButton");
    GameScreen* game = Game(scene);
    ASSERT_TRUE(game && game->CurrentGame());
    const auto played = game->CurrentGame();
    // The clock is not advanced before the checks that follow, so the rest of the game and the
    // change of screen must both happen within this click.
    scene.Click("SkipGameButton");
    EXPECT_TRUE(played->IsFinished);
    ASSERT_TRUE(scene.Top());
    EXPECT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_GAMESCORE");
    EXPECT_EQ(career.analytics->Count("EVENT_GAME_SKIP"), 1);
    // Long enough for a play timer left over from the entry to fire twice; a second close would
    // then show in the stack depth or in the win and loss count.
    scene.Advance(2000);
    EXPECT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_GAMESCORE");
    EXPECT_EQ(scene.stack.StackSize(), 3);
    const auto& stats = *career.season->GetTeamStatsById(career.UserTeam().Id);
    EXPECT_EQ(stats.Wins + stats.Loses, 1);
}

// Opens today's game from the hub and skips it to its end; the game played.
std::shared_ptr<BaseballGame> SkipTodaysGame(HubCareer& career) {
    HubScene scene(career);
    scene.Settle();
    scene.Click("PlayButton");
    auto* game = qobject_cast<GameScreen*>(scene.Top());
    if (!game || !game->CurrentGame()) return nullptr;
    const auto played = game->CurrentGame();
    scene.Click("SkipGameButton");
    EXPECT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_GAMESCORE");
    return played;
}

TEST_F(GameScreenTest, AClosedGamePostsTheUsersLineOnTheLeaderboards) {
    SetPlayByPlay(false);
    // Set up before the game is played, so it is already there when the close posts its results.
    test::RecordedBackend backend(true);
    const auto played = SkipTodaysGame(career);
    ASSERT_TRUE(played && played->IsFinished);
    const std::string user = career.UserTeam().Id;
    // The side decides which hits count for what: a home user's home runs come from the home hits,
    // while his starter is scored on the visitors' hits.
    const bool isHome = played->HomeTeam->Id == user;
    int homeRuns = 0;
    for (const auto& [inning, hits] : *(isHome ? played->homeHitResults : played->visitorHitResults))
        homeRuns += static_cast<int>(std::count_if(
            hits.begin(), hits.end(), [](const GameHit& hit) { return hit.result == GameHit::HOMERUN; }));
    const int starterScore = BaseballGameHelper::GetGameScoreForStarter(
        *(isHome ? played->visitorHitResults : played->homeHitResults));
    // Each figure is capped before it is posted: 30 points in a game would go out as 26, while 7
    // stay 7.
    const test::RecordedBackend::Statistics expected = {
        {"most_points_game", std::min(played->GetTeamScore(user), 26)},
        {"most_hr_game", std::min(homeRuns, 12)},
        {"pitcher_gamescore", std::min(starterScore, 108)}};
    // Exactly one post with all three figures is expected; a second post or a split one would
    // fail.
    EXPECT_EQ(backend.posted, std::vector<test::RecordedBackend::Statistics>{expected});
}

TEST_F(GameScreenTest, AClosedGamePostsNothingWithTheLeaderboardsOff) {
    SetPlayByPlay(false);
    test::RecordedBackend backend(false);
    const auto played = SkipTodaysGame(career);
    ASSERT_TRUE(played && played->IsFinished);
    EXPECT_TRUE(backend.posted.empty());
    const auto& stats = *career.season->GetTeamStatsById(career.UserTeam().Id);
    EXPECT_EQ(stats.Wins + stats.Loses, 1) << "the game is closed all the same";
}

TEST_F(GameScreenTest, AnEmptyBullpenToastsAndTheGameGoesOn) {
    SetPlayByPlay(false);
    HubScene scene(career);
    scene.Settle();
    scene.Click("PlayButton");
    GameScreen* game = Game(scene);
    ASSERT_TRUE(game && game->CurrentGame());
    BaseballTeam& team = career.UserTeam();
    // A reference into the live game, so the ids added below are what the bullpen button finds.
    // With every reliever marked as used, none is left to offer.
    BullpenManager& bullpen = game->CurrentGame()->GetBullpenManager(team);
    for (const auto& reliever : team.ListRelievers())
        bullpen.listUsedRelieversId.push_back(reliever->Id);

    scene.Click("BullpenButton");
    // No sheet opens, so nothing would later release the loop; it must not have been stopped in
    // the first place.
    EXPECT_FALSE(game->IsLoopStopped());
    EXPECT_EQ(scene.stack.ShownToast(), QString::fromStdString(game->GetString("bullpen_empty")));
    const std::string before = Standing(*game->CurrentGame());
    // Past the 900 ms period, so at least one play has to follow if the timer is still running.
    scene.Advance(1000);
    EXPECT_NE(Standing(*game->CurrentGame()), before);
}

TEST_F(GameScreenTest, PauseAndResumeNeverDoubleThePaceNorPlayAtOnce) {
    SetPlayByPlay(false);
    HubScene scene(career);
    scene.Settle();
    scene.Click("PlayButton");
    GameScreen* game = Game(scene);
    ASSERT_TRUE(game && game->CurrentGame());
    // Paused and resumed at once after the entry's play: no extra play now.
    const std::string entered = Standing(*game->CurrentGame());
    EXPECT_EQ(scene.Find("PauseButton")->property("label").toString(), Tr("game_pause"));
    scene.Click("PauseButton");
    EXPECT_TRUE(scene.IsShown("ResumeGameIcon"));
    EXPECT_EQ(scene.Find("PauseButton")->property("label").toString(), Tr("game_resume")) << "the label follows the icon";
    scene.Click("PauseButton");
    EXPECT_EQ(scene.Find("PauseButton")->property("label").toString(), Tr("game_pause"));
    // No time has passed since the entry's play, so pausing and resuming must not bring the next
    // play forward.
    EXPECT_EQ(Standing(*game->CurrentGame()), entered);
    scene.Advance(500);
    // Paused again later: the resumed chain alone plays, one play per 900 ms.
    scene.Click("PauseButton");
    // By the second resume 700 ms have passed since the entry. A timer left from before would fire
    // at 900 ms, which is 200 ms into the 860 ms checked below, and would break the equal
    // standing.
    scene.Advance(200);
    scene.Click("PauseButton");
    const std::string resumed = Standing(*game->CurrentGame());
    scene.Advance(860);
    EXPECT_EQ(Standing(*game->CurrentGame()), resumed);
    scene.Advance(64);
    const std::string next = Standing(*game->CurrentGame());
    EXPECT_NE(next, resumed);
    // Since the second resume 860 + 64 + 800 = 1724 ms have passed, short of the second play at
    // 1800 ms. Two chains running side by side would put an extra play in this stretch.
    scene.Advance(800);
    EXPECT_EQ(Standing(*game->CurrentGame()), next);

    // Paused with the user's club in the field, a reliever shows on the
    // mound at once, and the game stays paused when the sheet closes.
    const BaseballGame& played = *game->CurrentGame();
    // The timer is still running here, so advancing the clock is enough to play on until the
    // user's club takes the field.
    for (int play = 0; play < 200 && played.CurrentTeamPitch().Id != career.UserTeam().Id; ++play)
        scene.Advance(900);
    ASSERT_EQ(played.CurrentTeamPitch().Id, career.UserTeam().Id);
    scene.Click("PauseButton");
    const std::string paused = Standing(played);
    scene.Click("BullpenButton");
    scene.Advance(200);
    QQuickItem* rows = qobject_cast<QQuickItem*>(scene.Find("BullpenContent"));
    ASSERT_TRUE(rows && !rows->childItems().isEmpty());
    scene.Click(rows->childItems().front()->objectName().toUtf8().constData());
    scene.Advance(200);
    ASSERT_TRUE(played.currentPitcher);
    // In the away turn the home club is in the field, so its slot shows the pitcher.
    const bool homePitching = played.currentTurn == BaseballGame::GAME_TURN_AWAY;
    EXPECT_EQ(scene.Text(homePitching ? "CurrentHomePlayerName" : "CurrentAwayPlayerName").toStdString(),
              played.currentPitcher->Name);
    scene.ScreenshotsInPlace("game_paused_reliever");
    // More than two periods pass with the sheet closed; the pause set before it was opened must
    // still hold.
    scene.Advance(2000);
    EXPECT_EQ(Standing(played), paused);
    EXPECT_TRUE(scene.IsShown("ResumeGameIcon"));
    scene.Click("PauseButton");
    // This resume plays at once, unlike the first one above: more than two seconds have gone by
    // since the last play, longer than a whole period.
    EXPECT_NE(Standing(*game->CurrentGame()), paused);
}

class GameFxManagerTest : public ::testing::Test {
protected:
    GameFxManagerTest() {
        test::SetSoundSetting(true);
        // The factory is called once for each player while a manager is being built, and the order
        // of the calls tells which is which: 0 crowd, 1 extra, 2 front, 3 bat.
        GameFxManager::SetPlayerFactory([this](bool looping) {
            // The index wraps after four, so a fifth player would take the first name again and
            // not read past the array.
            static const char* names[] = {"crowd", "extra", "front", "bat"};
            auto player = std::make_unique<RecordingPlayer>(log, names[players.size() % 4]);
            // Only the first player, the crowd, is asked to loop.
            EXPECT_EQ(looping, players.empty());
            // A plain pointer for the tests to look through; the manager owns the player, so it is
            // valid only as long as that manager lives.
            players.push_back(player.get());
            return player;
        });
    }
    ~GameFxManagerTest() override {
        GameFxManager::SetPlayerFactory(nullptr);
        test::SetSoundSetting(false);
    }

    std::unique_ptr<GameFxManager> Make() {
        // Emptied before the new manager is built, so that its players are numbered from zero
        // again and pointers to those of an earlier manager are dropped.
        players.clear();
        log.clear();
        // The families as the layout sets them.
        for (const auto& [family, clip] : {std::pair{"listBackgroundCrowds", "qrc:/crowd"},
                                           {"listExtraBackgroundSounds", "qrc:/organ"},
                                           {"listCrowdPositiveReactions", "qrc:/cheer"},
                                           {"listStrikeoutSounds", "qrc:/glove"},
                                           {"listHomerunSounds", "qrc:/blast"},
                                           {"listHitSounds", "qrc:/crack"}})
            layout.setProperty(family, QVariantList{QUrl(QString::fromLatin1(clip))});
        auto fx = std::make_unique<GameFxManager>(&layout, nullptr);
        // What the construction itself played is set aside, so the log afterwards holds only what
        // OnAction adds.
        crowd = log;
        log.clear();
        return fx;
    }
    // The index follows the order of creation, and at() throws for a player that was never made.
    RecordingPlayer& Player(int index) { return *players.at(static_cast<std::size_t>(index)); }

    // Carries the clip lists as dynamic properties. One clip for each family leaves nothing to
    // chance, so the expected log lines are fixed.
    QQuickItem layout;
    std::vector<std::string> log, crowd;
    std::vector<RecordingPlayer*> players;
};

TEST_F(GameFxManagerTest, EachPlayIsHeardOnItsPlayer) {
    const struct {
        int result;
        // The two strikeout cases differ only in this flag: the glove is heard while the visitors
        // bat, and nothing while the home club does.
        bool homeBatting;
        std::vector<std::string> heard;
    } cases[] = {
        {GameHit::SINGLE, false, {"bat qrc:/crack"}},
        {GameHit::DOUBLE, true, {"front qrc:/cheer", "bat qrc:/crack"}},
        {GameHit::TRIPLE, false, {"front qrc:/cheer", "bat qrc:/crack"}},
        {GameHit::HOMERUN, true, {"bat qrc:/blast", "front qrc:/cheer"}},
        // The cheer waits while the glove still pops on the same player.
        {GameHit::STRIKEOUT, false, {"front qrc:/glove"}},
        {GameHit::STRIKEOUT, true, {}},
        {GameHit::OUT, false, {}},
        {GameHit::WALK, true, {}},
    };
    for (const auto& c : cases) {
        // A new manager for each case, because a player still busy from the case before would
        // swallow the sound.
        auto fx = Make();
        fx->OnAction(c.result, c.homeBatting);
        EXPECT_EQ(log, c.heard) << c.result << " " << c.homeBatting;
    }
}

TEST_F(GameFxManagerTest, AHomeRunIsAlwaysHeardAndOtherSoundsWaitForTheirPlayer) {
    auto fx = Make();
    fx->OnAction(GameHit::SINGLE, false);
    // The bat player is still busy with the first crack, so this second single is dropped and
    // leaves no line in the log.
    fx->OnAction(GameHit::SINGLE, false);
    // The blast does not wait: it takes over the busy bat player, while the cheer goes to the
    // front player, which is free.
    fx->OnAction(GameHit::HOMERUN, false);
    EXPECT_EQ(log, (std::vector<std::string>{"bat qrc:/crack", "bat qrc:/blast", "front qrc:/cheer"}));
    // Hits are pitched a little up or down, the blast as it is.
    const auto& pitches = Player(3).pitches;
    // Two entries for three plays, since the dropped single never reached the player.
    ASSERT_EQ(pitches.size(), 2u);
    EXPECT_GE(pitches[0], 0.9);
    EXPECT_LE(pitches[0], 1.1);
    EXPECT_EQ(pitches[1], 1.0);
}

TEST_F(GameFxManagerTest, TheCrowdStartsWithTheGameAndTheExtraSoundComesAfterTenSeconds) {
    FxManager music(std::make_shared<test::RecordedSounds>());
    music.MainMusic = QUrl("qrc:/main");
    music.PlayMusic(FxManager::MAIN, false);
    auto fx = Make();
    ASSERT_EQ(players.size(), 4u);
    EXPECT_EQ(crowd, std::vector<std::string>{"crowd qrc:/crowd"});
    // Building the manager silences the menu music, so the crowd does not play over it.
    EXPECT_EQ(music.CurrentMusic(), FxManager::NONE);

    // Nine seconds are not enough; the 1500 ms further down bring the total to 10500 and past the
    // ten-second mark. An out makes no sound of its own, so whatever is logged here is the extra
    // sound.
    test::TestClock::Instance().Advance(9000);
    fx->OnAction(GameHit::OUT, false);
    EXPECT_TRUE(log.empty());
    test::TestClock::Instance().Advance(1500);
    fx->OnAction(GameHit::OUT, false);
    EXPECT_EQ(log, (std::vector<std::string>{"extra qrc:/organ"}));
    // With the player free again, the next out shows that the extra sound is held back by its
    // waiting time and not just by a busy player.
    Player(1).playing = false;
    fx->OnAction(GameHit::OUT, false);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(GameFxManagerTest, WithSoundOffNothingIsHeardAndTheMusicPlaysOn) {
    FxManager music(std::make_shared<test::RecordedSounds>());
    music.MainMusic = QUrl("qrc:/main");
    music.PlayMusic(FxManager::MAIN, false);
    // Overrides what the fixture switched on, and has to come before Make, since the manager
    // builds its players during construction.
    test::SetSoundSetting(false);
    auto fx = Make();
    for (const int result : {GameHit::SINGLE, GameHit::HOMERUN, GameHit::STRIKEOUT})
        fx->OnAction(result, false);
    // The same 10500 ms after which the extra sound would be heard with sound on.
    test::TestClock::Instance().Advance(10500);
    fx->OnAction(GameHit::OUT, false);
    // With sound off the factory is never called, so there are not even silent players.
    EXPECT_TRUE(players.empty());
    EXPECT_TRUE(crowd.empty());
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(music.CurrentMusic(), FxManager::MAIN);
}

TEST_F(GameFxManagerTest, WhatIsHeardNeverMovesTheGamesRandomStream) {
    RandomExtension::Seed(5);
    // The first number after the seed serves as the reference. Seeding again with the same value
    // makes the last draw of this test the first one too, unless a sound has drawn from the stream
    // in between.
    const int untouched = RandomExtension::NextInt(0, 1 << 30);
    RandomExtension::Seed(5);
    auto fx = Make();
    // Three clips, so that each hit involves a choice between them and not only a pitch.
    fx->ListHitSounds = {QUrl("qrc:/crack1"), QUrl("qrc:/crack2"), QUrl("qrc:/crack3")};
    for (int play = 0; play < 20; ++play) {
        // Without this the first crack would keep the player busy, and only one of the twenty
        // singles would be heard.
        Player(3).playing = false;
        fx->OnAction(GameHit::SINGLE, false);
    }
    // Shows that all twenty sounds were really chosen and played; otherwise an untouched stream
    // would prove nothing.
    EXPECT_EQ(log.size(), 20u);
    EXPECT_EQ(RandomExtension::NextInt(0, 1 << 30), untouched);
}

} // namespace
} // namespace xb
