// The corner menu's fades, with and without its unfolding, closing with or
// without its layer; and who may take a basketball player's place.
#include "sports/basketball/BasketballTeam.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/player/GameCornerMenu.h"
#include "ui/player/LineupSwapCard.h"
#include "support/StubSportsPlayer.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::Scene;
using test::TestClock;

// A player with just what the swap card needs; the franchise update does nothing, since the tests
// set name and position by hand.
class CourtPlayer : public test::StubSportsPlayer<BasketballPlayer> {
public:
    void UpdateFromFranchisePlayer(int, int, int, int, int) override {}
};

// The queries answer null or empty even when ListPlayers is filled, so the rows the swap card
// shows in these tests can come only from ListPlayers.
class CourtTeam : public BasketballTeam {
public:
    std::string teamCompleteName() const override { return getTeamCompleteName(false); }
    double currentPayroll() const override { return 0; }
    double nextYearPayroll() const override { return 0; }
    TeamNeeds listTeamNeeds() const override { return {}; }
    std::string getTeamCompleteName(bool) const override { return City + " " + Name; }
    std::shared_ptr<SportsPlayer> getPlayerById(const std::string&) const override { return nullptr; }
    std::shared_ptr<SportsPlayer> getPlayerByName(const std::string&) const override { return nullptr; }
    std::shared_ptr<SportsPlayer> GetBestPlayer() const override { return nullptr; }
    std::vector<std::shared_ptr<SportsPlayer>> GetListAllPlayers() const override { return {}; }
    void RemoveGivenPlayers(const std::vector<std::shared_ptr<SportsPlayer>>&) override {}
    void RemovePlayerById(const std::string&) override {}
    void AddNewPlayer(const std::shared_ptr<SportsPlayer>&, bool) override {}
    void ApplyMoraleBonus(int) override {}
    void ApplyEnergyBonus(int) override {}
};

// Two holders with one menu each, the second without a display animation. MenuIn takes the first
// child of a holder, so the CornerMenu must stay the first item in each.
constexpr const char* MENUS = R"(
Item {
    width: 412; height: 915
    Rectangle { anchors.fill: parent; color: Theme.background }
    Item {
        objectName: "Unfolding"
        anchors.fill: parent
        CornerMenu {
            CornerMenuEntry { text: "Training" }
            CornerMenuEntry { text: "Change position" }
            CornerMenuEntry { text: "Rename" }
            CornerMenuEntry { text: "Add to trade block" }
        }
    }
    Item {
        objectName: "Plain"
        anchors.fill: parent
        CornerMenu { displayAnimation: null; CornerMenuEntry { text: "Watch list" } }
    }
}
)";

GameCornerMenu* MenuIn(Scene& scene, const char* holder) {
    QQuickItem* root = scene.Item(holder)->childItems().front();
    return new GameCornerMenu(root, root);
}

// Runs the four pairings of menu and layer, each in a new scene so that no fade is left over from
// the last. The fade in is read at the start, after 100 and after 350 on the test clock.
TEST(CornerMenuTest, TheMenuFadesInAndOutKeepingItsLayerWhenAsked) {
    struct Case {
        const char* holder;
        bool hideScrim;
    };
    for (const Case c : {Case{"Unfolding", true}, Case{"Unfolding", false}, Case{"Plain", true}, Case{"Plain", false}}) {
        SCOPED_TRACE(std::string(c.holder) + (c.hideScrim ? ", layer hidden" : ", layer kept"));
        Scene scene(MENUS);
        GameCornerMenu* menu = MenuIn(scene, c.holder);
        // Compared as std::string, because == on two const char pointers would compare addresses.
        const bool unfolds = std::string(c.holder) == "Unfolding";
        ASSERT_TRUE(menu->CanvasGroup && menu->ScrimGroup);
        EXPECT_EQ(menu->DisplayAnimation != nullptr, unfolds);
        EXPECT_FALSE(menu->CanvasGroup->isVisible());

        menu->Show();
        // The menu is visible at once but with opacity 0: it has to be shown before the fade can
        // be seen, and the first step comes with the clock.
        EXPECT_TRUE(menu->CanvasGroup->isVisible());
        EXPECT_TRUE(menu->ScrimGroup->isVisible());
        EXPECT_EQ(menu->CanvasGroup->opacity(), 0);
        TestClock::Instance().Advance(100);
        EXPECT_GT(menu->CanvasGroup->opacity(), 0);
        EXPECT_LT(menu->CanvasGroup->opacity(), 1);
        // Only the unfolding menu starts smaller than its full size; for the plain one the scale
        // is not below 1, so the comparison is false and matches unfolds.
        EXPECT_EQ(menu->CanvasGroup->scale() < 1, unfolds);
        TestClock::Instance().Advance(250);
        EXPECT_EQ(menu->CanvasGroup->opacity(), 1);
        EXPECT_EQ(menu->ScrimGroup->opacity(), 1);
        EXPECT_EQ(menu->CanvasGroup->scale(), 1);
        if (unfolds && c.hideScrim) {
            scene.Screenshot("corner_menu_light.png");
            UiEnvironment::Instance().SetDarkModeEnabled(true);
            TestClock::Instance().Advance(50);
            scene.Screenshot("corner_menu_dark.png");
            // Dark mode is shared by the process and would carry over into the next case if it
            // were left on.
            UiEnvironment::Instance().SetDarkModeEnabled(false);
        }

        menu->Hide(c.hideScrim);
        TestClock::Instance().Advance(350);
        EXPECT_FALSE(menu->CanvasGroup->isVisible());
        // With false the menu goes and the layer stays visible at opacity 1; with true both go.
        EXPECT_EQ(menu->ScrimGroup->isVisible(), !c.hideScrim);
        EXPECT_EQ(menu->ScrimGroup->opacity(), c.hideScrim ? 0 : 1);
    }
}

// The click lands on the layer and not on the menu, and has the same end as Hide(true).
TEST(CornerMenuTest, ATapBesideTheMenuClosesItWithItsLayer) {
    Scene scene(MENUS);
    GameCornerMenu* menu = MenuIn(scene, "Plain");
    menu->Show();
    TestClock::Instance().Advance(300);
    Scene::Click(menu->ScrimGroup);
    TestClock::Instance().Advance(350);
    EXPECT_FALSE(menu->CanvasGroup->isVisible());
    EXPECT_FALSE(menu->ScrimGroup->isVisible());
}

TEST(LineupSwapCardTest, CandidatesAreTheNeighboursOfAStarterOrAnyoneForABenchPlayer) {
    // Positions of a ten-man roster, the five starters first.
    const std::vector<int> positions = {0, 1, 2, 3, 4, 2, 1, 3, 0, 4};
    struct Case {
        std::size_t player;
        std::vector<std::size_t> candidates;
    };
    // A starter is told by his index, below 5, not by his position: index 7 plays position 3 and
    // still counts as bench. For index 2 the other 2 is at 5, then come the 1s and 3s at 1, 3, 6
    // and 7. The player himself is left out, so index 7 is missing from his own list and present
    // for an index outside the roster.
    const Case cases[] = {
        {2, {5, 1, 3, 6, 7}},              // slot 2: positions 2 first, then 1 and 3 in roster order
        {0, {8, 1, 6}},                    // the point guard's slot
        {4, {9, 3, 7}},                    // the center's slot
        {7, {0, 8, 1, 6, 2, 5, 3, 4, 9}},  // the bench: everyone, point guards first
        {positions.size(), {0, 8, 1, 6, 2, 5, 3, 7, 4, 9}},  // a player not on the roster
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.player);
        EXPECT_EQ(LineupSwapCard::CandidateIndices(positions, c.player), c.candidates);
    }
}

TEST(LineupSwapCardTest, ThePanelSlidesUpWithARowPerCandidateAndASwapClosesIt) {
    CourtTeam team;
    team.Color = "#C2410C";
    // The positions are those of the candidate test, so the player at index 2 again has five
    // candidates: 5, 1, 3, 6 and 7.
    for (const int position : {0, 1, 2, 3, 4, 2, 1, 3, 0, 4}) {
        auto player = std::make_shared<CourtPlayer>();
        player->Name = "Player " + std::to_string(team.ListPlayers.size());
        player->Position = position;
        team.ListPlayers.push_back(player);
    }
    team.ListPlayers[2]->Name = "Tobin Marsh";
    Scene scene(R"(
Item {
    width: 412; height: 915
    Rectangle { anchors.fill: parent; color: Theme.background }
    LineupSwapCard { objectName: "Swap" }
}
)");
    auto* card = new LineupSwapCard(scene.Item("Swap"), scene.Root());
    ASSERT_TRUE(card->SwapPlayerLayout && card->SwapScrollContent && card->RowTemplate);

    // The second Show comes without a close in between, so the panel has to start its slide from
    // below again and replace its rows: 10 children would mean that the first five were kept.
    for (int opening = 0; opening < 2; ++opening) {
        card->Show(team.ListPlayers[2], team);
        TestClock::Instance().Advance(100);
        EXPECT_GT(card->SwapPlayerLayout->property("slideOffset").toDouble(), 0);
        TestClock::Instance().Advance(250);
        EXPECT_EQ(card->SwapPlayerLayout->property("slideOffset").toDouble(), 0);
        EXPECT_EQ(card->SwapPlayerLayout->opacity(), 1);
        EXPECT_EQ(card->player, team.ListPlayers[2]);
        EXPECT_EQ(card->SwapPlayerTitle->property("text").toString(), QStringLiteral("Tobin Marsh"));
        EXPECT_EQ(card->SwapPlayerTitle->property("color").value<QColor>(), ColorUtils::ParseColor(team.Color));
        EXPECT_EQ(card->SwapScrollContent->childItems().size(), 5) << "the rows of an earlier opening are gone";
    }
    scene.Screenshot("lineup_swap_light.png");
    UiEnvironment::Instance().SetDarkModeEnabled(true);
    card->Show(team.ListPlayers[2], team);
    TestClock::Instance().Advance(350);
    scene.Screenshot("lineup_swap_dark.png");
    UiEnvironment::Instance().SetDarkModeEnabled(false);

    // Calls the handler directly with one of the candidates, the other player at position 2; panel
    // and layer must both be gone once the clock has run on by 350.
    card->OnSwap(team.ListPlayers[5]);
    TestClock::Instance().Advance(350);
    EXPECT_FALSE(card->SwapPlayerLayout->isVisible());
    EXPECT_FALSE(card->SwapScrim->isVisible());
}

} // namespace
} // namespace xb
