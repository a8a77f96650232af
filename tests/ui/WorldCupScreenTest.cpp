// The pre-season cups on a career of the real game: the hub's play button
// opens the world cup, the user takes a bench, calls up and sends home
// players, plays the cup to its champion through the score screen and closes
// it; a skipped cup; the alumni cup's university offers. Screenshots in both looks.
#include "careers/UniversityEngine.h"
#include "sports/baseball/BaseballAlumniCup.h"
#include "sports/baseball/BaseballGameDay.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/BaseballWorldCup.h"
#include "sports/baseball/WorldCupEngine.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/cups/AlumniCupScreen.h"
#include "ui/cups/WorldCupScreen.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/franchise/TeamPickerPopup.h"
#include "ui/player/LineupScreen.h"
#include "ui/season/GameScoreScreen.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::Tr;

// Puts a career on a pre-season day on which the hub's play button leads to a cup. A test first
// adjusts the career, then opens the cup with OpenCupFromTheHub and clicks its way through the
// pages. The cup itself lives in the WorldCupEngine singleton, not in the fixture, so the
// constructor and the destructor both reset the engine to keep tests apart.
class WorldCupScreenTest : public ::testing::Test {
protected:
    WorldCupScreenTest() {
        WorldCupEngine::GetInstance().RestartGame();
        career.season->IsPreseason = true;
        career.season->CurrentDay = 1;
        career.season->HasPickedInternationalProspect = true;
        // Both countdowns stand at 0, so both cups are due, and then the world cup goes first.
        // Tests of the alumni cup raise this one to 2.
        career.season->SeasonsBeforeWorldCup = 0;
        career.season->SeasonsBeforeAlumniCup = 0;
        // A coaching style that two nations like.
        career.UserTeam().CoachingStyle = 1;
        // Together with the coaching style this earns the user an offer. Tests that accept one
        // depend on it, and the test without offers sets both fields back to 0.
        career.UserTeam().stealStrategy = BaseballWorldCup::AGGRESSIVE_STEALS;
        // Built once the career is set up. The season may still change afterwards: the alumni
        // tests raise the world cup's countdown when the scene already exists, and the play button
        // follows it.
        sceneHolder = std::make_unique<HubScene>(career);
        View().Settle();
    }
    ~WorldCupScreenTest() override {
        WorldCupEngine::GetInstance().DeleteWorldCup();
        WorldCupEngine::GetInstance().RestartGame();
    }

    // T names the screen the test expects. Any other screen is recorded as a failure under its own
    // name and null is returned, because a function with a return value cannot use ASSERT; callers
    // have to assert the result before they use it.
    template <class T> T* OpenCupFromTheHub() {
        View().Click("PlayButton");
        // The new screen is read from the top of the stack, so the change of screens needs time to
        // finish first.
        View().Advance(500);
        if (!qobject_cast<T*>(View().Top()))
            ADD_FAILURE() << "on top: " << (View().Top() ? View().Top()->GetScreenNameForAnalytics() : "none");
        return qobject_cast<T*>(View().Top());
    }

    // Leaves the top screen through the stack itself, so it serves the score screen and the cup
    // screen alike.
    void Back() {
        View().stack.screens->GoBack(true, nullptr);
        View().Advance(400);
    }

    // Searches only the tree of the given cup, so a hint on another screen of the stack cannot be
    // picked up.
    QString Hint(WorldCupScreen* cup) const {
        return ObjectTreeUtils::FindDeepChild(cup->Root(), QStringLiteral("PageHint"))->property("text").toString();
    }
    // Takes the first offer from the introduction: the roster page follows.
    std::shared_ptr<BaseballTeam> AcceptFirstOffer(WorldCupScreen* cup) {
        View().Click("ReadyToStartButton");
        View().Advance(400);
        // The cells stand in the order of the offers, so the first cell belongs to the first
        // interested team.
        const auto cells = cup->TeamSelectionContent->childItems();
        // Null hands the problem to the caller, whose ASSERT then ends the test.
        if (cells.empty()) return nullptr;
        // The button is looked up inside its own cell, as a search from the screen would not say
        // which cell's CellButton it found.
        test::Scene::Click(ObjectTreeUtils::FindDeepChild(cells.front(), QStringLiteral("CellButton")));
        View().Advance(400);
        return std::dynamic_pointer_cast<BaseballTeam>(cup->Cup()->GetCoachTeam());
    }
    // Plays the cup's days from the game page, through each score screen, to its champion.
    int PlayToTheChampion(WorldCupScreen* cup) {
        int scoresSeen = 0;
        // The limit of ten rounds ends the loop even if the cup never reaches FINISHED; the
        // caller's check for the champion page then fails instead of the test hanging.
        for (int round = 0; round < 10 && cup->Cup()->CurrentStep != WorldCup::FINISHED; ++round) {
            View().Click("PlayNextGameButton");
            View().Advance(500);
            // A day without a score screen is no error: it is not counted and the loop goes on
            // with the next one.
            if (qobject_cast<GameScoreScreen*>(View().Top())) {
                ++scoresSeen;
                Back();
            }
            if (View().Top() != cup) ADD_FAILURE() << "the cup stays on top between its days";
        }
        return scoresSeen;
    }

    // Declared before the scene, so it is destroyed after it: the scene is built on this career.
    HubCareer career;
    std::unique_ptr<HubScene> sceneHolder;
    HubScene& View() const { return *sceneHolder; }
};

TEST_F(WorldCupScreenTest, TheUserCoachesANationThroughTheCupAndClosesIt) {
    auto* cup = OpenCupFromTheHub<WorldCupScreen>();
    ASSERT_TRUE(cup) << "the play button opens the world cup in the pre-season";
    EXPECT_EQ(cup->CurrentPage(), WorldCupScreen::INTRODUCTION);
    EXPECT_EQ(Hint(cup), Tr("world_cup_start_hint"));
    ASSERT_TRUE(cup->Cup());
    // With six teams, a coached team meets five others in the group, which is where the five score
    // screens expected below come from.
    EXPECT_EQ(cup->Cup()->ListTeams.size(), 6u);
    View().ScreenshotsInPlace("world_cup_intro");

    View().Click("ReadyToStartButton");
    View().Advance(400);
    EXPECT_EQ(cup->CurrentPage(), WorldCupScreen::OFFERS);
    // Asks the cup the same question the page asks. The number of cells has to match, and clicking
    // the first cell has to accept the first id.
    const auto offers = cup->Cup()->GetListInterestedTeamsForCoach(*career.season, career.UserTeam());
    ASSERT_FALSE(offers.empty());
    EXPECT_EQ(cup->TeamSelectionContent->childItems().size(), offers.size());
    View().ScreenshotsInPlace("world_cup_offers");
    const int accepted = offers.front();
    test::Scene::Click(ObjectTreeUtils::FindDeepChild(cup->TeamSelectionContent->childItems().front(),
                                                      QStringLiteral("CellButton")));
    View().Advance(400);
    EXPECT_EQ(cup->Cup()->CoachedContinentIdByPlayer, accepted);
    EXPECT_EQ(cup->CurrentPage(), WorldCupScreen::ROSTER);
    const auto coached = std::dynamic_pointer_cast<BaseballTeam>(cup->Cup()->GetCoachTeam());
    ASSERT_TRUE(coached);

    // A league player of the team's origin is called up as a copy.
    const int origin = accepted == WorldCup::US_CONTINENT_ID ? -1 : accepted;
    const auto& otherClub = career.season->ListTeams[1];
    // Gives one batter of another club the right origin, so there is someone to call up whichever
    // nation made the first offer.
    otherClub->listBatters[2]->ContinentId = origin;
    View().Click("AddPlayerButton");
    View().Advance(400);
    ASSERT_TRUE(cup->TeamPicker && !cup->TeamPicker->ListTeams().empty());
    const auto leagueTeam = std::dynamic_pointer_cast<BaseballTeam>(cup->TeamPicker->ListTeams().front());
    EXPECT_NE(leagueTeam->Id, career.UserTeam().Id);
    test::Scene::Click(cup->TeamPicker->Content->childItems().front());
    View().Advance(400);
    auto* picker = qobject_cast<LineupScreen*>(View().Top());
    ASSERT_TRUE(picker);
    std::shared_ptr<BaseballPlayer> picked;
    QString row;
    // The first club listed need not be the one changed above and may have only a pitcher of this
    // origin, so the test takes whichever list has a player. The row name and the player must come
    // from the same list, as row 0 shows player 0.
    if (picker->BattersModel().Count() > 0) {
        picked = picker->BattersModel().Player(0);
        row = QStringLiteral("BatterRow0");
    } else {
        // The pitchers have to be on show before PitcherRow0 can be clicked.
        picker->DisplayPitchers();
        View().Advance(300);
        picked = picker->PitchersModel().Player(0);
        row = QStringLiteral("PitcherRow0");
    }
    ASSERT_TRUE(picked);
    EXPECT_EQ(picked->ContinentId, origin);
    // Counted before the click, which adds the player to this same team.
    const auto rosterBefore = coached->GetListAllPlayers().size();
    test::Scene::Click(ObjectTreeUtils::FindDeepChild(picker->Root(), row));
    View().Advance(400);
    // Choosing a player also closes the picker, and the steps below need the cup back on top.
    ASSERT_EQ(View().Top(), cup);
    // The copy keeps the id of the league player, so it is found by id, and only comparing the
    // pointers tells the two apart.
    const auto copy = coached->getPlayerById(picked->Id);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), picked.get()) << "the league keeps its own player";
    EXPECT_EQ(coached->GetListAllPlayers().size(), rosterBefore + 1);
    EXPECT_TRUE(leagueTeam->getPlayerById(picked->Id)) << "the league player is not moved";

    // Sending one home: the team has batters to spare.
    View().Click("RemovePlayerButton");
    View().Advance(400);
    const auto players = coached->GetListAllPlayers();
    // The picker lists players in the order of GetListAllPlayers, so one index serves both. The
    // search has no upper bound and relies on the team having a batter.
    std::size_t batterIndex = 0;
    while (!std::dynamic_pointer_cast<BaseballBatter>(players[batterIndex])) ++batterIndex;
    // Id and name are noted before the click, because afterwards the team can no longer be asked
    // for this player.
    const std::string leaving = players[batterIndex]->Id;
    const std::string leavingName = players[batterIndex]->Name;
    test::Scene::Click(cup->PlayerToRemovePicker->Content->childItems()[static_cast<qsizetype>(batterIndex)]);
    View().Advance(400);
    EXPECT_FALSE(coached->getPlayerById(leaving));
    EXPECT_EQ(View().stack.ShownToast(),
              QString::fromStdString(TranslationService::Instance()->GetString("world_cup_pick_lineup_remove_success",
                                                                                leavingName)));

    // The cup is played day by day; the user's games open the score screen.
    View().Click("LineupSetButton");
    View().Advance(400);
    EXPECT_TRUE(cup->Cup()->HasStarted);
    EXPECT_EQ(cup->CurrentPage(), WorldCupScreen::GAME_DAY);
    EXPECT_EQ(Hint(cup), Tr("world_cup_games_championship_hint"));
    View().ScreenshotsInPlace("world_cup_game_day");
    // Follows the same loop as PlayToTheChampion, written out here to look into each score screen
    // on the way.
    int scoresSeen = 0;
    for (int round = 0; round < 10 && cup->Cup()->CurrentStep != WorldCup::FINISHED; ++round) {
        View().Click("PlayNextGameButton");
        View().Advance(500);
        if (auto* score = qobject_cast<GameScoreScreen*>(View().Top())) {
            ++scoresSeen;
            EXPECT_TRUE(score->currentGamescore && score->homeTeam && score->visitorTeam);
            EXPECT_FALSE(score->BoxscoreButton->isVisible()) << "the box score reads only the season's days";
            Back();
        }
        ASSERT_EQ(View().Top(), cup);
    }
    // Five is a lower bound, since a team that gets beyond the group plays more games.
    EXPECT_GE(scoresSeen, 5) << "five group games at least";
    EXPECT_EQ(cup->CurrentPage(), WorldCupScreen::CHAMPION);
    EXPECT_FALSE(cup->Cup()->ChampionTeamId.empty());
    View().ScreenshotsInPlace("world_cup_champion");

    View().Click("FinishCupButton");
    View().Advance(400);
    // From here on the checks read the stack, the engine and the season, no longer the cup screen
    // that has just been closed.
    EXPECT_EQ(View().Top(), View().Hub());
    EXPECT_FALSE(WorldCupEngine::GetInstance().GetCurrentWorldCup<BaseballWorldCup>());
    // Closing the cup restarts its countdown, from 0 to 4 seasons.
    EXPECT_EQ(career.season->SeasonsBeforeWorldCup, 4);
    EXPECT_EQ(career.season->SeasonsBeforeAlumniCup, 2) << "an alumni cup due now waits two seasons";
}

TEST_F(WorldCupScreenTest, ASkippedCupEndsOnItsChampionWithoutAScoreScreen) {
    auto* cup = OpenCupFromTheHub<WorldCupScreen>();
    ASSERT_TRUE(cup);
    View().Click("SkipButton");
    View().Advance(400);
    // From the introduction it takes two clicks to reach the end. The alumni test skips from the
    // offers page and needs one.
    View().Click("SkipButton");
    View().Advance(400);
    EXPECT_EQ(View().Top(), cup) << "no score screen opens during a skip";
    EXPECT_EQ(cup->Cup()->CurrentStep, WorldCup::FINISHED);
    EXPECT_EQ(cup->CurrentPage(), WorldCupScreen::CHAMPION);
    // No team was accepted before the skip, so the hint is the one for a champion the user did not
    // coach.
    EXPECT_EQ(Hint(cup), Tr("world_cup_result_champion_not_coach"));

    // Leaving keeps the finished cup until it is closed.
    Back();
    // Crowned, the host club wears the crest of its team cell: its initials.
    const auto finished = WorldCupEngine::GetInstance().GetCurrentWorldCup<BaseballWorldCup>();
    ASSERT_TRUE(finished);
    const auto host = finished->ListTeams.at(WorldCup::US_CONTINENT_ID);
    // Any team may have won the skipped cup, so the host is crowned by hand. This has to happen
    // before the screen opens again, since the check is about the crest of the host.
    finished->ChampionTeamId = host->Id;
    auto* again = OpenCupFromTheHub<WorldCupScreen>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->CurrentPage(), WorldCupScreen::CHAMPION);
    const auto shown =
        PictureCache::Find(QStringLiteral("cup_logo/") + QString::fromStdString(host->Id + "/" + host->Logo));
    ASSERT_TRUE(shown);
    // The same crest, though its initials may be rasterised a few pixels apart.
    const QImage crest = TeamUiUtils::GetTeamLogo(*host).convertToFormat(QImage::Format_ARGB32);
    const QImage drawn = shown->convertToFormat(QImage::Format_ARGB32);
    // The loop reads both pictures with the coordinates of the crest, so the sizes must agree
    // first.
    ASSERT_EQ(drawn.size(), crest.size());
    int differing = 0;
    for (int y = 0; y < crest.height(); ++y)
        for (int x = 0; x < crest.width(); ++x)
            differing += drawn.pixel(x, y) != crest.pixel(x, y);
    // Fewer than one pixel in fifty may differ: a crest of 100 by 100 allows 199 and fails at 200.
    EXPECT_LT(differing, crest.width() * crest.height() / 50) << differing << " pixels differ";
}

TEST_F(WorldCupScreenTest, TheAlumniCupOffersUniversitiesAndCountsOnlyItself) {
    // Puts the world cup two seasons away while the alumni cup stays due, so the play button opens
    // the alumni cup.
    career.season->SeasonsBeforeWorldCup = 2;
    auto* cup = OpenCupFromTheHub<AlumniCupScreen>();
    ASSERT_TRUE(cup) << "without a world cup the alumni cup opens";
    EXPECT_EQ(Hint(cup), Tr("alumni_cup_start_hint"));
    EXPECT_FALSE(cup->Cup()->IsWorldCup());
    EXPECT_FALSE(cup->AddPlayerButton->isVisible());
    View().Click("ReadyToStartButton");
    View().Advance(400);
    const auto cells = cup->TeamSelectionContent->childItems();
    ASSERT_FALSE(cells.empty());
    const auto offers = cup->Cup()->GetListInterestedTeamsForCoach(*career.season, career.UserTeam());
    // For this cup the offers are positions in GetListTeams, and the id of a team is the number of
    // its university written as text.
    const auto team = cup->Cup()->GetListTeams()[static_cast<std::size_t>(offers.front())];
    const auto university = UniversityEngine::GetInstance().GetUniversityById(std::stoi(team->Id));
    ASSERT_TRUE(university);
    // Reads a label of the first cell, the one that belongs to offers.front().
    const auto text = [&](const char* name) {
        return ObjectTreeUtils::FindDeepChild(cells.front(), QString::fromLatin1(name))->property("text").toString();
    };
    EXPECT_EQ(text("TeamName"), QString::fromStdString(TranslationService::Instance()->GetString(
                                    "coaching_coach_formatter", university->CoachName)));
    EXPECT_FALSE(text("ContinentName").isEmpty());
    View().ScreenshotsInPlace("alumni_cup_offers");

    View().Click("SkipButton");
    View().Advance(400);
    View().Click("FinishCupButton");
    View().Advance(400);
    EXPECT_EQ(career.season->SeasonsBeforeAlumniCup, 4);
    // Closing an alumni cup resets its own countdown to 4 and leaves the other at 2. Closing a
    // world cup touches both, as the first test shows.
    EXPECT_EQ(career.season->SeasonsBeforeWorldCup, 2) << "the world cup keeps its own countdown";
}

// The accepted team keeps nine batters, four starters and two relievers: the
// picker refuses to send home one more.
TEST_F(WorldCupScreenTest, SendingPlayersHomeKeepsAFullTeam) {
    enum Kind { BATTER, STARTER, RELIEVER };
    // Each kind is tried twice: at its limit, where the removal must be refused, and with one
    // player more, where it must go through.
    const struct {
        Kind kind;
        std::size_t count;
        bool removed;
    } cases[] = {
        {BATTER, 9, false}, {BATTER, 10, true},  {STARTER, 4, false},
        {STARTER, 5, true}, {RELIEVER, 2, false}, {RELIEVER, 3, true},
    };
    auto* cup = OpenCupFromTheHub<WorldCupScreen>();
    ASSERT_TRUE(cup);
    const auto team = AcceptFirstOffer(cup);
    ASSERT_TRUE(team);
    // Each case shapes the roster again from the team's first players.
    const auto allBatters = team->listBatters;
    const auto allPitchers = team->listPitchers;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.count << " on the team");
        // The pitcher cases get ten batters, one above the limit, so a refusal there cannot come
        // from the batters.
        const std::size_t batters = c.kind == BATTER ? c.count : 10;
        ASSERT_GE(allBatters.size(), batters);
        ASSERT_GT(allPitchers.size(), 5u);
        team->listBatters.assign(allBatters.begin(),
                                 allBatters.begin() + static_cast<std::ptrdiff_t>(batters));
        // The first `count` pitchers take the tested role, the others the other one.
        team->listPitchers = allPitchers;
        // In a batter case the condition is false from the start, so the pitchers keep the roles
        // they have.
        for (std::size_t i = 0; c.kind != BATTER && i < allPitchers.size(); ++i) {
            // With four starters under test, players 0 to 3 give true == true and become starters,
            // the rest relievers. With two relievers under test, players 0 and 1 give true ==
            // false and become relievers, while the rest give false == false and become starters.
            const bool starter = (i < c.count) == (c.kind == STARTER);
            allPitchers[i]->IsStarter = starter;
            allPitchers[i]->IsSetAsReliever = !starter;
        }

        // Read after the roster is shaped, so that positions here agree with the picker opened
        // below.
        const auto players = team->GetListAllPlayers();
        const auto isOfKind = [&](const std::shared_ptr<SportsPlayer>& player) {
            const auto pitcher = std::dynamic_pointer_cast<BaseballPitcher>(player);
            if (c.kind == BATTER) return !pitcher;
            return pitcher && pitcher->IsTrueStarter() == (c.kind == STARTER);
        };
        // Finds the first player of the tested kind. If there were none, the index would equal the
        // size of the list, which the next check catches.
        const auto index =
            static_cast<qsizetype>(std::find_if(players.begin(), players.end(), isOfKind) - players.begin());
        ASSERT_LT(index, static_cast<qsizetype>(players.size()));
        const std::string id = players[static_cast<std::size_t>(index)]->Id;
        // Lets the toast of the previous case run out; otherwise a refusal would seem to show one.
        View().Advance(5000);
        View().Click("RemovePlayerButton");
        View().Advance(400);
        test::Scene::Click(cup->PlayerToRemovePicker->Content->childItems()[index]);
        View().Advance(400);
        EXPECT_EQ(!team->getPlayerById(id), c.removed);
        EXPECT_EQ(View().stack.ShownToast().isEmpty(), !c.removed) << "a refusal shows nothing";
    }
}

TEST_F(WorldCupScreenTest, ACoachWithNoOfferWatchesTheCupPlayItself) {
    // Takes back the two settings with which the fixture attracts nations, so that no team makes
    // an offer.
    career.UserTeam().CoachingStyle = 0;
    career.UserTeam().stealStrategy = 0;
    auto* cup = OpenCupFromTheHub<WorldCupScreen>();
    ASSERT_TRUE(cup);
    View().Click("ReadyToStartButton");
    View().Advance(400);
    EXPECT_EQ(cup->CurrentPage(), WorldCupScreen::OFFERS);
    EXPECT_TRUE(cup->TeamSelectionContent->childItems().empty());
    EXPECT_TRUE(View().IsShown("NoOffersLabel"));
    View().ScreenshotsInPlace("world_cup_no_offer");
    // Without an offer there is no cell to click, and this button plays the whole cup through to
    // its champion.
    View().Click("SkipOffersButton");
    View().Advance(400);
    EXPECT_EQ(View().Top(), cup) << "no score screen opens during a skip";
    EXPECT_EQ(cup->Cup()->CurrentStep, WorldCup::FINISHED);
    // -1 stands for no coached team, and the hint below follows from it.
    EXPECT_EQ(cup->Cup()->CoachedContinentIdByPlayer, -1);
    EXPECT_EQ(Hint(cup), Tr("world_cup_result_champion_not_coach"));
}

TEST_F(WorldCupScreenTest, TheUserCoachesAnAlumniTeamToItsChampion) {
    career.season->SeasonsBeforeWorldCup = 2;
    auto* cup = OpenCupFromTheHub<AlumniCupScreen>();
    ASSERT_TRUE(cup);
    const auto team = AcceptFirstOffer(cup);
    ASSERT_TRUE(team);
    EXPECT_EQ(cup->CurrentPage(), WorldCupScreen::ROSTER);
    EXPECT_FALSE(View().IsShown("AddPlayerButton")) << "alumni teams call up no one";
    View().ScreenshotsInPlace("alumni_cup_roster");

    const auto before = team->GetListAllPlayers().size();
    View().Click("RemovePlayerButton");
    View().Advance(400);
    // The first player can leave because an alumni team starts with more of his kind than the
    // limit asks for.
    test::Scene::Click(cup->PlayerToRemovePicker->Content->childItems().front());
    View().Advance(400);
    EXPECT_EQ(team->GetListAllPlayers().size(), before - 1);

    View().Click("LineupSetButton");
    View().Advance(400);
    EXPECT_EQ(cup->CurrentPage(), WorldCupScreen::GAME_DAY);
    const auto day = std::dynamic_pointer_cast<BaseballGameDay>(cup->Cup()->GetCurrentGameDay());
    // The day may be null, and so may the result; the assertion below covers both cases before the
    // game is used.
    const auto game = day ? day->getGameScoreByTeamId(team->Id) : nullptr;
    ASSERT_TRUE(game) << "the game page shows the coached team's next game";
    // The label is compared with City, the field that carries the university's name for an alumni
    // team.
    EXPECT_EQ(View().Text("HomeTeamName").toStdString(), cup->Cup()->GetBaseballTeamById(game->homeTeamId)->City)
        << "an alumni team goes by its university's name";
    View().ScreenshotsInPlace("alumni_cup_game_day");
    EXPECT_GE(PlayToTheChampion(cup), 5) << "five group games at least";
    EXPECT_EQ(cup->CurrentPage(), WorldCupScreen::CHAMPION);
    // The games are really played, so the winner is open. The expected hint is chosen by comparing
    // the champion with the coached team.
    const bool won = cup->Cup()->ChampionTeamId == team->Id;
    EXPECT_EQ(Hint(cup),
              Tr(won ? "alumni_cup_result_champion_coach" : "alumni_cup_result_champion_not_coach"));
    View().ScreenshotsInPlace("alumni_cup_champion");
    View().Click("FinishCupButton");
    View().Advance(400);
    EXPECT_EQ(View().Top(), View().Hub());
    EXPECT_EQ(career.season->SeasonsBeforeAlumniCup, 4);
}

} // namespace
} // namespace xb
