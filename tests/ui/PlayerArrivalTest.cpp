// The welcome of a new legendary player on a career of the real game: his
// name over the user's team in its colours, the backend told only while
// logged in, an id the team lacks closing the screen, and the way back.
#include "online/GameBackendService.h"
#include "ui/RecordedPlayerEvents.h"
#include "ui/HubCareer.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/player/PlayerArrivalScreen.h"

#include <QColor>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

class PlayerArrivalTest : public ::testing::Test {
protected:
    // Settles the scene first so that the arrival screen is loaded over a finished hub. The ids
    // travel in the arguments, and the screen has to find team and player by them.
    static void Arrive(HubScene& scene, const std::string& teamId, const std::string& playerId) {
        scene.Settle();
        scene.stack.screens->LoadScreen("PlayerArrival",
                                        std::make_shared<PlayerDetailsArgs>(teamId, playerId, false, false, false),
                                        false);
    }
    // A missing item gives an invalid QColor, which fails a comparison with a real team colour
    // instead of crashing.
    static QColor ColorOf(QObject* item) { return item ? item->property("color").value<QColor>() : QColor(); }

    HubCareer career;
    test::RecordedPlayerEvents backend;
    // A reference into backend, so it shows new events as they come. It must stay declared after
    // backend, which it is bound to.
    const std::vector<test::RecordedPlayerEvents::Event>& sent = backend.sent;
};

TEST_F(PlayerArrivalTest, TheNewPlayerIsShownOverTheTeamInItsColoursAndTheBackendHearsOfHim) {
    BaseballTeam& team = career.UserTeam();
    const auto legend = team.listBatters.front();
    legend->Name = "Corvin Aldaine";
    // The login is set before the screen opens, because the event is sent as part of the arrival.
    GameBackendService::SetLoggedIn(true);
    HubScene scene(career);
    // The comma settles the scene before the top screen is read. The pointer is kept to prove at
    // the end that Back returns to this same screen.
    AbstractScreen* below = (scene.Settle(), scene.Top());
    Arrive(scene, team.Id, legend->Id);
    scene.Advance(1200);

    auto* arrival = qobject_cast<PlayerArrivalScreen*>(scene.Top());
    ASSERT_TRUE(arrival);
    EXPECT_EQ(arrival->selectedPlayer, legend);
    EXPECT_EQ(scene.Text("PlayerArrivalTitle").toStdString(), "Corvin Aldaine");
    EXPECT_EQ(scene.Text("TeamCity").toStdString(), team.City);
    EXPECT_EQ(scene.Text("TeamName").toStdString(), team.Name);
    const QColor teamColor = ColorUtils::ParseColor(team.Color);
    // The background carries a darker shade of the team colour, while the decorations checked
    // below carry the colour itself, so the two stay distinct.
    EXPECT_EQ(ColorOf(arrival->TeamColorBackground), ColorUtils::Darker(teamColor, 0.85f, false));
    ASSERT_FALSE(arrival->TeamDecorationBackgrounds.empty());
    for (const auto& decoration : arrival->TeamDecorationBackgrounds) EXPECT_EQ(ColorOf(decoration), teamColor);
    EXPECT_FALSE(arrival->TeamLogo->property("source").toString().isEmpty());
    EXPECT_FALSE(arrival->TeamBackgroundImage->property("source").toString().isEmpty());

    // One event for one arrival. The analytics are counted separately below, since they record the
    // screen whether or not the backend is told.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "SCREEN_PLAYER_ARRIVAL");
    EXPECT_EQ(sent[0].params, (nlohmann::json{{"player", "Corvin Aldaine"}}));
    EXPECT_EQ(career.analytics->Count("SCREEN_PLAYER_ARRIVAL"), 1);
    scene.ScreenshotsInPlace("player_arrival", 400, [arrival] {
        arrival->UpdateUi();
        arrival->UpdateTeamUi();
    });

    scene.Click("BackButton");
    scene.Advance(600);
    EXPECT_EQ(scene.Top(), below);
}

TEST_F(PlayerArrivalTest, WithoutLoginOrWithAStrangerTheBackendIsNotToldAndAStrangerClosesTheScreen) {
    BaseballTeam& team = career.UserTeam();
    // The cast to a reference throws if the last team is no baseball team, and the check below
    // makes sure it isn't the user's own.
    const auto& otherTeam = dynamic_cast<BaseballTeam&>(*career.season->GetListTeams().back());
    ASSERT_NE(otherTeam.Id, team.Id);
    struct Case {
        const char* label;
        bool loggedIn;
        std::string playerId;
        bool staysOpen;
    };
    // The first row isolates the login and the other two the player id: a valid player without
    // login, then an unknown id and a real player of the wrong team, both logged in.
    const Case cases[] = {
        {"a player of the team, logged out", false, team.listBatters.front()->Id, true},
        {"an id the team lacks, logged in", true, "no-such-player", false},
        {"a player of another team, logged in", true, otherTeam.listBatters.front()->Id, false},
    };
    // One scene serves the three cases, so each must end with the hub on top again.
    HubScene scene(career);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        GameBackendService::SetLoggedIn(c.loggedIn);
        // The analytics keep counting across the cases, so each case compares with the count at
        // its own start.
        const int screenEvents = career.analytics->Count("SCREEN_PLAYER_ARRIVAL");
        Arrive(scene, team.Id, c.playerId);
        // Even a stranger's screen opens first. It closes itself after LEAVE_DELAY_MS, and the
        // extra 600 ms below leave room for the way back.
        ASSERT_TRUE(qobject_cast<PlayerArrivalScreen*>(scene.Top()));
        scene.Advance(PlayerArrivalScreen::LEAVE_DELAY_MS + 600);
        const bool open = qobject_cast<PlayerArrivalScreen*>(scene.Top()) != nullptr;
        EXPECT_EQ(open, c.staysOpen);
        // The list is not cleared between cases, so it being empty here covers the earlier cases
        // as well.
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(career.analytics->Count("SCREEN_PLAYER_ARRIVAL"), screenEvents + 1);
        // A stranger's screen has already left. Going back there as well would be one step too
        // many, so this is done just for the screen that stayed.
        if (open) {
            EXPECT_EQ(scene.Text("TeamName").toStdString(), team.Name);
            scene.stack.screens->GoBack(true, nullptr);
            scene.Advance(600);
        }
    }
}

} // namespace
} // namespace xb
