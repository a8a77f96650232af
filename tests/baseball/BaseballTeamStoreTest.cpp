/*
 * Saves a club with one batter and one pitcher through a real DataSaver in a temporary directory
 * and loads it back. The saver is initialised and given a game id before anything is written.
 */
#include <gtest/gtest.h>

#include "sports/baseball/BaseballTeam.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "BaseballFixtures.h"
#include "support/TestEnvironment.h"

namespace xb {
namespace {

// A whole club goes through the real save store: the concrete player classes,
// held as the abstract player, must come back as themselves.
TEST(BaseballTeamStore, ClubRoundTripsThroughTheSaveStore) {
    test::TempDir dir;
    DataSaver saver(dir.Path(), std::make_shared<WorkerPool>(1));
    saver.Init();
    saver.SetCurrentGameId("0f8e6c2a-51b7-4d3e-9a10-6b2c7d8e9f01");

    auto team = std::make_shared<BaseballTeam>("Boston", "Ironclads", "#8B1E3F");
    auto batter = test::MakeBatter("Ezra Quill", "SS");
    batter->seasonHits = 42;
    team->listBatters.push_back(batter);
    auto pitcher = test::MakePitcher("Milo Tran");
    pitcher->IncreaseInningsPlayed();
    team->listPitchers.push_back(pitcher);
    // Save and TryLoad both work on the abstract SportsTeam, so the store has to record the
    // concrete type for the cast below to succeed.
    std::shared_ptr<SportsTeam> asBase = team;

    saver.Save("PREFS_TEAM_FIXTURE", asBase);
    const auto loaded = saver.TryLoad<SportsTeam>("PREFS_TEAM_FIXTURE");
    ASSERT_EQ(loaded.status, LoadStatus::Ok) << loaded.error;
    const auto club = std::dynamic_pointer_cast<BaseballTeam>(loaded.record);
    // A failed cast yields null, and the checks that follow dereference the club.
    ASSERT_NE(club, nullptr);
    EXPECT_EQ(club->Id, team->Id);
    ASSERT_EQ(club->listBatters.size(), 1u);
    EXPECT_EQ(club->listBatters[0]->Name, "Ezra Quill");
    EXPECT_EQ(club->listBatters[0]->seasonHits, 42);
    ASSERT_EQ(club->listPitchers.size(), 1u);
    EXPECT_DOUBLE_EQ(club->listPitchers[0]->SeasonInningsPlayed, pitcher->SeasonInningsPlayed);
}

} // namespace
} // namespace xb
