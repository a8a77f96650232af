/*
 * Checks the pure rules for scouts: how titles are grouped, how far a scout is from the next
 * level, which minimum prospect level a staff may ask for, and what a candidate costs. The rules
 * are called straight on hand-built scouts, with no save slot or engine. Thresholds come from a
 * small tuning made here, so the expected numbers can be worked out by hand.
 */
#include "franchise/ScoutStaffRules.h"

#include "model/DraftScout.h"
#include "model/ScoutingMetadata.h"
#include "sports/baseball/BaseballRatingHelper.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

ScoutingMetadata Tuning() {
    ScoutingMetadata tuning;
    // These lists are read at Level - 1: a scout at level 2 needs 6 prospects and 2 picks, and a
    // draft scout at level 1 needs 10 prospects.
    tuning.ListScoutLevelUpRequiredProspects = {3, 6, 10, 15, 21};
    tuning.ListScoutLevelUpRequiredPicks = {1, 2, 3, 5, 8};
    tuning.ListDraftScoutLevelUpRequiredProspects = {10, 25, 45, 70, 100};
    return tuning;
}

TEST(ScoutStaffRules, TitlesGroupInAscendingOrderAndTitlesWithoutANameAreLeftOut) {
    const std::vector<std::string> names = {"Scout of the year", "All-star eye", "Found an MVP"};
    // A title is an index into the names. The count is appended from two upwards, and the indexes
    // 7 and -1 drop out because they fall outside the three names.
    const struct {
        std::vector<int> titles;
        std::vector<std::string> shown;
    } cases[] = {
        {{0, 0, 2}, {"Scout of the year*2", "Found an MVP"}},
        {{2, 0, 1}, {"Scout of the year", "All-star eye", "Found an MVP"}},
        {{1, 7, 1, 1, -1}, {"All-star eye*3"}},
        {{}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ScoutStaffRules::TitlesToDisplay(c.titles, names), c.shown);
}

TEST(ScoutStaffRules, ProgressCountsAPickThreeTimesAbroadAndStopsAtTheTop) {
    const auto tuning = Tuning();
    Scout scout;
    scout.Level = 2;
    scout.ScoutedPlayers = 3;
    scout.DraftedPlayers = 1;
    auto progress = ScoutStaffRules::InternationalProgress(scout, tuning);
    EXPECT_FALSE(progress.CanLevelUp);
    // Picks weigh three on both sides: (3 + 1 x 3) / (6 + 2 x 3) = 6 / 12.
    EXPECT_DOUBLE_EQ(progress.Fraction, 6.0 / 12.0);
    EXPECT_EQ(progress.ProspectsNeeded, 3);
    EXPECT_EQ(progress.PicksNeeded, 1);

    scout.ScoutedPlayers = 40;
    scout.DraftedPlayers = 9;
    progress = ScoutStaffRules::InternationalProgress(scout, tuning);
    EXPECT_TRUE(progress.CanLevelUp);
    EXPECT_DOUBLE_EQ(progress.Fraction, 1.0) << "the bar never overflows";
    EXPECT_EQ(progress.ProspectsNeeded, 0);

    // The counts stay far above any threshold, so it is the top level alone that refuses the
    // level-up.
    scout.Level = Scout::MAX_LEVEL;
    progress = ScoutStaffRules::InternationalProgress(scout, tuning);
    EXPECT_TRUE(progress.IsAtMaxLevel);
    EXPECT_FALSE(progress.CanLevelUp);

    DraftScout draftScout;
    draftScout.Level = 1;
    draftScout.ScoutedPlayers = 4;
    const auto draft = ScoutStaffRules::DraftProgress(draftScout, tuning);
    EXPECT_DOUBLE_EQ(draft.Fraction, 0.4);
    EXPECT_EQ(draft.ProspectsNeeded, 6);
}

TEST(ScoutStaffRules, StarsNeedOneScoutOfTheMinimumLevel) {
    auto low = std::make_shared<Scout>();
    low->Level = 2;
    auto good = std::make_shared<Scout>();
    good->Level = 3;
    using Level = Scout::MinPlayerLevel;
    EXPECT_FALSE(ScoutStaffRules::IsMinLevelAllowed(Level::HIGH, {low, low}, 3));
    EXPECT_TRUE(ScoutStaffRules::IsMinLevelAllowed(Level::MEDIUM, {low, low}, 3));
    EXPECT_TRUE(ScoutStaffRules::IsMinLevelAllowed(Level::HIGH, {low, good}, 3));
}

TEST(ScoutStaffRules, ACandidateOfSixtiesCostsFourteenHundredForty) {
    DraftScout scout;
    scout.LeaderSkill = scout.PitchingSkill = scout.BattingSkill = 60;
    EXPECT_EQ(scout.GetRecruitingPrice(), 1440);
    // 120 is twice the common skill, and the expected letter is taken from the helper, so a change
    // of its scale does not break this line.
    EXPECT_EQ(ScoutStaffRules::GradeLetter(scout), BaseballRatingHelper::GetRatingLetter(120, true));
}

} // namespace
} // namespace xb
