/*
 * Checks that the sender takes over the coach's team id from a metadata update only while the
 * backend service counts as logged in, and that these updates write no log.
 */
#include "model/FakeSports.h"
#include "model/GlobalPlayerProfile.h"
#include "model/PlayerProfile.h"
#include "model/SeasonConfig.h"
#include "online/GameBackendService.h"
#include "state/AnalyticsSender.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

TEST(AnalyticsSender, KeepsTheCoachTeamOnlyWhileLoggedIn) {
    test::TempDir dir;
    AnalyticsSender sender(dir.Path());
    sender.Init();
    const GlobalPlayerProfile device;
    const PlayerProfile player("t1");
    const SeasonConfig config;
    test::FakeTeam first;
    test::FakeTeam second;

    sender.UpdateTeamMetadata(device, player, first, config);
    // The sender is already started here, so the missing login alone keeps the id empty.
    EXPECT_EQ(sender.GetLastSavedTeamId(), "");

    GameBackendService::SetLoggedIn(true);
    sender.UpdateTeamMetadata(device, player, first, config);
    EXPECT_EQ(sender.GetLastSavedTeamId(), first.Id);
    sender.UpdateTeamMetadata(device, player, second, config);
    EXPECT_EQ(sender.GetLastSavedTeamId(), second.Id);
    // The login flag belongs to no object of this test, so it is set back for the tests that
    // follow.
    GameBackendService::SetLoggedIn(false);

    EXPECT_FALSE(std::filesystem::exists(dir.Path() / AnalyticsSender::LOG_FILE));
}

} // namespace
} // namespace xb
