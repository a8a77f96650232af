// The franchise tournament against the local services, reached from the
// hub's card: an account without a franchise is turned away, the standings
// list the other franchises beside the user's own, games play to the result
// popup until the energy is spent, and once the admin clock ends the
// tournament the last result shows on request.

#include "ui/online/MpTournamentScreen.h"

#include "franchise/AchievementsEngine.h"
#include "model/Strings.h"
#include "ui/framework/GamePopup.h"
#include "ui/online/FranchiseCell.h"
#include "ui/online/MpDashboardScreen.h"
#include "ui/online/MpModeScreensFixture.h"

namespace xb::test {
namespace {

constexpr std::int64_t DAY_MS = 24 * 60 * 60 * 1000;

class MpTournamentScreenTest : public MpModeScreensFixture {
protected:
    MpDashboardScreen* OpenHub() {
        Open("MP/MpDashboard");
        Settle();
        scene.WaitInRealTime([&] {
            auto* hub = Top<MpDashboardScreen>();
            return hub && hub->currentTournament && hub->currentMpProfile;
        });
        scene.Advance(300);
        return Top<MpDashboardScreen>();
    }
    // An account of franchise "Stars" entered in the tournament.
    void EnterTheTournament() {
        MakerPost("tournament/joinFranchise", {{"franchiseId", "2"}});
        SaveLineup(3);
        MakerPost("tournament/join", {});
        // The hub enters a new tournament from player level 2 on.
        AchievementsEngine::GetInstance().AddPlayerXp(500);
    }
    MpTournamentScreen* OpenFromHub() {
        auto* hub = OpenHub();
        if (!hub) return nullptr;
        scene.WaitInRealTime([&] { return hub->currentMpProfile->isRegisteredForTournament; });
        hubTournament = hub->currentTournament;
        Click("TournamentCard");
        scene.Advance(400);
        Settle();
        return Top<MpTournamentScreen>();
    }
    // The tournament the hub held as the card was tapped.
    std::shared_ptr<MpTournament> hubTournament;

    std::vector<QString> ListedNames(const MpTournamentScreen& screen) const {
        std::vector<QString> names;
        for (const FranchiseCell* cell : screen.ListedCells())
            names.push_back(cell->FranchiseName->property("text").toString());
        return names;
    }
};

TEST_F(MpTournamentScreenTest, AnAccountWithoutAFranchiseIsTurnedAway) {
    LogIn();
    auto* hub = OpenHub();
    ASSERT_TRUE(hub);
    Open("MP/MpTournament");
    EXPECT_EQ(Toast(), Tr("mp_franchise_required"));
    scene.Advance(400);
    EXPECT_EQ(Top<MpDashboardScreen>(), hub);
}

TEST_F(MpTournamentScreenTest, TheTournamentIsPlayedToItsEnd) {
    LogIn();
    EnterTheTournament();
    auto* screen = OpenFromHub();
    ASSERT_TRUE(screen) << "the hub's tournament card opens the tournament";
    EXPECT_EQ(Text("EnergyLabel"), "2/2");
    EXPECT_TRUE(Text("SpecialModeLabel").isEmpty()) << "the tournament has no modifier";
    EXPECT_TRUE(Text("ContestEndLabel").startsWith(Tr("tournament_end_label_formatter", {""})));
    ASSERT_TRUE(screen->OwnFranchiseCell);
    EXPECT_EQ(screen->OwnFranchiseCell->FranchiseName->property("text").toString(), "Stars");
    EXPECT_EQ(ListedNames(*screen), (std::vector<QString>{"Fire", "Fox", "Galactic", "Thunder"}));
    EXPECT_FALSE(Shown("HistoryButton")) << "no tournament finished yet";
    scene.ScreenshotsInPlace("mp_tournament");

    // Both games of the day, each with its result popup, then no energy left.
    for (const char* energyAfter : {"1/2", "0/2"}) {
        ASSERT_TRUE(PlayThroughTravel()) << Toast().toStdString();
        Back();
        ASSERT_EQ(Top<MpTournamentScreen>(), screen);
        EXPECT_TRUE(screen->ResultPopup->FadeGroup->isVisible());
        EXPECT_EQ(Text("ResultFranchiseName"), "Stars");
        EXPECT_TRUE(Text("ResultPoints") == "3" || Text("ResultPoints") == "1")
            << Text("ResultPoints").toStdString();
        scene.WaitInRealTime([&] { return Text("EnergyLabel") == energyAfter; });
        EXPECT_EQ(Text("EnergyLabel"), energyAfter);
        if (QString(energyAfter) == "1/2") scene.ScreenshotsInPlace("mp_tournament_result");
        Click("CloseResultButton");
        scene.Advance(400);
    }
    EXPECT_EQ(career.analytics->Count("EVENT_TOURNAMENT_PLAY"), 2);
    LetToastsPass();
    Click("PlayButton");
    EXPECT_EQ(Toast(), Tr("mp_energy_error"));
    const auto standing = screen->currentTournament->GetFranchiseRanking(2);
    ASSERT_TRUE(standing);
    EXPECT_GE(standing->points, 2);
    EXPECT_EQ(
        screen->OwnFranchiseCell->FranchisePoints->property("text").toString(),
        Tr("mp_franchise_ranking_formatter", {Strings::getOrdinalFor(standing->ranking), standing->points}));

    // The admin clock ends the tournament; the hub brings the account back with its place.
    AdvanceMakerClock(8 * DAY_MS);
    scene.WaitInRealTime([&] { return MakerGet("users/me").at("tournamentLastPosition").get<int>() >= 0; });
    const int place = MakerGet("users/me").at("tournamentLastPosition").get<int>();
    Back();
    auto* hub = Top<MpDashboardScreen>();
    ASSERT_TRUE(hub);
    scene.WaitInRealTime([&] { return hub->currentMpProfile->tournamentLastPosition == place; });
    // The new tournament wants a new entry, which the card makes before it opens the screen.
    Click("TournamentCard");
    scene.WaitInRealTime([&] {
        scene.Advance(20);
        return Top<MpTournamentScreen>() != nullptr || Toast() == Tr("tournament_join_error");
    });
    Settle();
    screen = Top<MpTournamentScreen>();
    ASSERT_TRUE(screen) << Toast().toStdString();
    EXPECT_TRUE(Shown("HistoryButton"));
    Click("HistoryButton");
    scene.Advance(400);
    EXPECT_TRUE(screen->EventEndPopup->FadeGroup->isVisible());
    EXPECT_EQ(Text("EventEndTitle"), Tr("tournament_title"));
    EXPECT_EQ(Text("EventEndMessage"), Tr("tournament_notification_text", {Strings::getOrdinalFor(place)}));
    LetToastsPass();
    scene.ScreenshotsInPlace("mp_tournament_end");
    scene.WaitInRealTime([&] { return MakerGet("users/me").at("tournamentHasNotified").get<bool>(); });
    EXPECT_TRUE(screen->currentMpProfile->TournamentHasNotified);
}

TEST_F(MpTournamentScreenTest, TheStandingsReadOnlyTheListedFranchisesAndTheFirstModifier) {
    LogIn();
    EnterTheTournament();
    auto* screen = OpenFromHub();
    ASSERT_TRUE(screen && screen->currentTournament);
    // The server's tournament replaces the cached one first.
    scene.WaitInRealTime([&] { return screen->currentTournament != hubTournament; });
    auto& standings = screen->currentTournament->franchisePoints;
    std::erase_if(standings, [](const MpTournamentFranchiseRanking& standing) { return standing.id == 3; });
    screen->currentTournament->modifiers = "3,5";
    screen->currentTournament->NextResetTime = 0;
    screen->UpdateUi();
    ASSERT_EQ(screen->ListedCells().size(), 4u);
    EXPECT_EQ(screen->ListedCells()[2]->FranchisePoints->property("text").toString(),
              Tr("mp_franchise_no_standing"))
        << "Galactic has no entry";
    EXPECT_TRUE(Text("SpecialModeLabel").startsWith("Special rule: Run and gun"))
        << Text("SpecialModeLabel").toStdString();
    EXPECT_FALSE(Text("ContestEndLabel").contains(" - ")) << "no reset time";

    // Without a tournament the standings hide and stay hidden.
    screen->currentTournament.reset();
    screen->UpdateUi();
    EXPECT_FALSE(Shown("FranchiseContainer"));
    EXPECT_FALSE(Shown("HistoryButton"));
    EXPECT_EQ(Text("EnergyLabel"), "2/2");
}

} // namespace
} // namespace xb::test
