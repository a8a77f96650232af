// The field screen on a career of the real game, reached from the roster's
// field button: the optimiser hands shortstop to a better natural shortstop,
// says so when nothing is left to improve, and the sheet of a spot swaps two
// fielders.
#include "sports/baseball/FieldPositions.h"
#include "ui/GameFixtures.h"
#include "ui/HubCareer.h"
#include "ui/framework/TranslationService.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/player/FieldPlayerCell.h"
#include "ui/player/FieldReplaceDialog.h"
#include "ui/player/FieldScreen.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <algorithm>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;

// The constructor leaves a team with nothing to improve, so a test that changes one or two players
// knows that the outcome comes from them. Those changes are made before the hub scene opens the
// field screen.
class FieldScreenTest : public ::testing::Test {
protected:
    // Every fielder at his own preferred spot with a defence of 50; the bench
    // all utility men, so nobody of it is brought in or suggested.
    FieldScreenTest() {
        BaseballTeam& team = career.UserTeam();
        // Spots are handed out first, because the loop below copies each current spot into the
        // preferred one.
        team.OrganizePositions();
        for (const auto& batter : team.BattingLineup()) {
            batter->preferedPosition = batter->currentPosition;
            batter->DefenseRating = 50;
        }
        // The bench is read as the part of listBatters after the lineup's length, which relies on
        // the lineup being the first entries of that list.
        for (std::size_t i = team.BattingLineup().size(); i < team.listBatters.size(); ++i)
            team.listBatters[i]->preferedPosition = "UT";
    }

    // Walks from the hub over the roster to the field, with a wait after each click for the next
    // screen. Returns null when another screen is on top, which is why callers assert the result.
    FieldScreen* Open(HubScene& scene) {
        scene.Settle();
        scene.Click("LineupButton");
        scene.Advance(300);
        scene.Click("FieldButton");
        scene.Advance(300);
        return qobject_cast<FieldScreen*>(scene.Top());
    }

    HubCareer career;
};

TEST_F(FieldScreenTest, TheOptimiserMovesTheBetterNaturalShortstopAndThenHasNothingLeft) {
    BaseballTeam& team = career.UserTeam();
    // Both batters are looked up before the button is pressed, so the pointers keep following the
    // men after their spots change.
    const auto holder = FieldPositions::BatterAt(team, "SS");
    const auto second = FieldPositions::BatterAt(team, "2B");
    second->preferedPosition = "SS";
    // Two men now prefer shortstop. The one at second base defends at 70 against the holder's 50,
    // so exchanging them is the one improvement to find.
    second->DefenseRating = 70;
    HubScene scene(career);
    FieldScreen* screen = Open(scene);
    ASSERT_TRUE(screen);
    // The nine include the designated hitter, who has a cell of his own.
    EXPECT_EQ(screen->ListFieldCells().size(), 9u);
    EXPECT_EQ(scene.Text("DefensePercentage"), QString::number(team.TeamDefenseRating()) + "%");
    scene.ScreenshotsInPlace("field", 400, [&] { screen->UpdateUi(); });

    scene.Click("OptimizeButton");
    // The men trade places directly: the displaced shortstop takes second base, although he still
    // prefers shortstop.
    EXPECT_EQ(second->currentPosition, "SS");
    EXPECT_EQ(holder->currentPosition, "2B");
    // Without this flag the loop would also pass if no cell stood for shortstop.
    bool shown = false;
    for (FieldPlayerCell* cell : screen->ListFieldCells())
        if (cell->Position == "SS") {
            EXPECT_EQ(cell->Player, second);
            EXPECT_EQ(cell->PlayerLabel->property("text").toString().toStdString(),
                      FieldPositions::CellLabel(*second, "SS"));
            shown = true;
        }
    EXPECT_TRUE(shown);
    EXPECT_EQ(career.analytics->Count("EVENT_FIELD_OPTIMIZE"), 1);

    // The second press finds nothing and answers with a toast. It is still counted, so the event
    // follows presses and not improvements.
    scene.Click("OptimizeButton");
    EXPECT_EQ(scene.stack.ShownToast().toStdString(),
              TranslationService::Instance()->GetString("fielding_optimize_none"));
    EXPECT_EQ(second->currentPosition, "SS");
    EXPECT_EQ(career.analytics->Count("EVENT_FIELD_OPTIMIZE"), 2);
}

TEST_F(FieldScreenTest, ABenchCatcherComesInWhenTheNineHasNone) {
    BaseballTeam& team = career.UserTeam();
    // The last batter of the list is taken as a bench player below, which holds only with more
    // than nine batters.
    ASSERT_GT(team.listBatters.size(), 9u);
    const auto catching = FieldPositions::BatterAt(team, "C");
    // With this the nine hold two first basemen by preference and no catcher, while the bench gets
    // its one catcher just below.
    catching->preferedPosition = "1B";
    const auto catcher = team.listBatters.back();
    catcher->preferedPosition = "C";
    HubScene scene(career);
    FieldScreen* screen = Open(scene);
    ASSERT_TRUE(screen);
    // Nothing was pressed on the field screen: opening it is enough to bring the catcher in.
    EXPECT_EQ(FieldPositions::BatterAt(team, "C"), catcher);
    for (FieldPlayerCell* cell : screen->ListFieldCells())
        if (cell->Position == "C") {
            EXPECT_EQ(cell->Player, catcher);
        }
    // The lineup is fetched again, after the change, to see who left it.
    const auto nine = team.BattingLineup();
    EXPECT_EQ(std::find(nine.begin(), nine.end(), catching), nine.end()) << "the second first baseman sits";
}

TEST_F(FieldScreenTest, TheSheetOfASpotSwapsItsBatterWithTheChosenFielder) {
    BaseballTeam& team = career.UserTeam();
    const auto center = FieldPositions::BatterAt(team, "CF");
    const auto left = FieldPositions::BatterAt(team, "LF");
    // The left fielder becomes the only other man who prefers centre field, so he is the one
    // suggestion for that spot.
    left->preferedPosition = "CF";
    HubScene scene(career);
    FieldScreen* screen = Open(scene);
    ASSERT_TRUE(screen);
    scene.Click("FieldCellCF");
    scene.Advance(300);
    EXPECT_EQ(career.analytics->Count("EVENT_FIELD_DETAILS"), 1);
    EXPECT_TRUE(scene.IsShown("SuggestionsHeader"));
    EXPECT_FALSE(scene.IsShown("NoSuggestionLabel"));
    // The brackets hold the preferred spot, not the one he plays: he stands in left field here.
    EXPECT_EQ(scene.Text("FirstPlayerName").toStdString(), left->Name + " (CF)");
    scene.ScreenshotsInPlace("field_replace", 400, [&] { screen->UpdateUi(); });

    // The first fielder of the list replaces the centre fielder.
    const auto others = FieldPositions::Replacements(team, *center);
    // Nine fielders less the centre fielder himself and less the suggested left fielder leave
    // seven; a suggested man is not listed a second time.
    ASSERT_EQ(others.size(), 7u);
    const auto chosen = others[0];
    // The spot is copied as text before the clicks, since the swap overwrites it on the batter.
    const std::string chosenSpot = chosen->currentPosition;
    // A man from the list is first chosen and then confirmed with the button, unlike a suggestion,
    // which needs one click.
    scene.Click("ReplacementOption0");
    scene.Click("ValidateButton");
    EXPECT_EQ(center->currentPosition, chosenSpot);
    EXPECT_EQ(chosen->currentPosition, "CF");

    // A suggestion takes the spot at once: both natural centre fielders are offered now.
    scene.Advance(300);
    scene.Click("FieldCellCF");
    scene.Advance(300);
    EXPECT_EQ(career.analytics->Count("EVENT_FIELD_DETAILS"), 2);
    const auto suggestions = FieldPositions::Suggestions(team, *chosen);
    // The chosen man now holds centre field. The former centre fielder and the left fielder both
    // prefer it and play elsewhere, which makes two.
    ASSERT_EQ(suggestions.size(), 2u);
    const std::string suggestedSpot = suggestions[0]->currentPosition;
    scene.Click("FirstSuggestion");
    EXPECT_EQ(suggestions[0]->currentPosition, "CF");
    EXPECT_EQ(chosen->currentPosition, suggestedSpot);
}

TEST_F(FieldScreenTest, ACellIsBoldOnlyAtItsPreferredSpotAndTheSheetShowsTheRealDefense) {
    BaseballTeam& team = career.UserTeam();
    const auto center = FieldPositions::BatterAt(team, "CF");
    // He stays in centre field but prefers left, so his is the one cell expected without bold.
    center->preferedPosition = "LF";
    center->DefenseRating = 67;
    const auto hitter = FieldPositions::BatterAt(team, "DH");
    hitter->DefenseRating = 47;
    HubScene scene(career);
    FieldScreen* screen = Open(scene);
    ASSERT_TRUE(screen);
    // "font.bold" is a grouped property. QObject::property does not resolve the dotted name, so it
    // is read through QQmlProperty.
    const auto bold = [](QQuickItem* label) { return QQmlProperty::read(label, "font.bold").toBool(); };
    for (FieldPlayerCell* cell : screen->ListFieldCells()) {
        // The designated hitter prefers his own spot, so his cell is bold like the other seven.
        const bool atPreferred = cell->Position != "CF";
        EXPECT_EQ(bold(cell->PlayerLabel), atPreferred) << cell->Position;
        EXPECT_EQ(bold(cell->PositionLabel), atPreferred) << cell->Position;
        const std::string text = cell->PlayerLabel->property("text").toString().toStdString();
        if (cell->Position == "CF") {
            // The label names the preferred spot, left field, in a cell that stands for centre.
            EXPECT_EQ(text, center->Name + " (LF-40%)");
        }
        if (cell->Position == "DH") {
            EXPECT_EQ(text, hitter->Name + " (DH-40%)");
        }
    }

    // The designated hitter by preference defends at most 5 in the sheet, and
    // nobody else prefers his spot: all eight others are in the list.
    scene.Click("FieldCellDH");
    scene.Advance(300);
    // The same man reads 40% in his cell and 0% in the sheet, so the two figures must not be taken
    // from one another.
    EXPECT_EQ(scene.Text("CurrentPlayerDefense"), "0%");
    EXPECT_TRUE(scene.IsShown("NoSuggestionLabel"));
    EXPECT_FALSE(scene.IsShown("SuggestionsHeader"));
    // Nobody is suggested, so nobody is taken out of the list: nine less the hitter himself leave
    // eight.
    EXPECT_EQ(scene.Find("ReplacementSpinner")->property("options").toStringList().size(), 8);
}

TEST(FieldScreenAchievementsTest, ADefenseOfEightyUnlocksOneAndAPerfectOneBoth) {
    // 79 and 80 stand on either side of the first limit. A rating of 100 passes both, and the ids
    // are compared in the order they were unlocked.
    const struct {
        int rating;
        std::vector<int> unlocked;
    } cases[] = {{79, {}}, {80, {24}}, {100, {24, 50}}};
    for (const auto& c : cases) {
        // A new world for each case starts with no achievements, so an unlock from one rating
        // cannot count for the next.
        test::GameWorld world;
        for (const char* spot : BaseballBatter::POSITIONS_LIST) {
            auto batter = std::make_shared<BaseballBatter>();
            // Everyone plays where he prefers with the same rating, so the team's figure equals
            // that rating, as the label check below expects.
            batter->preferedPosition = batter->currentPosition = spot;
            batter->DefenseRating = c.rating;
            world.coachTeam->listBatters.push_back(batter);
        }
        test::StackScene stack(ScreenRoutes::App());
        // Loading the screen is what unlocks the achievements; no button is pressed.
        auto* screen = qobject_cast<FieldScreen*>(stack.screens->LoadScreen("Lineup/FieldScreen", nullptr, false));
        ASSERT_TRUE(screen);
        EXPECT_EQ(world.session->unlockedAchievements, c.unlocked) << c.rating;
        EXPECT_EQ(screen->DefensePercentage->property("text").toString(), QString::number(c.rating) + "%");
    }
}

TEST(FieldScreenShortLineupTest, ShowsNoDefenceAndASpotWithoutABatterOpensNothing) {
    test::GameWorld world;
    for (const char* spot : {"1B", "2B", "3B"}) {
        auto batter = std::make_shared<BaseballBatter>();
        batter->preferedPosition = batter->currentPosition = spot;
        batter->DefenseRating = 90;
        world.coachTeam->listBatters.push_back(batter);
    }
    test::StackScene stack(ScreenRoutes::App());
    auto* screen = qobject_cast<FieldScreen*>(stack.screens->LoadScreen("Lineup/FieldScreen", nullptr, false));
    ASSERT_TRUE(screen);
    // Three men at 90 do not average to 90%: a lineup with empty spots shows no defence at all.
    EXPECT_EQ(screen->DefensePercentage->property("text").toString(), "0%");
    // Cells without a batter carry a null Player. Their handler is called directly and must return
    // before it counts an event or opens the sheet.
    for (FieldPlayerCell* cell : screen->ListFieldCells())
        if (!cell->Player) screen->OnFieldCellClick(cell);
    EXPECT_EQ(world.analytics->Count("EVENT_FIELD_DETAILS"), 0);
    EXPECT_FALSE(screen->ReplaceDialog()->FadeGroup->isVisible());
}

} // namespace
} // namespace xb
