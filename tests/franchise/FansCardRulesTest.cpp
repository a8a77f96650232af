/*
 * Checks the fans card's arithmetic against a table of popularity values.
 */
#include "franchise/FansCardRules.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

TEST(FansCardRules, TheMarkerTheLevelsAndTheBonusFollowThePopularity) {
    // The marker moves 3 per point, 66 giving 198, and stops at 600, while the bonus goes on to 30
    // at 500. Level 1 is lit by 66 and level 3 by 199; level 0 is never dimmed.
    const struct {
        int popularity, markerX, bonus;
        bool level1Dimmed, level3Dimmed;
    } cases[] = {
        {0, 0, 0, true, true},
        {50, 150, 0, true, true},
        {66, 198, 5, false, true},
        {199, 597, 15, false, false},
        {250, 600, 15, false, false},
        {500, 600, 30, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popularity);
        EXPECT_EQ(FansCardRules::MarkerX(c.popularity), c.markerX);
        EXPECT_EQ(FansCardRules::CurrentBonus(c.popularity), c.bonus);
        EXPECT_EQ(FansCardRules::IsLevelDimmed(1, c.popularity), c.level1Dimmed);
        EXPECT_EQ(FansCardRules::IsLevelDimmed(3, c.popularity), c.level3Dimmed);
        EXPECT_FALSE(FansCardRules::IsLevelDimmed(0, c.popularity));
    }
}

} // namespace
} // namespace xb
