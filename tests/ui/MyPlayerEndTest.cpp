// The end of a franchise-player career through the season's end: a retired
// player's farewell with his ratings, score and highlights, then his child's
// new career in one save and the manager's chair in another.

#include "careers/MyPlayerEngine.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballPitcher.h"
#include "state/DataContainer.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/myplayer/MyPlayerEndScreen.h"
#include "ui/season/EndSeasonScreen.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

using test::Tr;

// A franchise-player career whose batter, 35, asked to retire during a
// season that has just ended with its playoffs.
class MyPlayerEndTest : public ::testing::Test {
protected:
    // Prepares a season that is over in every respect, with the retired player's record and the
    // season both saved before a scene exists. Tests may still change the career before they call
    // Open.
    MyPlayerEndTest() {
        auto& season = *career.season;
        season.SeasonConfig->IsMyFranchisePlayerMode = true;
        me = std::dynamic_pointer_cast<BaseballBatter>(career.UserTeam().listBatters.front());
        me->Name = "Marco Villa";
        me->Age = 35;
        me->initialHits = 1200;
        me->initialHomeruns = 240;
        me->CupTitles = 2;
        me->IsMyFranchisePlayer = true;
        auto& engine = MyPlayerEngine::GetInstance();
        engine.CreateFranchisePlayer(*me, false, true);
        auto& record = *engine.GetPlayer();
        // The five ratings add up to 350, an average of 70, which is the figure the child's first
        // rating is derived from.
        record.Stat1 = 81;
        record.Stat2 = 77;
        record.Stat3 = 64;
        record.Stat4 = 70;
        record.Stat5 = 58;
        // The retirement is set on the record in memory, so the save has to come after it to reach
        // the slot.
        record.ForceRetirement();
        engine.SaveFranchisePlayer();
        const std::string user = career.UserTeam().Id;
        // The second team of the list is the rival unless it is the user's own, in which case the
        // third is taken. The finale therefore always has two different clubs.
        const std::string rival =
            season.ListTeams[1]->Id == user ? season.ListTeams[2]->Id : season.ListTeams[1]->Id;
        season.ListPlayoffsTeamIds = {user, rival};
        season.ListPlayoffsFinaleTeamIds = {user, rival};
        // The rival wins the cup, and the farewell is expected to show just the two rings given to
        // the player above.
        season.PlayoffsChampionTeamId = rival;
        season.seasonType = Season::SEASON_TYPE_PLAYOFFS;
        season.arePlayoffsFinished = true;
        BaseballDataContainer::Instance()->SaveSeason(career.season, true);
        // Saving goes on in the background, so the constructor waits for it before any screen can
        // be opened on the season.
        career.saver->WaitForPendingSaves();
    }
    // The engine outlives the fixture, so its career is dropped here and the next test starts
    // without one.
    ~MyPlayerEndTest() override { MyPlayerEngine::GetInstance().RestartGame(); }

    MyPlayerEndScreen* EndScreen() { return qobject_cast<MyPlayerEndScreen*>(scene->Top()); }
    // Builds the scene only now, so that the hub meets the career as the test has left it. Every
    // helper that uses the scene needs this call first.
    void Open() {
        scene = std::make_unique<HubScene>(career);
        scene->Settle();
        scene->Advance(400);
    }
    void Tap(const char* name) {
        scene->Click(name);
        scene->Advance(400);
    }
    // The buttons are searched for inside the named popup, because the child's and the manager's
    // popups use the same button names.
    void Confirm(const char* popupName, bool yes) {
        QObject* popup = scene->Find(popupName);
        ASSERT_TRUE(popup);
        QObject* button = ObjectTreeUtils::FindDeepChild(popup, yes ? QStringLiteral("ConfirmButton")
                                                                    : QStringLiteral("CancelButton"));
        ASSERT_TRUE(button);
        test::Scene::Click(button);
        scene->Advance(400);
    }
    // Reads the highlights from the list's data, not from the drawn rows. The list must exist, so
    // call this only with the farewell on top.
    std::vector<QString> Highlights() {
        std::vector<QString> rows;
        for (const auto& row : scene->Find("AchievementsContent")->property("rows").toStringList())
            rows.push_back(row);
        return rows;
    }

    HubCareer career;
    std::shared_ptr<BaseballBatter> me;
    // Empty until Open is called. As the last member it is destroyed first, before the career it
    // shows.
    std::unique_ptr<HubScene> scene;
};

TEST_F(MyPlayerEndTest, ARetiredPlayerSaysFarewellAndHisChildPlaysTheNextSeason) {
    Open();
    ASSERT_TRUE(EndScreen()) << "the season's end opens the career's end";
    EXPECT_EQ(scene->Text("PlayerName"), QStringLiteral("Marco Villa"));
    EXPECT_EQ(scene->Text("PlayerPosition"), Tr("my_player_end_hint"));
    EXPECT_EQ(scene->Text("RatingValue0"), QStringLiteral("81"));
    EXPECT_EQ(scene->Text("RatingValue3"), QStringLiteral("70"));
    EXPECT_EQ(scene->Text("RatingLabel0"), Tr("my_player_end_rating_contact"));
    const auto rows = Highlights();
    // The rings and home runs may stand anywhere in the list, while the steals are checked as a
    // batter's last row.
    EXPECT_NE(std::find(rows.begin(), rows.end(), Tr("my_player_end_rings", {2})), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), Tr("my_player_end_hr", {static_cast<int>(me->Homeruns())})),
              rows.end());
    EXPECT_EQ(rows.back(), Tr("my_player_end_steals", {static_cast<int>(me->Steals())}));
    // Taken from the engine while the retired player's career is still the current one, since the
    // child's career replaces it later in the test.
    const int score = MyPlayerEngine::GetInstance().GetCareerScore(*career.season);
    scene->Advance(4200);
    EXPECT_EQ(scene->Text("ScoreLabel"), QString::number(score)) << "the score settles after its roll";
    scene->ScreenshotsInPlace("my_player_end", 4200);

    // A cancelled choice changes nothing.
    Tap("PlayAsChildButton");
    Confirm("PlayChildConfirmPopup", false);
    ASSERT_TRUE(EndScreen());
    // The record must still point to the parent, which shows that cancelling created no child.
    EXPECT_EQ(MyPlayerEngine::GetInstance().GetPlayer()->PlayerId, me->Id);

    Tap("PlayAsChildButton");
    scene->ScreenshotsInPlace("my_player_end_child_popup");
    Confirm("PlayChildConfirmPopup", true);
    // The confirmation also runs the change of season, so the scene has to settle before the hub
    // can be expected.
    scene->Settle();

    ASSERT_TRUE(scene->Hub()) << "the child's first season starts at once";
    EXPECT_EQ(scene->Top(), scene->Hub());
    auto& hub = DataContainer::Instance();
    EXPECT_EQ(hub.GetPlayer()->SeasonsCount, 2);
    const auto record = MyPlayerEngine::GetInstance().GetPlayer();
    ASSERT_TRUE(record);
    EXPECT_NE(record->PlayerId, me->Id);
    EXPECT_FALSE(record->ShouldPlayChildIntro) << "his contract is settled at the season change";
    EXPECT_TRUE(record->DoesNotWantToManageStadium);
    EXPECT_EQ(record->Stat1, 8) << "an average of 70 starts the child at 8";
    // The child's club is found through the profile's team id, and he is then looked up there by
    // the id in the new record.
    const auto team = career.season->GetBaseballTeamById(hub.getPlayerTeamId());
    ASSERT_TRUE(team);
    // The cast also requires the child to be a batter like his parent, and the position compared
    // below must be the same.
    const auto child = std::dynamic_pointer_cast<BaseballBatter>(team->getPlayerById(record->PlayerId));
    ASSERT_TRUE(child) << "the child plays for the club the profile runs";
    EXPECT_EQ(child->Name, "Marco Villa Jr.");
    EXPECT_EQ(child->preferedPosition, me->preferedPosition);
    EXPECT_FALSE(career.UserTeam().getPlayerById(me->Id)) << "the parent has left his club";
    EXPECT_TRUE(career.season->SeasonConfig->IsMyFranchisePlayerMode);
}

TEST_F(MyPlayerEndTest, ARetiredPlayerBecomesTheManagerOfHisClub) {
    // Copied before the choice, so that the club afterwards can be compared with the one the
    // player retired from.
    const std::string userTeamId = career.UserTeam().Id;
    Open();
    ASSERT_TRUE(EndScreen());
    // The next season is not offered until one of the two careers is chosen. The same button is
    // expected once the manager's career has begun.
    EXPECT_FALSE(scene->IsShown("NextSeasonButton"));
    Tap("BackButton");
    ASSERT_TRUE(EndScreen()) << "a finished career must go on one way or the other";

    Tap("PlayAsManagerButton");
    Confirm("PlayManagerConfirmPopup", true);
    ASSERT_FALSE(EndScreen()) << "the farewell closes on the new career";

    auto& season = *career.season;
    EXPECT_FALSE(season.SeasonConfig->IsMyFranchisePlayerMode);
    EXPECT_FALSE(season.SeasonConfig->CanPlayMpMode);
    EXPECT_TRUE(season.SeasonConfig->AreSkillsForcedEnabled);
    const auto team = season.GetBaseballTeamById(userTeamId);
    EXPECT_EQ(team->CoachName, "Marco Villa");
    EXPECT_FALSE(team->getPlayerById(me->Id));
    EXPECT_EQ(DataContainer::Instance().getPlayerTeamId(), userTeamId);
    // The skill points must be gone from every team of the season, not only from the new
    // manager's.
    for (const auto& each : season.GetListTeams())
        EXPECT_EQ(each->SkillPoints(), 0) << each->Id;
    // The restart makes the engine read the slot again, so the check shows a saved record and not
    // one merely left in memory.
    MyPlayerEngine::GetInstance().RestartGame();
    EXPECT_TRUE(MyPlayerEngine::GetInstance().GetPlayer()) << "the record stays in the slot";

    // The manager starts the next season himself.
    EXPECT_TRUE(scene->IsShown("NextSeasonButton"));
    Tap("NextSeasonButton");
    scene->Settle();
    ASSERT_TRUE(scene->Hub());
    EXPECT_EQ(DataContainer::Instance().GetPlayer()->SeasonsCount, 2);
}

TEST_F(MyPlayerEndTest, APitchersFarewellNamesHisRatingsAndCountsHisTitlesZerosIncluded) {
    const auto pitcher = career.UserTeam().listPitchers.front();
    // With a single earned-run title, that row must count 1 and the row for wins 0, which shows
    // that titles never won are listed too.
    pitcher->ListTitles = {BaseballPitcher::PITCHER_TITLE_ERA_TITLE};
    auto& engine = MyPlayerEngine::GetInstance();
    // The fixture marked the batter as the franchise player, so the mark is moved before the
    // pitcher gets a record of his own.
    me->IsMyFranchisePlayer = false;
    pitcher->IsMyFranchisePlayer = true;
    engine.CreateFranchisePlayer(*pitcher, false, false);
    // The fixture's retirement belonged to the batter's record. The new one needs its own, saved
    // before the hub opens.
    engine.GetPlayer()->ForceRetirement();
    engine.SaveFranchisePlayer();
    Open();
    ASSERT_TRUE(EndScreen());
    const auto labels = TranslationService::Instance()->GetStringArray("my_player_pitcher_ratings");
    ASSERT_GE(labels.size(), 4u) << "the farewell shows the first four";
    EXPECT_EQ(scene->Text("RatingLabel0"), QString::fromStdString(labels[0]));
    EXPECT_EQ(scene->Text("RatingLabel3"), QString::fromStdString(labels[3]));
    const auto rows = Highlights();
    // Four rows make the index below valid, since subtracting 3 from a smaller unsigned size would
    // wrap around. With ten rows, it reads row 7.
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[rows.size() - 3], Tr("my_player_end_era_titles", {1}));
    EXPECT_EQ(rows.back(), Tr("my_player_end_wins_title", {0}));

    // His card opens over the farewell, which is drawn as it was on the way back.
    Tap("SeePlayerDetailsButton");
    ASSERT_FALSE(EndScreen());
    Tap("BackButton");
    ASSERT_TRUE(EndScreen());
    EXPECT_EQ(scene->Text("RatingLabel0"), QString::fromStdString(labels[0]));
}

TEST_F(MyPlayerEndTest, TheFarewellOfAPlayerNoLongerOnTheTeamClosesAtOnce) {
    // The imported record names a player whom no team has, so the season's end has nobody to say
    // farewell to.
    MyPlayerEngine::GetInstance().ImportGameSave(std::make_shared<MyFranchisePlayer>("NOBODY"));
    Open();
    ASSERT_TRUE(qobject_cast<EndSeasonScreen*>(scene->Top())) << "no player, no career to end";
    // Opened by its route here, because the season's end does not lead to the farewell in this
    // case.
    scene->stack.screens->LoadScreen("MyPlayer/MyPlayerEnd", nullptr, true);
    // Passing no time lets the screen appear without yet closing. The 400 ms that follow are
    // enough for it to leave again.
    scene->Advance(0);
    EXPECT_TRUE(EndScreen());
    scene->Advance(400);
    EXPECT_TRUE(qobject_cast<EndSeasonScreen*>(scene->Top()));
}

} // namespace
} // namespace xb
