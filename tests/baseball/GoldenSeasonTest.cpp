// The recorded season: a seeded new league plays a whole season headless and
// its summary must equal the one kept in GoldenSeason.txt. A change that is
// not meant to move any result of the game is checked against it; so is a
// season stored and read back after every day, since loading a record must
// never change what comes after it.

#include "baseball/HeadlessSeasonFixture.h"
#include "sports/baseball/BaseballVornEngine.h"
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

TEST_F(GoldenSeasonTest, ASeasonSavedAndReloadedAfterEveryDayPlaysTheSameSeason) {
    NewLeague();
    PlaySeason([this] {
        BaseballVornEngine::SaveSeasonAndPlayer(season, true);
        saver->WaitForPendingSaves();
        // As if the game were closed and opened again: every record of the slot is read anew.
        DataContainer::Instance().RestartGame();
        store->RestartGame();
        season = store->GetSeason();
        ASSERT_TRUE(season);
    });
    ASSERT_TRUE(season->IsSeasonComplete());
    ExpectMatchesGoldenFile(Summary(), "baseball/GoldenSeason.txt", "saved-every-day");
}

} // namespace
} // namespace xb::test
