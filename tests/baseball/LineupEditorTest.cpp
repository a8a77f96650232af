/*
 * Runs the lineup editor's moves and swaps on a small hand-made team and compares the whole order
 * afterwards as one string of names. Batters are addressed by their index in the team's list,
 * whose first nine are the lineup, while pitchers are addressed by their row in a list that shows
 * starters before relievers. The rule checked throughout is that the nine in the lineup man nine
 * different spots after an edit, and that the pitching staff keeps its split of roles. A refused
 * edit has to leave the team untouched.
 */
#include "BaseballFixtures.h"
#include "sports/baseball/LineupEditor.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xb {
namespace {

using test::MakeBatter;
using test::MakePitcher;

// Twelve batters B1..B12 at the nine spots in order, the bench at "1B"; the
// rotation S1..S3 with the bullpen R1, R2 between its members.
class LineupEditorTest : public ::testing::Test {
protected:
    // The bench shares "1B" with the first batter. An edit that brought a bench batter in without
    // handing him the vacated spot would therefore leave that spot unmanned, which the tests can
    // see.
    LineupEditorTest() {
        for (int i = 0; i < 12; ++i) {
            auto batter = MakeBatter("B" + std::to_string(i + 1));
            batter->currentPosition = i < 9 ? BaseballBatter::POSITIONS_LIST[static_cast<std::size_t>(i)] : "1B";
            team.listBatters.push_back(batter);
        }
        for (const auto& [name, isStarter] :
             std::vector<std::pair<std::string, bool>>{{"S1", true}, {"R1", false}, {"S2", true}, {"R2", false},
                                                       {"S3", true}})
            team.listPitchers.push_back(MakePitcher(name, isStarter));
    }

    std::string Order() const {
        std::string order;
        for (const auto& batter : team.listBatters)
            order += batter->Name + " ";
        return order;
    }
    // Covers only the batting lineup, in batting order, whereas Order() runs through the bench as
    // well.
    std::string Spots() const {
        std::string spots;
        for (const auto& batter : team.BattingLineup())
            spots += batter->currentPosition + " ";
        return spots;
    }
    template <class T> static std::string Names(const std::vector<std::shared_ptr<T>>& players) {
        std::string names;
        for (const auto& player : players)
            names += player->Name + " ";
        return names;
    }

    BaseballTeam team;
};

TEST_F(LineupEditorTest, MovesABatterBeforeOrAfterTheTargetAndKeepsTheSpotsOfTheNine) {
    // Moving up the order puts the batter before the target: B6 goes from index 5 to index 1,
    // ahead of B2.
    ASSERT_TRUE(LineupEditor::MoveBatter(team, 5, 1).IsApplied);
    EXPECT_EQ(Order(), "B1 B6 B2 B3 B4 B5 B7 B8 B9 B10 B11 B12 ");
    EXPECT_EQ(team.listBatters[1]->currentPosition, "LF") << "a move within the nine keeps his spot";

    // Moving down puts him after the target: B1 leaves index 0 and lands behind B3. In both
    // directions he ends at the target's index.
    ASSERT_TRUE(LineupEditor::MoveBatter(team, 0, 3).IsApplied);
    EXPECT_EQ(Order(), "B6 B2 B3 B1 B4 B5 B7 B8 B9 B10 B11 B12 ");
    EXPECT_EQ(Spots(), "LF 2B 3B 1B RF CF SS C DH ");

    // The bench's B11 comes up to bat second: B9 leaves the nine and B11 takes his spot.
    ASSERT_TRUE(LineupEditor::MoveBatter(team, 10, 1).IsApplied);
    EXPECT_EQ(Order(), "B6 B11 B2 B3 B1 B4 B5 B7 B8 B9 B10 B12 ");
    // B9 was the designated hitter, and being pushed to index 9 he hands over exactly that spot.
    EXPECT_EQ(team.listBatters[1]->currentPosition, "DH");
    // The trailing space keeps "C" from being found inside "CF". Nine batters and nine different
    // spots found mean that no spot is doubled.
    for (const char* spot : BaseballBatter::POSITIONS_LIST)
        EXPECT_NE(Spots().find(std::string(spot) + " "), std::string::npos) << spot << " is manned";
}

TEST_F(LineupEditorTest, SwapsABenchBatterInAtTheSpotOfTheOneHeReplaces) {
    // Both players are held by their own pointers, because the list slots hold someone else after
    // the swap.
    const auto third = team.listBatters[2];
    const auto bench = team.listBatters[11];
    ASSERT_TRUE(LineupEditor::SwapBatters(team, third, bench).IsApplied);
    EXPECT_EQ(team.listBatters[2], bench);
    EXPECT_EQ(team.listBatters[11], third);
    EXPECT_EQ(Spots(), "1B 2B 3B RF CF LF SS C DH ") << "the field stays as it was";

    // Two of the nine exchange batting places, each keeping his spot.
    ASSERT_TRUE(LineupEditor::SwapBatters(team, team.listBatters[0], team.listBatters[8]).IsApplied);
    // Only the batting places change, so the first and last entries trade: B9 now leads off as DH
    // and B1 bats ninth at 1B.
    EXPECT_EQ(Spots(), "DH 2B 3B RF CF LF SS C 1B ");
}

TEST_F(LineupEditorTest, RefusesWhatWouldNameAMissingPlayerOrChangeAPitchersRole) {
    const std::string order = Order();
    const auto stranger = MakeBatter("Stranger");
    struct Case {
        LineupEditor::Result result;
        const char* key;
    };
    // The edits run while this array is filled, before the first check. Pitcher rows 0 to 2 are
    // starters and 3 to 4 relievers, so 0 to 3 and 4 to 1 cross the groups, and row 5 does not
    // exist.
    const Case cases[] = {
        {LineupEditor::MoveBatter(team, 12, 0), LineupEditor::REFUSED_MISSING_PLAYER},
        {LineupEditor::MoveBatter(team, -1, 0), LineupEditor::REFUSED_MISSING_PLAYER},
        {LineupEditor::SwapBatters(team, team.listBatters[0], stranger), LineupEditor::REFUSED_MISSING_PLAYER},
        {LineupEditor::SwapBatters(team, team.listBatters[0], team.listBatters[0]),
         LineupEditor::REFUSED_MISSING_PLAYER},
        {LineupEditor::SwapBatters(team, nullptr, team.listBatters[0]), LineupEditor::REFUSED_MISSING_PLAYER},
        {LineupEditor::MovePitcher(team, 0, 3), LineupEditor::REFUSED_ROLE_CHANGE},
        {LineupEditor::MovePitcher(team, 4, 1), LineupEditor::REFUSED_ROLE_CHANGE},
        {LineupEditor::MovePitcher(team, 0, 5), LineupEditor::REFUSED_MISSING_PLAYER},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.result.IsApplied);
        EXPECT_EQ(c.result.RefusalKey, c.key);
    }
    EXPECT_EQ(Order(), order);
    // The stored list keeps its mixed order too; only the rows shown are grouped.
    EXPECT_EQ(Names(team.listPitchers), "S1 R1 S2 R2 S3 ");
}

TEST_F(LineupEditorTest, APitcherMovesWithinHisGroupOnly) {
    EXPECT_EQ(Names(LineupEditor::PitcherRows(team)), "S1 S2 S3 R1 R2 ");
    // Row 2 is S3, although index 2 of the stored list is S2. Using the row as a list index would
    // move the wrong pitcher.
    ASSERT_TRUE(LineupEditor::MovePitcher(team, 2, 0).IsApplied);
    EXPECT_EQ(Names(team.ListStarters()), "S3 S1 S2 ");
    EXPECT_EQ(Names(team.ListRelievers()), "R1 R2 ") << "the bullpen keeps its order";
    ASSERT_TRUE(LineupEditor::MovePitcher(team, 3, 4).IsApplied);
    EXPECT_EQ(Names(team.ListRelievers()), "R2 R1 ");
    EXPECT_EQ(Names(team.ListStarters()), "S3 S1 S2 ");
}

TEST_F(LineupEditorTest, AnyOrderOfEditsKeepsNineDistinctSpotsAndTheStaff) {
    // A fixed walk over drags and swaps, bench and lineup mixed.
    for (int step = 0; step < 60; ++step) {
        // The two indices never meet: 7 * step and 5 * step + 3 differ by an odd number, which is
        // no multiple of 12. No swap here is thus refused for naming one batter twice.
        const int a = (step * 7) % 12;
        const int b = (step * 5 + 3) % 12;
        if (step % 3 == 0)
            LineupEditor::SwapBatters(team, team.listBatters[static_cast<std::size_t>(a)],
                                      team.listBatters[static_cast<std::size_t>(b)]);
        else
            LineupEditor::MoveBatter(team, a, b);
        // The result is ignored because some moves are refused: step 1 asks for row 1 to 3, across
        // the groups, while step 2 asks for 2 to 1, which is allowed.
        LineupEditor::MovePitcher(team, step % 5, (step * 3) % 5);
        ASSERT_EQ(team.listBatters.size(), 12u);
        ASSERT_EQ(LineupEditor::MissingMinimum(team), "");
        for (const char* spot : BaseballBatter::POSITIONS_LIST)
            ASSERT_NE(Spots().find(std::string(spot) + " "), std::string::npos) << "step " << step;
        ASSERT_EQ(team.ListStarters().size(), 3u);
        ASSERT_EQ(team.ListRelievers().size(), 2u);
    }
}

TEST_F(LineupEditorTest, SwapCandidatesAreEveryOtherBatterAndTheMinimumsNameWhatIsMissing) {
    // B4 himself is left out; the bench and the rest of the lineup are both offered.
    EXPECT_EQ(Names(LineupEditor::SwapCandidates(team, *team.listBatters[3])),
              "B1 B2 B3 B5 B6 B7 B8 B9 B10 B11 B12 ");
    BaseballTeam shortTeam;
    // Eight batters are one short of a lineup, while the staff is still complete, so only one
    // minimum is missing.
    shortTeam.listBatters.assign(team.listBatters.begin(), team.listBatters.begin() + 8);
    shortTeam.listPitchers = team.listPitchers;
    EXPECT_EQ(LineupEditor::MissingMinimum(shortTeam), LineupEditor::REFUSED_SHORT_LINEUP);
    shortTeam.listBatters = team.listBatters;
    // The full lineup is back, so the missing starter is what gets reported. The pitcher objects
    // are shared with `team`, whose pitchers change role as well.
    for (const auto& pitcher : shortTeam.listPitchers)
        pitcher->IsSetAsReliever = true;
    EXPECT_EQ(LineupEditor::MissingMinimum(shortTeam), LineupEditor::REFUSED_NO_STARTER);
}

} // namespace
} // namespace xb
