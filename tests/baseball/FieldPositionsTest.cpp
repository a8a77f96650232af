/*
 * Checks who stands where on the field: automatic optimising, swaps by hand, suggested substitutes
 * and the labels shown for them. Each test starts from the fixture's ten batters, changes a few
 * preferences or ratings, calls FieldPositions on the team and reads the spots back. The order of
 * the batter list matters throughout, because the first nine places are the men on the field and
 * those from index 9 on are the bench. A swap between two fielders exchanges their spots, while a
 * swap with the bench exchanges their places in the list as well.
 */
#include "BaseballFixtures.h"
#include "sports/baseball/FieldPositions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xb {
namespace {

using test::MakeBatter;

// Nine batters at the nine spots, each preferring his own spot and rated 50,
// then one on the bench.
class FieldPositionsTest : public ::testing::Test {
protected:
    FieldPositionsTest() {
        // The batters are added in the order of POSITIONS_LIST, so a list index stands for a spot:
        // the tests find the shortstop at 6 and the catcher at 7, and the bench begins at 9.
        for (const char* spot : BaseballBatter::POSITIONS_LIST) {
            auto batter = MakeBatter(std::string("At") + spot, spot);
            batter->currentPosition = spot;
            batter->DefenseRating = 50;
            team.listBatters.push_back(batter);
        }
        team.listBatters.push_back(MakeBatter("Bench", "SS"));
        // The bench batter carries the same spot as the shortstop on the field, and a far better
        // rating. A lookup or an optimiser that read past the first nine would therefore pick him
        // and fail the tests.
        team.listBatters.back()->currentPosition = "SS";
        team.listBatters.back()->DefenseRating = 99;
    }
    std::shared_ptr<BaseballBatter> At(const std::string& spot) const { return FieldPositions::BatterAt(team, spot); }

    BaseballTeam team;
};

TEST_F(FieldPositionsTest, TheOptimiserGivesAShortstopByPreferenceTheSpotOverAWeakerHolder) {
    // Both men are fetched before the optimiser runs, since At answers by current spot and would
    // return somebody else afterwards.
    const auto holder = At("SS");
    const auto second = At("2B");
    second->preferedPosition = "SS";
    second->DefenseRating = 70;
    // One exchange is counted: 70 beats the holder's 50 at shortstop, and the holder takes the
    // vacated second base although he prefers shortstop too.
    EXPECT_EQ(FieldPositions::OptimizeDefense(team), 1);
    EXPECT_EQ(second->currentPosition, "SS");
    EXPECT_EQ(holder->currentPosition, "2B");
    EXPECT_EQ(At("SS"), second) << "the bench's better shortstop is not on the field";

    // A weaker candidate changes nothing.
    second->DefenseRating = 40;
    // The spots are put back by hand, so the holder with 50 is again at shortstop when the
    // candidate, now at 40, is weighed against him.
    std::swap(second->currentPosition, holder->currentPosition);
    EXPECT_EQ(FieldPositions::OptimizeDefense(team), 0);
    EXPECT_EQ(holder->currentPosition, "SS");
}

TEST_F(FieldPositionsTest, TheOptimiserTakesTheBestCandidateNeverMovesDesignatedHittersAndEnds) {
    const auto holder = At("C");
    At("1B")->preferedPosition = "C";
    At("1B")->DefenseRating = 60;
    At("RF")->preferedPosition = "C";
    At("RF")->DefenseRating = 80;
    const auto rightFielder = At("RF");
    At("DH")->DefenseRating = 95;
    // The right fielder's 80 beats both the first baseman's 60 and the holder's 50. Once he
    // catches, 60 can no longer improve on him, so the count stays at one. The hitter's 95, the
    // highest of the nine, does not move him.
    EXPECT_EQ(FieldPositions::OptimizeDefense(team), 1);
    EXPECT_EQ(rightFielder->currentPosition, "C");
    EXPECT_EQ(holder->currentPosition, "RF");
    EXPECT_EQ(At("DH")->Name, "AtDH");

    // Everyone prefers shortstop, ratings rising down the order: the passes end
    // with the best at shortstop.
    for (std::size_t i = 0; i < 9; ++i) {
        team.listBatters[i]->preferedPosition = "SS";
        team.listBatters[i]->DefenseRating = 10 + static_cast<int>(i) * 10;
    }
    EXPECT_GT(FieldPositions::OptimizeDefense(team), 0);
    EXPECT_EQ(At("SS"), team.listBatters[8]);
    EXPECT_EQ(FieldPositions::OptimizeDefense(team), 0);
}

TEST_F(FieldPositionsTest, SwapsTwoOfTheNineOrBringsABenchBatterIntoTheSpotAndPlace) {
    const auto first = At("1B");
    const auto catcher = At("C");
    EXPECT_TRUE(FieldPositions::SwapPlayersPosition(team, first, catcher));
    EXPECT_EQ(first->currentPosition, "C");
    EXPECT_EQ(catcher->currentPosition, "1B");
    EXPECT_FALSE(FieldPositions::SwapPlayersPosition(team, first, nullptr));
    EXPECT_FALSE(FieldPositions::SwapPlayersPosition(team, first, first));
    EXPECT_FALSE(FieldPositions::SwapPlayersPosition(team, first, MakeBatter("Stranger")));
    // The order of the arguments counts. The man to be replaced comes first and must be on the
    // field, so a bench batter in that place is refused, though the same pair is accepted the
    // other way round.
    EXPECT_FALSE(FieldPositions::SwapPlayersPosition(team, team.listBatters[9], first)) << "the bench fields nobody";
    EXPECT_EQ(first->currentPosition, "C");

    const auto bench = team.listBatters[9];
    const auto shortstop = At("SS");
    // The two also trade places in the list: the newcomer moves from 9 to 6 and the old shortstop
    // from 6 to 9. Without that the newcomer would still be counted as bench.
    EXPECT_TRUE(FieldPositions::SwapPlayersPosition(team, shortstop, bench));
    EXPECT_EQ(team.listBatters[6], bench);
    EXPECT_EQ(team.listBatters[9], shortstop);
    EXPECT_EQ(At("SS"), bench);
}

TEST_F(FieldPositionsTest, TheOptimiserBringsInABenchCatcherForTheSecondFirstBaseman) {
    const auto catching = At("C");
    // The man at catcher now prefers first base, which leaves no one on the field who prefers to
    // catch. The specialist added at index 10 is the one who can fill the spot.
    catching->preferedPosition = "1B";
    auto catcher = MakeBatter("Catcher", "C");
    catcher->currentPosition = "C";
    team.listBatters.push_back(catcher);
    EXPECT_GT(FieldPositions::OptimizeDefense(team), 0);
    EXPECT_EQ(At("C"), catcher);
    EXPECT_EQ(team.listBatters[7], catcher) << "he bats in the benched batter's place";
    EXPECT_EQ(team.listBatters[10], catching);
}

TEST_F(FieldPositionsTest, SuggestsUpToTwoWhoPreferTheSpotAndListsTheRest) {
    At("1B")->preferedPosition = "CF";
    At("LF")->preferedPosition = "CF";
    At("C")->preferedPosition = "CF";
    const auto center = At("CF");
    const auto suggestions = FieldPositions::Suggestions(team, *center);
    ASSERT_EQ(suggestions.size(), 2u);
    EXPECT_EQ(suggestions[0], At("1B"));
    EXPECT_EQ(suggestions[1], At("LF"));
    const auto others = FieldPositions::Replacements(team, *center);
    // Nine on the field, less the center fielder himself and the two already suggested, leaves
    // six. The catcher prefers the spot as well, but comes third and so lands here.
    ASSERT_EQ(others.size(), 6u);
    EXPECT_EQ(others[5], At("DH"));
    EXPECT_EQ(others[4], At("C")) << "a third who prefers the spot is listed";
    EXPECT_EQ(FieldPositions::Suggestions(team, *At("SS")),
              (std::vector<std::shared_ptr<BaseballBatter>>{team.listBatters[9]}))
        << "a bench shortstop is suggested";
    // The one suggestion comes from the bench, so none of the other eight fielders is taken out of
    // the list.
    EXPECT_EQ(FieldPositions::Replacements(team, *At("SS")).size(), 8u);
    team.listBatters[9]->InjuryDays = 2;
    EXPECT_TRUE(FieldPositions::Suggestions(team, *At("SS")).empty()) << "but not when he is injured";
}

TEST_F(FieldPositionsTest, LabelsShowTheDefenceAtTheSpotRoundedDownToTens) {
    // The reference stays valid after the returned pointer is gone, because the team's list keeps
    // the batter alive.
    auto& batter = *At("SS");
    batter.DefenseRating = 67;
    EXPECT_EQ(FieldPositions::CellLabel(batter, "SS"), "AtSS (SS-60%)");
    batter.currentPosition = "2B";
    // The same 67 that shows as 60 at his preferred shortstop shows as 40 at second base: playing
    // away from the preferred spot costs defence before the rounding.
    EXPECT_EQ(FieldPositions::SpotDefense(batter, "2B"), 40);
    auto& hitter = *At("DH");
    hitter.DefenseRating = 47;
    EXPECT_EQ(FieldPositions::SpotDefense(hitter, "DH"), 40);
    EXPECT_EQ(FieldPositions::ReplacementLabel(hitter), "AtDH (DH - Defense 40%)");
}

} // namespace
} // namespace xb
