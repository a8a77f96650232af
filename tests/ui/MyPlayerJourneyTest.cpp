// A franchise-player career from its first screen to its last, as a player
// lives it: the player is made in a new career, a rating is raised, his
// contract is signed at the season change, the manager is asked for a trade
// that moves the career, and at 35 he retires to hand over to his child or,
// in another save, to take the manager's chair of his club.

#include "careers/MyPlayerEngine.h"
#include "model/PlayerProfile.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/DataContainer.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/myplayer/MyFranchisePlayerCreateScreen.h"
#include "ui/myplayer/MyFranchisePlayerScreen.h"
#include "ui/myplayer/MyPlayerEndScreen.h"
#include "ui/myplayer/MyPlayerManagerTalkScreen.h"
#include "ui/season/EndSeasonScreen.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

using test::InFranchisePlayerMode;
using test::Tr;

// Plays whole franchise-player careers through the screens, from the creation to the handover
// after retirement. CreatePlayer comes first and ends on the season hub, from which OpenMyPlayer
// reaches the player's own hub; EndTheSeason writes the end of the playoffs straight into the
// season, and RetireAtThirtyFive builds on both of these. Season, UsersTeam and Me look up the
// current state on every call, since the career can change club, season and even player along the
// way. A test that needs an earlier state therefore keeps it in a local before going on.
class MyPlayerJourneyTest : public ::testing::Test {
protected:
    // The career is put into franchise-player mode before the scene is built from it, so the scene
    // starts with the creation of the player. This relies on the career being declared before the
    // scene.
    MyPlayerJourneyTest() : scene(InFranchisePlayerMode(career)) {
        scene.Settle();
        scene.Advance(400);
    }
    // The engine is a singleton that outlives the fixture, so its career is dropped here and does
    // not reach the next test.
    ~MyPlayerJourneyTest() override { engine.RestartGame(); }

    // Gives the top screen as T, or null when another screen is on top, so it serves both as a
    // check and as access.
    template <class T> T* On() { return qobject_cast<T*>(scene.Top()); }
    void Tap(const char* name, int settleMs = 400) {
        scene.Click(name);
        scene.Advance(settleMs);
    }
    // The button is searched beneath the named popup because the popups share their button names.
    // A failed ASSERT in a helper leaves only the helper, not the test that called it.
    void Answer(const char* popup, bool yes) {
        QObject* button = ObjectTreeUtils::FindDeepChild(
            scene.Find(popup), yes ? QStringLiteral("ConfirmButton") : QStringLiteral("CancelButton"));
        ASSERT_TRUE(button) << popup;
        test::Scene::Click(button);
        scene.Advance(400);
    }
    QObject* InPicker(const char* picker, const char* name) {
        return ObjectTreeUtils::FindDeepChild(scene.Find(picker), QString::fromLatin1(name));
    }
    // Rows count from zero and are searched within the named picker, since several pickers have an
    // item called Content. A missing row fails here instead of being read past the end.
    void PickRow(const char* picker, int index) {
        auto* list = qobject_cast<QQuickItem*>(InPicker(picker, "Content"));
        ASSERT_TRUE(list && index < list->childItems().size());
        test::Scene::Click(list->childItems()[index]);
        scene.Advance(400);
    }
    std::shared_ptr<BaseballSeason> Season() const { return BaseballDataContainer::Instance()->GetSeason(); }
    // The club comes from the profile's team id and not from a stored pointer, so after a move
    // this is the new club.
    std::shared_ptr<BaseballTeam> UsersTeam() const {
        return Season()->GetBaseballTeamById(DataContainer::Instance().getPlayerTeamId());
    }
    // Null when there is no record, but also when the profile's club does not have him on its
    // roster. Asserting Me() after a trade or a handover thus proves that profile, record and
    // roster agree.
    std::shared_ptr<BaseballPlayer> Me() const {
        const auto record = engine.GetPlayer();
        return record ? std::dynamic_pointer_cast<BaseballPlayer>(UsersTeam()->getPlayerById(record->PlayerId))
                      : nullptr;
    }
    // The player typed and tapped through the creation, his college years
    // included, until the summary hands over to the season hub.
    void CreatePlayer(const QString& name, bool withScreenshots) {
        ASSERT_TRUE(On<MyFranchisePlayerCreateScreen>()) << "a new career opens the creation";
        Tap("IntroButton");
        Tap("PositionButton_SS");
        Tap("PositionValidateButton");
        scene.Find("NameField")->setProperty("text", name);
        if (withScreenshots) scene.ScreenshotsInPlace("my_player_journey_creation");
        Tap("NameValidateButton");
        for (const char* choice : {"CollegeButton0", "CollegeButton0", "CollegeButton0", "CollegeButton0"})
            Tap(choice);
        // Nothing is tapped to leave the summary: it goes on to the season hub by itself within
        // this wait.
        scene.Advance(4500);
        ASSERT_EQ(scene.Top(), static_cast<AbstractScreen*>(scene.Hub()));
        ASSERT_TRUE(Me());
    }
    MyFranchisePlayerScreen* OpenMyPlayer() {
        Tap("MyFranchisePlayerButton", 600);
        return On<MyFranchisePlayerScreen>();
    }
    // The playoffs are over: the season waits for its change.
    void EndTheSeason(bool isUserChampion = false) {
        auto& season = *Season();
        const std::string user = UsersTeam()->Id;
        // The rival is the first team that is not the user's: if the user has entry 0, entry 1 is
        // taken, otherwise entry 0. The finale thus has two different clubs.
        const std::string rival = season.ListTeams[0]->Id == user ? season.ListTeams[1]->Id : season.ListTeams[0]->Id;
        season.ListPlayoffsTeamIds = {user, rival};
        season.ListPlayoffsFinaleTeamIds = {user, rival};
        season.PlayoffsChampionTeamId = isUserChampion ? user : rival;
        season.seasonType = Season::SEASON_TYPE_PLAYOFFS;
        season.arePlayoffsFinished = true;
    }
    // Past 34 in a completed season the hub lets him retire.
    void RetireAtThirtyFive() {
        // The age and the finished season must both be in place before the button is tapped,
        // because the hub refuses retirement if either is missing.
        Me()->Age = 35;
        EndTheSeason();
        ASSERT_TRUE(OpenMyPlayer());
        Tap("RetireButton");
        Answer("RetirementPopup", true);
        ASSERT_TRUE(On<MyPlayerEndScreen>());
        EXPECT_TRUE(engine.GetPlayer()->HasForcedRetirement);
    }

    HubCareer career;
    HubScene scene;
    MyPlayerEngine& engine = MyPlayerEngine::GetInstance();
};

TEST_F(MyPlayerJourneyTest, AMadePlayerIsRaisedSignedTradedAndRetiredForHisChild) {
    CreatePlayer(QStringLiteral("Theo Marsh"), true);
    // The ids and the record are kept from the start, so that later steps can be compared with
    // where the career began.
    const auto record = engine.GetPlayer();
    const std::string firstTeamId = UsersTeam()->Id;

    // A rating raised with franchise points.
    ASSERT_TRUE(OpenMyPlayer());
    const int rating = record->Stat1;
    const int points = record->FranchisePoints;
    const int price = record->GetUpgradePrice(0, 1, engine.Metadata());
    // If the starting points did not cover the price, the upgrade button would be disabled and the
    // next checks would fail for the wrong reason.
    ASSERT_LE(price, points);
    Tap("UpgradeStatButton0");
    Tap("UpgradeButton");
    EXPECT_EQ(record->Stat1, rating + 1);
    EXPECT_EQ(record->FranchisePoints, points - price);
    scene.ScreenshotsInPlace("my_player_journey_hub");

    // The season change: he stays, and signs the contract the hub offers.
    EndTheSeason();
    Tap("BackButton", 600);
    scene.Settle();
    ASSERT_TRUE(On<EndSeasonScreen>());
    Tap("NextSeasonButton");
    EXPECT_EQ(InPicker("CareerModeTeamPicker", "Title")->property("text").toString(), Tr("my_player_next_season"));
    PickRow("CareerModeTeamPicker", EndSeasonScreen::FRANCHISE_CHOICE_STAY);
    scene.Settle();
    ASSERT_EQ(scene.Top(), static_cast<AbstractScreen*>(scene.Hub()));
    EXPECT_EQ(DataContainer::Instance().GetPlayer()->SeasonsCount, 2);
    ASSERT_TRUE(engine.GetPlayer()->HasToNegotiateContract);
    const int beforeContract = engine.GetPlayer()->FranchisePoints;
    // The offer and the balance are read before the hub opens and signing changes them. The popup
    // is asserted next, because a contract renewed without talks would pay the last price instead.
    const int proposed = engine.GetProposedContractAmount();
    ASSERT_TRUE(OpenMyPlayer());
    ASSERT_TRUE(scene.IsShown("ContractNegotiationPopup"));
    Tap("ContractAcceptButton");
    EXPECT_FALSE(engine.GetPlayer()->HasToNegotiateContract);
    EXPECT_EQ(engine.GetPlayer()->FranchisePoints, beforeContract + proposed);

    // After a strong first season clubs want him: he asks the manager for a
    // trade and the request moves the career.
    const auto batter = std::dynamic_pointer_cast<BaseballBatter>(Me());
    ASSERT_TRUE(batter);
    // 165 hits in 520 at-bats make an average of about .317, with 31 home runs. Moving him above
    // rookie level matters too, as a rookie's trade request is refused.
    batter->initialAtBat = 520;
    batter->initialHits = 165;
    batter->initialDoubleHits = 34;
    batter->initialHomeruns = 31;
    batter->initialBaseOnBall = 70;
    batter->PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
    UsersTeam()->CoachName = "Dana Whitlock";
    Tap("TalkWithCoachButton", 600);
    ASSERT_TRUE(On<MyPlayerManagerTalkScreen>());
    Tap("AskForTradeButton", MyPlayerManagerTalkScreen::MAX_REPLY_DELAY_MS + 400);
    scene.ScreenshotsInPlace("my_player_journey_talk");
    Tap("BackButton", 600);
    ASSERT_TRUE(On<MyFranchisePlayerScreen>());
    Answer("AskForTradePopup", true);
    scene.RunUntil([&] { return !scene.IsShown("TradeSearchWait"); });
    scene.Advance(600);
    ASSERT_NE(DataContainer::Instance().getPlayerTeamId(), firstTeamId) << scene.stack.ShownToast().toStdString();
    ASSERT_TRUE(Me()) << "he plays for the profile's new club";
    EXPECT_EQ(scene.Top(), static_cast<AbstractScreen*>(scene.Hub()));

    // At 35 he retires, and his child takes over.
    const std::string parentName = Me()->Name;
    const std::string parentId = Me()->Id;
    RetireAtThirtyFive();
    scene.Advance(4200);
    scene.ScreenshotsInPlace("my_player_journey_career_end", 400);
    Tap("PlayAsChildButton");
    Answer("PlayChildConfirmPopup", true);
    scene.Settle();
    EXPECT_FALSE(On<MyPlayerEndScreen>());
    const auto child = Me();
    ASSERT_TRUE(child) << "the profile follows the child to his club";
    EXPECT_NE(child->Id, parentId);
    EXPECT_EQ(child->Name, parentName + " Jr.");
    EXPECT_EQ(child->Age, 18);
    EXPECT_FALSE(engine.GetPlayer()->HasForcedRetirement);
    EXPECT_TRUE(Season()->SeasonConfig->IsMyFranchisePlayerMode);
    // Makes the engine let go of the record in memory, so the next GetPlayer has to come up with
    // the saved one.
    engine.RestartGame();
    ASSERT_TRUE(engine.GetPlayer());
    EXPECT_EQ(engine.GetPlayer()->PlayerId, child->Id) << "the child's career is the saved one";
}

TEST_F(MyPlayerJourneyTest, AtTheSeasonsEndHeLooksAtHisHubFirstThenMovesToAnOfferedClub) {
    CreatePlayer(QStringLiteral("Rafa Quint"), false);
    const auto oldTeam = UsersTeam();
    const auto me = Me();
    // The old club gets 30 skill points here and the new one 5 later. The end values of 0 and 30
    // show that his points replace those of the new club, where adding them would give 35.
    oldTeam->SetSkillPoints(30);
    const int cups = me->CupTitles;
    // The user's club wins the title this time, so the season change has to add one cup to the
    // count taken just before.
    EndTheSeason(true);
    ASSERT_TRUE(OpenMyPlayer());
    Tap("BackButton", 600);
    scene.Settle();
    ASSERT_TRUE(On<EndSeasonScreen>());

    // Tapped away beside the card, the choice leaves the season as it is.
    Tap("NextSeasonButton");
    EXPECT_TRUE(InPicker("CareerModeTeamPicker", "FadeGroup")->property("visible").toBool());
    // The card covers the scrim's middle: the tap lands on its edge.
    QMetaObject::invokeMethod(InPicker("CareerModeTeamPicker", "ScrimGroup"), "clicked");
    scene.Advance(400);
    EXPECT_FALSE(InPicker("CareerModeTeamPicker", "FadeGroup")->property("visible").toBool());
    ASSERT_TRUE(On<EndSeasonScreen>());
    // The count of seasons is the sign that the change has not happened: it stays at 1 through the
    // dismissed choice and the visit to his hub, and becomes 2 only after a club is picked.
    EXPECT_EQ(DataContainer::Instance().GetPlayer()->SeasonsCount, 1);
    EXPECT_TRUE(oldTeam->getPlayerById(me->Id));

    Tap("NextSeasonButton");
    PickRow("CareerModeTeamPicker", EndSeasonScreen::FRANCHISE_CHOICE_SEE_PLAYER);
    ASSERT_TRUE(On<MyFranchisePlayerScreen>()) << "his hub first, the season left as it is";
    EXPECT_EQ(DataContainer::Instance().GetPlayer()->SeasonsCount, 1);
    Tap("BackButton", 600);
    ASSERT_TRUE(On<EndSeasonScreen>());

    Tap("NextSeasonButton");
    // The row at index 1 does not change the season yet; it opens a second picker with the clubs
    // that want him.
    PickRow("CareerModeTeamPicker", 1);
    // The same query is made here to know the clubs on offer, so row 0 of the picker must be the
    // front of this list.
    const auto offered =
        Season()->GetListAvailableTeamsForFranchisePlayer(*DataContainer::Instance().GetPlayer(), *engine.GetPlayer());
    ASSERT_FALSE(offered.empty());
    const auto newTeam = offered.front();
    EXPECT_TRUE(InPicker("MyPlayerTeamPicker", "Title")->property("text").toString() ==
                Tr("my_player_next_season_new_team"));
    scene.ScreenshotsInPlace("my_player_season_end_new_team");
    newTeam->SetSkillPoints(5);
    PickRow("MyPlayerTeamPicker", 0);
    scene.Settle();

    ASSERT_EQ(scene.Top(), static_cast<AbstractScreen*>(scene.Hub()));
    EXPECT_EQ(DataContainer::Instance().GetPlayer()->SeasonsCount, 2);
    EXPECT_EQ(DataContainer::Instance().getPlayerTeamId(), newTeam->Id);
    EXPECT_TRUE(newTeam->getPlayerById(me->Id));
    EXPECT_FALSE(oldTeam->getPlayerById(me->Id));
    EXPECT_EQ(me->CupTitles, cups + 1) << "the champion's ring goes with him";
    EXPECT_EQ(newTeam->SkillPoints(), 30) << "his skill points follow him";
    EXPECT_EQ(oldTeam->SkillPoints(), 0);
    EXPECT_FALSE(engine.GetPlayer()->ShouldPlayChildIntro);
}

TEST_F(MyPlayerJourneyTest, AnotherSaveEndsTheCareerInTheManagersChair) {
    CreatePlayer(QStringLiteral("Ines Brook"), false);
    const std::string teamId = UsersTeam()->Id;
    // Taken before the handover, since the player then leaves the roster and can no longer be
    // looked up through Me().
    const std::string playerId = Me()->Id;
    RetireAtThirtyFive();
    Tap("PlayAsManagerButton");
    Answer("PlayManagerConfirmPopup", true);
    scene.Settle();
    EXPECT_FALSE(On<MyPlayerEndScreen>());
    const auto season = Season();
    EXPECT_FALSE(season->SeasonConfig->IsMyFranchisePlayerMode);
    EXPECT_EQ(DataContainer::Instance().getPlayerTeamId(), teamId);
    EXPECT_EQ(UsersTeam()->CoachName, "Ines Brook");
    EXPECT_FALSE(UsersTeam()->getPlayerById(playerId));
    // The load has to wait for pending saves, or it could return the season from before the
    // handover, with the franchise-player mode still on.
    career.saver->WaitForPendingSaves();
    const auto stored = career.saver->Load<BaseballSeason>(BaseballDataContainer::PREFS_SEASON);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->SeasonConfig->IsMyFranchisePlayerMode);
}

} // namespace
} // namespace xb
