// The making of a franchise player as a player meets it: a new career in the
// franchise-player mode opens it from the hub, the player is typed and
// tapped together, his college years add their bonuses, and a short summary
// hands the career back to the hub.

#include "careers/MyPlayerEngine.h"
#include "careers/MyPlayerMetadata.h"
#include "careers/UniversityEngine.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/MyPlayerBaseballEngine.h"
#include "state/DataContainer.h"
#include "ui/AppRoadFixture.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/hub/NextGameScreen.h"
#include "ui/myplayer/MyFranchisePlayerCreateScreen.h"
#include "ui/start/SceneStart.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::TestClock;

using test::InFranchisePlayerMode;
using test::Tr;

// A step counts as shown only when its item exists, is visible and has all but finished fading in.
// One still at half opacity gives false, and so does a name that finds no item.
bool IsStepShown(const test::AppRoad& app, const char* step) {
    const auto* item = app.Item(step);
    return item && item->isVisible() && item->opacity() > 0.99;
}

// Plays the whole creation through the running app, then checks it three times over: on the
// screen, in the season's team and in the saved slot.
TEST(MyPlayerCreateTest, ANewFranchisePlayerCareerStartsWithThePlayerTypedAndTapped) {
    test::AppRoad app;
    app.OpenCreation();
    app.Click("CityCell_Portland");
    app.Type("TeamNameInput", QStringLiteral("Comets"));
    app.Type("CoachNameInput", QStringLiteral("Ada Marsh"));
    app.Click("ForceMyPlayerButton");
    app.Click("ConfigureValidateButton");
    app.Click("ValidateButton");
    ASSERT_TRUE(app.WaitForScreen(SceneStart::HUB_ROUTE, 20000));
    // The hub opens the creation over itself, so time must pass after the route is reached before
    // the top screen is checked.
    TestClock::Instance().Advance(400);
    ASSERT_TRUE(app.IsOnTop<MyFranchisePlayerCreateScreen>())
        << "a franchise-player career without a player opens his creation";
    auto& engine = MyPlayerEngine::GetInstance();
    EXPECT_FALSE(engine.GetPlayer());

    const auto season = BaseballDataContainer::Instance()->GetSeason();
    ASSERT_TRUE(season);
    const auto team = season->GetBaseballTeamById(DataContainer::Instance().getPlayerTeamId());
    ASSERT_TRUE(team);
    // The rotation is listed before the creation, because the new pitcher pushes the last starter
    // out and he could not be found afterwards.
    const auto starters = team->ListStarters();
    ASSERT_GE(starters.size(), 2u);
    const std::string lastStarter = starters.back()->Id;
    // Kept to show that one pitcher comes in for one who goes, which leaves the size of the staff
    // as it was.
    const std::size_t staff = team->listPitchers.size();

    app.Click("IntroButton");
    ASSERT_TRUE(IsStepShown(app, "PositionStep"));
    app.Click("PositionValidateButton");
    EXPECT_TRUE(IsStepShown(app, "PositionStep")) << "no position picked yet";
    app.Click("PositionButton_P");
    app.Click("PositionValidateButton");
    ASSERT_TRUE(IsStepShown(app, "NameStep"));

    // Five characters are typed, but only one is left once the spaces are trimmed. The refusal
    // therefore shows that the length is judged on the trimmed name.
    app.Type("NameField", QStringLiteral("  N  "));
    app.Click("NameValidateButton");
    EXPECT_TRUE(IsStepShown(app, "NameStep")) << "a one-letter name creates nothing";
    EXPECT_FALSE(engine.GetPlayer());
    // The tags, the exclamation mark and the outer spaces must all go, which leaves "Nils Berg".
    // The dollar sign of the nickname below is dropped in the same way.
    app.Type("NameField", QStringLiteral(" <b>Nils</b> Berg! "));
    app.Type("NicknameField", QStringLiteral("The $Glacier"));
    // The two hand toggles exclude each other, so tapping the left one must uncheck the right one.
    app.Click("LeftHandToggle");
    EXPECT_FALSE(app.Item("RightHandToggle")->property("checked").toBool());
    app.Click("ChallengeModeToggle");
    EXPECT_TRUE(app.Item("ChallengeModeToggle")->property("checked").toBool());
    app.Click("NameValidateButton");

    ASSERT_TRUE(IsStepShown(app, "CollegeStep"));
    // The engine's record holds the career and the id of its player. The athlete himself lives in
    // the team and is looked up by that id further down.
    const auto record = engine.GetPlayer();
    ASSERT_TRUE(record) << "the player exists once his name is validated";
    EXPECT_EQ(app.Item("CollegeHint")->property("text").toString(),
              Tr("my_player_college_intro", {"Nils Berg"}));
    // The same buttons serve every college question, so the university's name has to be read
    // before the tap that replaces it with the next answers.
    const QString university = app.Item("CollegeButton1")->property("text").toString();
    EXPECT_TRUE(app.Item("CollegeButton3")->isVisible());
    EXPECT_FALSE(app.Item("CollegeButton4")->isVisible()) << "four universities are offered";
    app.Click("CollegeButton1");
    EXPECT_EQ(app.Item("CollegeHint")->property("text").toString(),
              Tr("my_player_college_level", {university.toStdString()}));
    EXPECT_TRUE(app.Item("CollegeButton5")->isVisible()) << "every role is offered";
    // Three more answers follow the university, and the summary is expected after the last one.
    // The choices matter, because the rating and the points checked at the end come from them.
    app.Click("CollegeButton0");
    app.Click("CollegeButton0");
    app.Click("CollegeButton4");

    ASSERT_TRUE(IsStepShown(app, "SummaryStep"));
    EXPECT_EQ(app.Item("SummaryHint")->property("text").toString(),
              Tr("my_player_summary_hint", {team->getTeamCompleteName(true), "Nils Berg"}));

    // The cast gives null for a missing player and also for one who is not a pitcher, so the next
    // check covers both the joining and the picked position.
    const auto player = std::dynamic_pointer_cast<BaseballPitcher>(team->getPlayerById(record->PlayerId));
    ASSERT_TRUE(player);
    EXPECT_EQ(player->Name, "Nils Berg");
    EXPECT_EQ(player->Nickname, "The Glacier");
    EXPECT_EQ(player->hand, BaseballPlayer::HAND_LEFT);
    EXPECT_EQ(player->Age, 18);
    EXPECT_TRUE(player->IsStarter);
    EXPECT_FALSE(team->getPlayerById(lastStarter)) << "the new pitcher takes the last starter's place";
    EXPECT_FALSE(season->GetFreeAgentsTeam()->getPlayerById(lastStarter)) << "he is not a free agent either";
    EXPECT_EQ(team->listPitchers.size(), staff);
    const auto* universities = UniversityEngine::GetInstance().UniversityMetadatas.get();
    ASSERT_TRUE(universities);
    // The button showed only a name while the player keeps an id, so the university is found by
    // its name to compare the two.
    const auto picked =
        std::find_if(universities->ListMetadatas.begin(), universities->ListMetadatas.end(),
                     [&](const auto& each) { return QString::fromStdString(each.Name) == university; });
    ASSERT_NE(picked, universities->ListMetadatas.end());
    EXPECT_EQ(player->UniversityId, picked->Id);

    // The summary stays four seconds, then the hub shows the new career.
    TestClock::Instance().Advance(3000);
    EXPECT_TRUE(app.IsOnTop<MyFranchisePlayerCreateScreen>());
    TestClock::Instance().Advance(1500);
    EXPECT_TRUE(app.IsOnTop<NextGameScreen>());

    // What was saved: the slot's record, read anew.
    engine.RestartGame();
    const auto stored = engine.GetPlayer();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->PlayerId, player->Id);
    EXPECT_TRUE(stored->IsChallengeMode);
    // Neither the stadium toggle nor the random team toggle was tapped, so both flags must be
    // stored as false.
    EXPECT_FALSE(stored->DoesNotWantToManageStadium);
    EXPECT_FALSE(stored->HasSelectedCollegeIntro);
    EXPECT_EQ(stored->Stat1, 2) << "the star role trains the first rating";
    EXPECT_EQ(stored->FranchisePoints, MyPlayerBaseballEngine::STARTING_FRANCHISE_POINTS + 200)
        << "the paid lessons bring their points";
    // The engine is shared by the whole process, so the career is dropped here to keep it from the
    // next test.
    engine.RestartGame();
}

// Starts each test on a hub whose career is in franchise-player mode but has no player yet, the
// state in which the hub opens the creation by itself.
class MyPlayerCreateScreenTest : public ::testing::Test {
protected:
    // The career is switched to the mode in the initializer, because the hub must already find it
    // so when the scene is built.
    MyPlayerCreateScreenTest() : scene(InFranchisePlayerMode(career)) {
        scene.Settle();
        scene.Advance(400);
    }
    ~MyPlayerCreateScreenTest() override { MyPlayerEngine::GetInstance().RestartGame(); }

    // Gives null when any other screen is on top, so tests also use it to ask whether the creation
    // is open.
    MyFranchisePlayerCreateScreen* Screen() {
        return qobject_cast<MyFranchisePlayerCreateScreen*>(scene.Top());
    }
    void Tap(const char* name) {
        scene.Click(name);
        scene.Advance(400);
    }
    // Sets the text directly instead of sending keys. A missing field ends only this helper, and
    // the test itself goes on with a failure noted.
    void Type(const char* field, const QString& text) {
        QObject* input = scene.Find(field);
        ASSERT_TRUE(input) << field;
        input->setProperty("text", text);
    }
    void GoToNameStep(const char* position) {
        Tap("IntroButton");
        Tap(position);
        Tap("PositionValidateButton");
    }

    // The career is declared before the scene, so it is built first and outlives the scene that
    // shows it.
    HubCareer career;
    HubScene scene;
};

TEST_F(MyPlayerCreateScreenTest, EveryStepInLightAndDarkUpToTheSummaryThatTheBackKeyMayClose) {
    ASSERT_TRUE(Screen()) << "the hub opens the creation of a career without a player";
    scene.ScreenshotsInPlace("my_player_create_intro");
    Tap("IntroButton");
    Tap("PositionButton_CF");
    scene.ScreenshotsInPlace("my_player_create_position");
    Tap("PositionValidateButton");
    Type("NameField", QStringLiteral("Theo Marsh"));
    Type("NicknameField", QStringLiteral("Flash"));
    scene.ScreenshotsInPlace("my_player_create_name");
    Tap("NameValidateButton");
    scene.ScreenshotsInPlace("my_player_create_college");
    Tap("CollegeButton0");
    Tap("CollegeButton1");
    Tap("CollegeButton1");
    Tap("CollegeButton3");
    const auto record = MyPlayerEngine::GetInstance().GetPlayer();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Stat4, 2) << "the glove role trains fielding";
    // Both sides are compared for emptiness, so an item is required exactly when the metadata has
    // any to find.
    EXPECT_EQ(record->CurrentItemId.empty(),
              MyPlayerEngine::GetInstance().Metadata().MyPlayerItems.ListItems.empty())
        << "the flea markets find a common item";
    ASSERT_TRUE(scene.IsShown("SummaryStep"));
    scene.ScreenshotsInPlace("my_player_create_summary");

    // Closed by the back key, the summary's timer finishes nothing more.
    Tap("BackButton");
    ASSERT_TRUE(scene.Hub());
    EXPECT_EQ(scene.Top(), scene.Hub());
    // Five seconds outlast the summary's four, so a timer still running would have fired by now
    // and changed the top screen.
    scene.Advance(5000);
    EXPECT_EQ(scene.Top(), scene.Hub());
}

TEST_F(MyPlayerCreateScreenTest, AStartInCollegeMovesTheCareerToARandomClubBeforeThePlayerJoins) {
    ASSERT_TRUE(Screen());
    // A reference to the live profile, so the reputations and the team id read below are those
    // left by the creation.
    auto& profile = *DataContainer::Instance().GetPlayer();
    profile.CoachReputation = 3;
    GoToNameStep("PositionButton_SS");
    Type("NameField", QStringLiteral("Rafa Ortiz"));
    // This toggle sets the college start, and the next one gives up the stadium. The first test
    // leaves both alone and finds both flags false.
    Tap("RandomTeamToggle");
    Tap("StadiumManageToggle");
    Tap("NameValidateButton");

    const auto record = MyPlayerEngine::GetInstance().GetPlayer();
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->HasSelectedCollegeIntro);
    EXPECT_TRUE(record->DoesNotWantToManageStadium);
    EXPECT_EQ(profile.CoachReputation, 2);
    EXPECT_EQ(profile.OwnerReputation, 4);
    EXPECT_EQ(profile.PlayersReputation, 0);
    // The club is looked up by the profile's present team id, since the random start may have
    // moved the career away from the first one.
    const auto team = career.season->GetBaseballTeamById(profile.TeamId);
    ASSERT_TRUE(team);
    EXPECT_TRUE(team->getPlayerById(record->PlayerId)) << "he joins the club the profile now runs";
    EXPECT_TRUE(scene.IsShown("CollegeStep")) << "his college years lead to the college cup";
    const auto& events = career.analytics->events;
    for (const char* event :
         {"EVENT_MY_PLAYER_CREATED_BATTER", "EVENT_MY_PLAYER_CREATED", "EVENT_MY_PLAYER_CREATED_COLLEGE"})
        EXPECT_NE(std::find(events.begin(), events.end(), event), events.end()) << event;
    // The challenge toggle was left alone, so its event must be missing although the other three
    // were sent.
    EXPECT_EQ(std::find(events.begin(), events.end(), "EVENT_MY_PLAYER_CREATED_CHALLENGE"), events.end());
}

} // namespace
} // namespace xb
