// The college start of a franchise-player career on a league of the real
// game: the cup of the player's university played day by day through the
// score screen to its champion, the pick that stays the same when the user
// leaves and comes back, the draft show to the user's club and the summary
// that closes the screen; a draft show left half-way stops with its screen.
// Screenshots of the cup and the draft show in both looks.

#include "careers/MyPlayerEngine.h"
#include "careers/UniversityEngine.h"
#include "model/Strings.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/MyPlayerCollegeCup.h"
#include "sports/baseball/WorldCupEngine.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/TranslationService.h"
#include "ui/myplayer/MyPlayerCollegeCupScreen.h"
#include "ui/season/GameScoreScreen.h"

#include <QQuickItem>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::Tr;

constexpr const char* ROUTE = "MyPlayer/MyPlayerCollegeCup";

// A null item reads as empty text, so a comparison with real words fails as an ordinary
// expectation instead of dereferencing null.
QString TextOf(QQuickItem* item) {
    return item ? item->property("text").toString() : QString();
}

// Every test starts from a career of its own, with the first batter of the user's club as the
// franchise player and the third university of the catalogue as his. The cup and the franchise
// record live in engine singletons, not in the fixture, so the constructor and the destructor both
// reset the cup's slot. Tests drive the screen by clicks and by moving the scene's time on, then
// compare it with the engines.
class MyPlayerCollegeCupTest : public ::testing::Test {
protected:
    MyPlayerCollegeCupTest() {
        WorldCupEngine::GetInstance().RestartGame();
        career.season->SeasonConfig->IsMyFranchisePlayerMode = true;
        me = career.UserTeam().listBatters.front();
        me->IsMyFranchisePlayer = true;
        const auto& catalogue = UniversityEngine::GetInstance().UniversityMetadatas;
        // Index 2 is read next, so at least three universities are needed. EXPECT_TRUE stands here
        // because gtest's fatal ASSERT macros return from the function, which a constructor does
        // not allow.
        EXPECT_TRUE(catalogue && catalogue->ListMetadatas.size() > 2);
        university = catalogue->ListMetadatas.at(2);
        me->UniversityId = university.Id;
        // The university id and the franchise flag are set on the batter first, since the record
        // is made from him.
        MyPlayerEngine::GetInstance().CreateFranchisePlayer(*me, false, false);
        // The scene comes last, over a career that is already complete. Holding it by pointer
        // allows that: a plain member would be built before this body runs.
        sceneHolder = std::make_unique<HubScene>(career);
        View().Settle();
    }
    // The body runs while the scene and the career still exist, since members are destroyed after
    // it. Without it, a cup left half-played by one test would still be in the singleton when the
    // next begins.
    ~MyPlayerCollegeCupTest() override {
        WorldCupEngine::GetInstance().DeleteWorldCup();
        WorldCupEngine::GetInstance().RestartGame();
    }

    HubScene& View() const { return *sceneHolder; }

    // Gives null when another screen ends up on top, so callers assert the result before they use
    // it. The screen's time must move on before the top is read.
    MyPlayerCollegeCupScreen* OpenCup() {
        View().stack.screens->LoadScreen(ROUTE, nullptr, false);
        View().Advance(400);
        return qobject_cast<MyPlayerCollegeCupScreen*>(View().Top());
    }

    void Back() {
        View().stack.screens->GoBack(true, nullptr);
        View().Advance(400);
    }

    // Plays the started cup through its pages to the champion; returns the
    // user's games seen on the score screen. `afterEachDay` looks at each new page.
    int PlayToTheChampion(MyPlayerCollegeCupScreen* cup, const std::function<void()>& afterEachDay = {}) {
        int scoresSeen = 0;
        // The cap of five days ends the loop even if the cup never gets to its champion. Reaching
        // the cap is not reported here, so callers check for the CHAMPION page themselves.
        for (int round = 0; round < 5 && cup->CurrentPage() != MyPlayerCollegeCupScreen::CHAMPION; ++round) {
            View().Click("PlayNextGameButton");
            View().Advance(500);
            // The score screen comes up only on a day the university plays. On other days the cup
            // stays on top, and there is nothing to go back from.
            if (auto* score = qobject_cast<GameScoreScreen*>(View().Top())) {
                ++scoresSeen;
                EXPECT_TRUE(score->currentGamescore && score->homeTeam && score->visitorTeam);
                Back();
            }
            // The very same screen object must be on top again, because the loop and the caller go
            // on using this pointer.
            EXPECT_EQ(View().Top(), cup);
            // An empty std::function throws when called, so the default argument has to be tested
            // first.
            if (afterEachDay) afterEachDay();
        }
        return scoresSeen;
    }

    // Moves the draft show on until the user's club is on the clock.
    void RunTheDraftShow(MyPlayerCollegeCupScreen* cup) {
        // Each step lasts one pick of the show. The loop stops as soon as the end button is
        // visible, at once if the user's club picks first, and gives up after 40 steps; callers
        // then assert the button.
        for (int pick = 0; pick < 40 && !cup->DraftEndButton->isVisible(); ++pick)
            View().Advance(cup->DraftRoundWaitingTimeMs);
    }

    HubCareer career;
    std::shared_ptr<BaseballBatter> me;
    UniversityMetadata university;
    // Declared last, so destroyed first: the scene goes before the career it was built on.
    std::unique_ptr<HubScene> sceneHolder;
};

TEST_F(MyPlayerCollegeCupTest, TheCupAndItsDraftShowBringThePlayerToHisClub) {
    auto* cup = OpenCup();
    ASSERT_TRUE(cup);
    EXPECT_EQ(cup->CurrentPage(), MyPlayerCollegeCupScreen::START);
    EXPECT_TRUE(TextOf(cup->PageHint).contains(QString::fromStdString(me->Name)));
    const auto stored = WorldCupEngine::GetInstance().GetCurrentWorldCup<MyPlayerCollegeCup>();
    ASSERT_TRUE(stored) << "the new cup is in the slot";
    ASSERT_EQ(stored->ListTeams.size(), 6u);
    EXPECT_EQ(stored->GetCoachTeam()->Name, university.Name);
    View().ScreenshotsInPlace("college_cup_start");

    View().Click("ReadyToStartButton");
    View().Advance(400);
    EXPECT_EQ(cup->CurrentPage(), MyPlayerCollegeCupScreen::GAME_DAY);
    EXPECT_EQ(TextOf(cup->PageHint), Tr("my_player_college_cup_championship_hint"));
    EXPECT_EQ(TextOf(cup->HomeTeamName), QString::fromStdString(university.Name)) << "the university plays at home";
    EXPECT_EQ(TextOf(cup->HomeTeamRecord), "0-0");
    View().ScreenshotsInPlace("college_cup_game_day");

    const int scoresSeen = PlayToTheChampion(cup, [cup] {
        // The callback also runs after the day that ends on the CHAMPION page, where the record is
        // not under test, hence the page check.
        if (cup->CurrentPage() == MyPlayerCollegeCupScreen::GAME_DAY) {
            EXPECT_TRUE(TextOf(cup->HomeTeamRecord).isEmpty()) << "no group record in the playoffs";
        }
    });
    EXPECT_GE(scoresSeen, 2) << "the university plays the group day and the first round";
    ASSERT_EQ(cup->CurrentPage(), MyPlayerCollegeCupScreen::CHAMPION);
    // The games' results are not fixed by the test, so the outcome is read once and the later
    // expectations follow it.
    const bool isChampion = cup->Cup()->IsPlayerTeamChampion();
    EXPECT_EQ(TextOf(cup->PageHint),
              Tr(isChampion ? "my_player_college_cup_win" : "my_player_college_cup_loss"));
    EXPECT_EQ(cup->WinParticles->isVisible(), isChampion);
    const int pick = cup->DraftPick();
    // A champion picks from 1 to CHAMPION_LAST_PICK, a loser from LOSER_FIRST_PICK to one less
    // than the number of clubs: in a league of 30 the loser's last possible pick would be 29.
    EXPECT_GE(pick, isChampion ? 1 : MyPlayerCollegeCup::LOSER_FIRST_PICK);
    EXPECT_LE(pick, isChampion ? MyPlayerCollegeCup::CHAMPION_LAST_PICK
                               : static_cast<int>(career.season->ListTeams.size()) - 1);
    View().ScreenshotsInPlace("college_cup_champion");

    // Leaving and coming back shows the same champion and the same pick.
    Back();
    // Going back closed the earlier screen, so the pointer has to be taken anew.
    cup = OpenCup();
    ASSERT_TRUE(cup);
    EXPECT_EQ(cup->CurrentPage(), MyPlayerCollegeCupScreen::CHAMPION);
    EXPECT_EQ(cup->DraftPick(), pick) << "the pick is never drawn again";

    View().Click("FinishCupButton");
    // A short step, less than one pick of the show, so that the checks below still find it at the
    // first pick.
    View().Advance(100);
    EXPECT_EQ(cup->CurrentPage(), MyPlayerCollegeCupScreen::DRAFT);
    EXPECT_EQ(TextOf(cup->PageTitle), Tr("draft"));
    EXPECT_FALSE(WorldCupEngine::GetInstance().GetCurrentWorldCup<WorldCup>()) << "the cup is closed";
    EXPECT_EQ(me->DraftRound, 1);
    EXPECT_EQ(me->DraftPick, pick);
    EXPECT_EQ(career.season->SeasonsBeforeWorldCup, 4);
    auto& careers = MyPlayerEngine::GetInstance();
    // The engine starts over before the record is read, so the flags below come from the save and
    // not from memory.
    careers.RestartGame();
    ASSERT_TRUE(careers.GetPlayer());
    EXPECT_TRUE(careers.GetPlayer()->HasPlayedCollegeIntro) << "saved with the career";
    EXPECT_EQ(careers.GetPlayer()->HasWonCollegeCup, isChampion);
    // With pick 1 the user's club is on the clock from the start and there is no earlier pick to
    // look at. With pick 5, say, the show opens on the ordinal of 1 and a general hint where the
    // university's name will stand.
    if (pick > 1) {
        EXPECT_FALSE(cup->DraftEndButton->isVisible());
        EXPECT_EQ(TextOf(cup->DraftPlayerHint), QString::fromStdString(Strings::getOrdinalFor(1)));
        EXPECT_EQ(TextOf(cup->DraftUniversityHint), Tr("my_player_college_cup_draft_pick"));
    }

    RunTheDraftShow(cup);
    ASSERT_TRUE(cup->DraftEndButton->isVisible());
    EXPECT_TRUE(cup->DraftTeamLogoHalo->isVisible());
    EXPECT_EQ(TextOf(cup->DraftTeamHint),
              QString::fromStdString(TranslationService::Instance()->GetString(
                  "my_player_college_cup_draft_team_select",
                  {Strings::getOrdinalFor(pick), career.UserTeam().getTeamCompleteName(true)})));
    EXPECT_EQ(TextOf(cup->DraftPlayerHint), QString::fromStdString(me->Name));
    EXPECT_EQ(TextOf(cup->DraftUniversityHint), QString::fromStdString(university.Name));
    View().ScreenshotsInPlace("college_cup_draft_show");

    View().Click("DraftEndButton");
    View().Advance(400);
    EXPECT_EQ(cup->CurrentPage(), MyPlayerCollegeCupScreen::SUMMARY);
    EXPECT_TRUE(TextOf(cup->SummaryHint).contains(QString::fromStdString(Strings::getOrdinalFor(pick))));
    EXPECT_TRUE(TextOf(cup->SummaryHint).contains(QString::fromStdString(me->Name)));
    View().ScreenshotsInPlace("college_cup_summary");
    // No click here: the summary's own time running out is what closes the screen.
    View().Advance(MyPlayerCollegeCupScreen::SUMMARY_DURATION_MS);
    EXPECT_EQ(View().Top(), View().Hub()) << "the summary closes the screen";
}

TEST_F(MyPlayerCollegeCupTest, AChampionsDraftShowLeftHalfWayStopsAndTheCollegeStartIsOver) {
    auto* cup = OpenCup();
    ASSERT_TRUE(cup);
    View().Click("ReadyToStartButton");
    View().Advance(400);
    PlayToTheChampion(cup);
    ASSERT_EQ(cup->CurrentPage(), MyPlayerCollegeCupScreen::CHAMPION);
    // The university crowned, with a pick late enough for the show to be under way.
    cup->Cup()->ChampionTeamId = cup->Cup()->playerTeamId;
    // Twelve is well past the three picks the show is given before it is left, so the end button
    // must still be hidden then.
    cup->Cup()->DraftPick = 12;
    // Writing to the cup does not redraw the page, which still shows the result that was really
    // played.
    cup->UpdateUi();
    View().Advance(400);
    EXPECT_EQ(TextOf(cup->PageHint), Tr("my_player_college_cup_win"));
    EXPECT_TRUE(cup->WinParticles->isVisible());
    EXPECT_EQ(TextOf(cup->ChampionTeamName), QString::fromStdString(university.Name));
    View().ScreenshotsInPlace("college_cup_champion_won");
    // Kept in a local because the wait is needed again after Back, when the screen behind the
    // pointer is closed.
    const int wait = cup->DraftRoundWaitingTimeMs;
    View().Click("FinishCupButton");
    View().Advance(wait * 3);
    ASSERT_FALSE(cup->DraftEndButton->isVisible());
    Back();
    ASSERT_EQ(View().Top(), View().Hub());
    // 3 + 25 = 28 waits in all, far beyond pick 12: a show still running would have reached the
    // user's club by now.
    View().Advance(wait * 25);
    EXPECT_EQ(View().Top(), View().Hub()) << "nothing of the closed show comes back";
    // The pick and the win are settled when the show starts, so leaving it early loses neither.
    EXPECT_EQ(me->DraftPick, 12);
    EXPECT_TRUE(MyPlayerEngine::GetInstance().GetPlayer()->HasWonCollegeCup);

    // Played once: the route closes itself.
    View().stack.screens->LoadScreen(ROUTE, nullptr, false);
    View().Advance(400);
    EXPECT_EQ(View().Top(), View().Hub());
    EXPECT_FALSE(WorldCupEngine::GetInstance().GetCurrentWorldCup<WorldCup>()) << "no new cup is made";
}

TEST_F(MyPlayerCollegeCupTest, AUniversityWithoutAGameThatDayWatchesTheCupPlayOut) {
    auto* cup = OpenCup();
    ASSERT_TRUE(cup);
    View().Click("ReadyToStartButton");
    View().Advance(400);
    View().Click("PlayNextGameButton");
    View().Advance(500);
    Back();
    ASSERT_EQ(cup->Cup()->CurrentStep, WorldCup::FIRST_ROUND);
    // A team out of the cup takes the university's place in its semifinal, as
    // if the university were the one already out.
    const auto& semifinalists = cup->Cup()->ListFirstRoundPlayoffs;
    // A copy, compared with the ids of the games while those are being rewritten.
    const std::string mine = cup->Cup()->playerTeamId;
    std::string outsider;
    // Any team outside the semifinals will do, and the last one found is kept. An empty id would
    // mean there is none, which the assertion catches.
    for (const auto& id : cup->Cup()->GetListTeamIds())
        if (std::find(semifinalists.begin(), semifinalists.end(), id) == semifinalists.end()) outsider = id;
    ASSERT_FALSE(outsider.empty());
    // Only the newest game day, still to be played, is changed. Both sides are checked because the
    // university may be host or visitor; playerTeamId stays as it was, which leaves the university
    // in the cup without a game.
    for (const auto& game : cup->Cup()->listGameDays.back()->listGameScores) {
        if (game->homeTeamId == mine) game->homeTeamId = outsider;
        if (game->visitorTeamId == mine) game->visitorTeamId = outsider;
    }

    // No click on the play button follows: with no game for the university, the refresh alone has
    // to carry the cup to its champion.
    cup->UpdateUi();
    View().Advance(400);
    EXPECT_EQ(View().Top(), cup) << "no score screen for other teams' games";
    EXPECT_EQ(cup->CurrentPage(), MyPlayerCollegeCupScreen::CHAMPION);
    EXPECT_FALSE(cup->Cup()->IsPlayerTeamChampion());
    EXPECT_GE(cup->DraftPick(), MyPlayerCollegeCup::LOSER_FIRST_PICK);
}

} // namespace
} // namespace xb
