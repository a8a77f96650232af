// The recorded season: a seeded new league plays a whole season headless and
// its summary must equal the one kept in GoldenSeason.txt. A change that is
// not meant to move any result of the game is checked against it.

#include "baseball/HeadlessSeasonFixture.h"
#include "support/GoldenFile.h"

#include <gtest/gtest.h>

namespace xb::test {
namespace {

using GoldenSeasonTest = HeadlessSeasonTest;

TEST_F(GoldenSeasonTest, ASeededLeaguePlaysTheRecordedSeason) {
    NewLeague();
    PlaySeason();
    ASSERT_TRUE(season->IsSeasonComplete());
    ExpectMatchesGoldenFile(Summary(), "baseball/GoldenSeason.txt");
}

} // namespace
} // namespace xb::test
