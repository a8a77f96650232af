// The franchise pages against the local services: from the hub a user without
// a franchise flips through the five and joins the one presented; the hub's
// franchise label then opens its page, whose leave button is gated by the
// contest points and leaves on the server. A page reads only the contest
// entries that exist and closes itself without a franchise to show.

#include "online/MakerServer.h"
#include "online/MpRoadTrip.h"
#include "online/PellumService.h"
#include "ui/PlayerCardSteps.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/online/MpDashboardScreen.h"
#include "ui/online/MpFranchiseScreen.h"
#include "ui/online/MpJoinFranchiseScreen.h"
#include "ui/online/OnlineScreensFixture.h"

namespace xb::test {
namespace {

// The helpers look objects up by name in the scene and answer in plain values, so a check reads as
// one line. A test logs in, opens a page through the navigation and waits for the screen expected
// on top before it reads that page.
class MpFranchiseScreensTest : public OnlineScreensFixture {
protected:
    // The toast on show, waited out so that the next one shows.
    QString TakenToast() { return QString::fromStdString(TakeToast(scene)); }
    // An object that is not found reads as hidden, so a false result covers both an absent item
    // and one that is there but invisible.
    bool IsShown(const char* name) const {
        QObject* item = Find(name);
        return item && item->property("visible").toBool();
    }
    // Reads the FadeGroup inside the dialog rather than the dialog itself. A missing dialog or
    // group counts as not shown.
    bool IsLeaveDialogShown() const {
        QObject* dialog = Find("LeaveDialog");
        QObject* group =
            dialog ? ObjectTreeUtils::FindDeepChild(dialog, QStringLiteral("FadeGroup")) : nullptr;
        return group && group->property("visible").toBool();
    }
    // The result is null when another screen is on top, so callers check it before they use the
    // page.
    MpFranchiseScreen* OpenPage(std::shared_ptr<INavigationArgs> args) {
        Open("MP/MpFranchise", std::move(args));
        return Top<MpFranchiseScreen>();
    }
};

TEST_F(MpFranchiseScreensTest, AUserJoinsTheFranchisePresentedAndLeavesItFromItsPage) {
    LogIn();
    Open("MP/MpDashboard");
    Settle();
    ASSERT_TRUE(IsShown("FranchiseCard"));
    Click("FranchiseCard");
    scene.Advance(400);
    auto* join = Top<MpJoinFranchiseScreen>();
    ASSERT_TRUE(join);
    EXPECT_EQ(Text("PageTitle"), Tr("mp_franchise"));
    // The page starts without a franchise presented. The first click on ValidateButton begins the
    // presentation, and the same button then joins.
    EXPECT_FALSE(IsShown("NextButton"));
    scene.ScreenshotsInPlace("mp_join_franchise_start");

    Click("ValidateButton");
    scene.Advance(600);
    // A reference into the join screen, to be used no longer than that screen is open.
    const auto& shuffled = join->listRandomizedFranchises;
    ASSERT_EQ(shuffled.size(), 5u);
    EXPECT_EQ(join->currentFranchiseIndex, 0);
    EXPECT_EQ(Text("PageTitle").toStdString(), shuffled[0].Name);
    EXPECT_EQ(Text("PageText").toStdString(), shuffled[0].Description);
    EXPECT_EQ(Text("ValidateButtonText"), Tr("mp_franchise_join_team", {shuffled[0].Name}));
    EXPECT_TRUE(IsShown("NextButton") && IsShown("PreviousButton"));
    // Both ends wrap round.
    Click("PreviousButton");
    EXPECT_EQ(join->currentFranchiseIndex, 4);
    // The first step wraps from the last index to the first: 4, 0, 1, 2.
    for (int step = 0; step < 3; ++step)
        Click("NextButton");
    scene.Advance(600);
    EXPECT_EQ(join->currentFranchiseIndex, 2);
    // Copied rather than referenced, because the list belongs to the join screen, while the choice
    // is compared until after the hub has come back.
    const MpFranchise chosen = shuffled[2];
    EXPECT_EQ(Text("PageTitle").toStdString(), chosen.Name);
    scene.ScreenshotsInPlace("mp_join_franchise");

    Click("ValidateButton");
    // Joining takes a request, so the scene runs until the hub is on top instead of for a fixed
    // time.
    scene.RunUntil([&] { return Top<MpDashboardScreen>() != nullptr; });
    EXPECT_EQ(TakenToast(), Tr("mp_tournament_join_franchise_success"));
    // The list is shuffled, so position 2 says nothing about the id. The account must hold the id
    // of the franchise presented.
    EXPECT_EQ(PellumService::GetUserAccount()->franchiseId, chosen.Id)
        << "the one presented, wherever it is listed";
    // The account is read from the server too, so a join kept only on the client would fail here.
    // A missing field reads as -1, which is no franchise.
    EXPECT_EQ(MakerGet("users/me").value("franchiseId", -1), chosen.Id);
    Settle();

    // The hub's franchise label opens the user's own page, with its way out.
    Click("FranchiseLabel");
    scene.Advance(400);
    auto* page = Top<MpFranchiseScreen>();
    ASSERT_TRUE(page);
    EXPECT_EQ(Text("FranchiseName").toStdString(), chosen.Name);
    EXPECT_EQ(Text("Motto").toStdString(), chosen.Description);
    EXPECT_TRUE(IsShown("MenuButton"));
    EXPECT_FALSE(IsShown("DiscordButton")) << "no community chat is set";
    EXPECT_FALSE(Text("CityOwned").isEmpty());
    scene.ScreenshotsInPlace("mp_franchise");

    // The limit is inclusive: 26 points refuse and 25 still let the user leave. The refused case
    // comes first, as the accepted one leaves the dialog open for the click on ValidateLeaveButton
    // below.
    const struct {
        int points;
        bool confirms;
    } gates[] = {{26, false}, {25, true}};
    for (const auto& gate : gates) {
        // Set on the profile the page holds, without a request, so the gate is seen to follow the
        // page's own figures.
        page->currentMpProfile->tournamentPoints = gate.points;
        Click("MenuButton");
        scene.Advance(300);
        EXPECT_EQ(IsLeaveDialogShown(), gate.confirms) << gate.points;
        if (!gate.confirms) {
            EXPECT_EQ(TakenToast(), Tr("mp_franchise_leave_too_much_points"));
        }
    }
    scene.ScreenshotsInPlace("mp_franchise_leave");
    Click("ValidateLeaveButton");
    scene.RunUntil([&] { return Top<MpDashboardScreen>() != nullptr; });
    EXPECT_EQ(PellumService::GetUserAccount()->franchiseId, -1);
    // The default is 0 here, so a field missing from the reply cannot pass for the -1 expected.
    EXPECT_EQ(MakerGet("users/me").value("franchiseId", 0), -1);
}

TEST_F(MpFranchiseScreensTest, APageReadsOnlyTheContestEntriesThatExist) {
    LogIn();
    auto tournament = std::make_shared<MpTournament>();
    // The contest has a single entry, for franchise 0. Franchise 4 has none, so its page must
    // count 0 wins instead of taking another's 7.
    MpTournamentFranchiseRanking fire;
    fire.id = 0;
    fire.wins = 7;
    tournament->franchisePoints = {fire};
    PellumService::SaveTournamentInfo(tournament);

    const struct {
        int franchiseId;
        int wins;
    } cases[] = {{0, 7}, {4, 0}};
    for (const auto& entry : cases) {
        auto* page = OpenPage(std::make_shared<MpFranchiseArgs>(entry.franchiseId));
        ASSERT_TRUE(page);
        EXPECT_EQ(page->GetFranchiseContestWins(), entry.wins);
        EXPECT_EQ(Text("ContestWins"), Tr("mp_tournament_franchise_contest_wins", {entry.wins}));
        EXPECT_FALSE(IsShown("MenuButton")) << "not the user's franchise";
        // Closes the page before the next case, so that the next one is opened anew from the same
        // screen.
        scene.stack.screens->GoBack(true, nullptr);
        scene.Advance(300);
    }

    // Without a contest the wins are hidden; a set chat link shows its button, an unsafe one does not.
    PellumService::SaveTournamentInfo(nullptr);
    const struct {
        const char* link;
        bool shown;
    } links[] = {{"https://chat.example.org/invite", true}, {"javascript:alert(1)", false}};
    for (const auto& link : links) {
        // Set before the page opens, as the button is checked straight after the opening.
        MakerServer::SetCommunityChatUrl(link.link);
        ASSERT_TRUE(OpenPage(std::make_shared<MpFranchiseArgs>(3)));
        EXPECT_FALSE(IsShown("ContestWins"));
        EXPECT_EQ(IsShown("DiscordButton"), link.shown) << link.link;
        scene.stack.screens->GoBack(true, nullptr);
        scene.Advance(300);
    }
    // The link is static state that outlives this test, and the join test expects no community
    // chat to be set.
    MakerServer::SetCommunityChatUrl("");
}

TEST_F(MpFranchiseScreensTest, APageWithoutAFranchiseToShowClosesItself) {
    LogIn();
    // Two ways to have nothing to show: no arguments at all, and an id that belongs to no
    // franchise.
    const std::shared_ptr<INavigationArgs> records[] = {nullptr, std::make_shared<MpFranchiseArgs>(9)};
    for (const auto& record : records) {
        Open("MP/MpFranchise", record);
        // Gives the page time to open and go back by itself before the top screen is read.
        scene.Advance(300);
        EXPECT_FALSE(Top<MpFranchiseScreen>());
    }
}

} // namespace
} // namespace xb::test
