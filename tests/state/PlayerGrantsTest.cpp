// The controller's gifts: training points leave their trail, a packaged
// legend joins a team as a fresh copy on the contract of its source, and a
// live event's player joins at a position the game knows.

#include "ControllerFixture.h"
#include "sports/baseball/BaseballVornEngine.h"
#include "sports/baseball/LegendPool.h"
#include "sports/baseball/BaseballRosters.h"
#include "sports/baseball/PackagedPlayers.h"
#include "model/MpEventPlayer.h"
#include "support/RecordingAnalytics.h"
#include "state/VornEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace xb::test {
namespace {

using Flow = std::vector<std::pair<int, std::string>>;

// Puts a recording analytics sender into the hub for the length of each test, so that point flows
// can be read back as pairs of amount and reason.
class PlayerGrantsTest : public ControllerTest {
protected:
    // `recording` is built by its member initializer before this body runs, so the hub gets a live
    // sender and not a null pointer.
    PlayerGrantsTest() { hub.AnalyticsSender = recording; }
    // This body runs before the base class is torn down, so the teardown there no longer finds the
    // recorder in the hub.
    ~PlayerGrantsTest() override { hub.AnalyticsSender.reset(); }

    // Hands out the packaged list by reference, filed under the free agents' name. Tests see the
    // packaged objects themselves and can tell a copy from its source by address.
    const std::vector<std::shared_ptr<BaseballBatter>>& LegendBatters() {
        return PackagedPlayers::Shared()->GetExistingBatters().at(SportsTeam::FREE_AGENTS_NAME);
    }

    std::shared_ptr<RecordingAnalytics> recording = std::make_shared<RecordingAnalytics>();
};

// The sign of the amount picks the list. Only +1 counts as earned; 0 and -50 go to the spent list,
// and -50 is reported there as the positive amount 50.
TEST_F(PlayerGrantsTest, TrainingPointsReportTheirFlow) {
    const int points = UserTeam().TrainingPoints();
    VornEngine::AddTrainingPoints(UserTeam(), 1, "promo");
    VornEngine::AddTrainingPoints(UserTeam(), 0, "chef_show");
    VornEngine::AddTrainingPoints(UserTeam(), -50, "coach_refresh");
    EXPECT_EQ(recording->earned, (Flow{{1, "promo"}}));
    EXPECT_EQ(recording->spent, (Flow{{0, "chef_show"}, {50, "coach_refresh"}}));
    // The total is floored at zero: a team that starts with 80 points ends at 31, and one that
    // starts with 30 ends at 0 and not at -19.
    EXPECT_EQ(UserTeam().TrainingPoints(), std::max(0, points + 1 - 50));
}

TEST_F(PlayerGrantsTest, ALegendJoinsAsAYoungCopyOnTheContractOfItsSource) {
    const auto& packaged = LegendBatters();
    const auto legend = BaseballVornEngine::AddLegendaryPlayerToTeam(UserTeam(), true, false, "CF", "");
    ASSERT_TRUE(legend);
    // The copy keeps the UniqueId of its source but gets a new Id, so UniqueId is the way back to
    // the packaged player.
    const auto source = std::find_if(packaged.begin(), packaged.end(),
                                     [&](const auto& batter) { return batter->UniqueId == legend->UniqueId; });
    ASSERT_NE(source, packaged.end());
    EXPECT_NE(legend.get(), source->get());
    EXPECT_NE(legend->Id, (*source)->Id);
    EXPECT_EQ(legend->GetPositionLetter(), "CF");
    EXPECT_EQ(legend->Age, std::min(LegendPool::MAX_AGE, (*source)->Age));
    // Makes the age check above count: the source has to be older than the cap, so the copy's age
    // is MAX_AGE itself and the packaged player keeps his own.
    EXPECT_GT((*source)->Age, LegendPool::MAX_AGE);
    EXPECT_EQ(legend->CurrentContract->duration, 5);
    EXPECT_EQ(legend->Gender, SportsPlayer::GENDER_MALE);
    EXPECT_TRUE(UserTeam().getPlayerById(legend->Id));
    EXPECT_EQ(Profile().ListLegendaryPlayersCollected, std::vector<std::string>{legend->UniqueId});

    auto& rival = *season->ListTeams.back();
    // With both flags turned round and no position asked, the result is a pitcher whose contract
    // runs 2 and not 5.
    const auto gift = BaseballVornEngine::AddLegendaryPlayerToTeam(rival, false, true, "", "");
    ASSERT_TRUE(gift);
    EXPECT_TRUE(std::dynamic_pointer_cast<BaseballPitcher>(gift));
    EXPECT_EQ(gift->CurrentContract->duration, 2);
    // The gift to the rival does not enter the profile's collection, which still holds just the
    // legend the user's team received.
    EXPECT_EQ(Profile().ListLegendaryPlayersCollected.size(), 1u);
}

// Covers both ways a draw is narrowed: by an asked id, and by the legends the team already holds.
TEST_F(PlayerGrantsTest, AskedLegendWinsAndRepeatsComeOnlyWithManyLegends) {
    const auto& wanted = LegendBatters().back();
    // A position is passed along with the id, but the id decides which legend comes.
    const auto legend = BaseballVornEngine::AddLegendaryPlayerToTeam(UserTeam(), false, false, "C", wanted->UniqueId);
    ASSERT_TRUE(legend);
    EXPECT_EQ(legend->UniqueId, wanted->UniqueId);

    // With every legend but one on the team, the draw can only bring that one
    // while fewer than ten are held; from ten on, any.
    BaseballTeam team("Testville", "Holders", "#000000");
    const auto& all = LegendBatters();
    // Starts at 1 so that entry 0 is the legend left out. With a limit of 10, entries 1 to 9 are
    // copied and the team stays one short of the limit.
    for (std::size_t i = 1; i < LegendPool::BATTERS_BEFORE_REPEATS; ++i)
        team.listBatters.push_back(BaseballRosters::Copy(*all[i]));
    for (int draw = 0; draw < 40; ++draw) {
        const auto drawn = LegendPool::Draw(team, *PackagedPlayers::Shared(), false, "", "");
        // The cast gives null for a pitcher, so only drawn batters are compared with the held
        // ones.
        if (const auto batter = std::dynamic_pointer_cast<BaseballBatter>(drawn)) {
            EXPECT_TRUE(std::none_of(team.listBatters.begin(), team.listBatters.end(),
                                     [&](const auto& held) { return held->UniqueId == batter->UniqueId; }));
        }
    }
    // Entry 1 is now held twice, which brings the list to the limit while entry 0 is still
    // missing. The limit therefore counts batters in the list, not different legends.
    team.listBatters.push_back(BaseballRosters::Copy(*all[1]));
    bool repeated = false;
    // The draw is random, so a single try proves nothing. One repeat within 200 tries is enough,
    // and the loop stops at the first.
    for (int draw = 0; draw < 200 && !repeated; ++draw) {
        const auto drawn = std::dynamic_pointer_cast<BaseballBatter>(
            LegendPool::Draw(team, *PackagedPlayers::Shared(), false, "", ""));
        repeated = drawn && std::any_of(team.listBatters.begin(), team.listBatters.end(),
                                        [&](const auto& held) { return held->UniqueId == drawn->UniqueId; });
    }
    EXPECT_TRUE(repeated);
}

TEST_F(PlayerGrantsTest, AnEmptyPoolGrantsNothing) {
    // These paths lead to no players, so the package is empty. Both a batter and a pitcher are
    // asked for, and each draw must come back null and not throw.
    PackagedPlayers empty("Data/no_such_batters", "Data/no_such_pitchers");
    EXPECT_FALSE(LegendPool::Draw(UserTeam(), empty, false, "SS", ""));
    EXPECT_FALSE(LegendPool::Draw(UserTeam(), empty, true, "", ""));
}

TEST_F(PlayerGrantsTest, AnEventPlayerJoinsAtAKnownPosition) {
    struct Case {
        std::string position;
        bool pitcher;
    };
    // "XX" and the empty string are no positions of the game. Both must still bring a batter,
    // while "P" must bring a starting pitcher.
    for (const Case& c : {Case{"P", true}, Case{"SS", false}, Case{"XX", false}, Case{"", false}}) {
        SCOPED_TRACE(c.position);
        // Of the two numbers, 24 comes back as the age and 88 as the jersey number.
        const MpEventPlayer bought{"spring-fest", "Quillan", "Sparks", 24, 88, c.position};
        const auto player = BaseballVornEngine::AddEventPlayer(season, UserTeam(), bought);
        ASSERT_TRUE(player);
        if (c.pitcher) {
            const auto pitcher = std::dynamic_pointer_cast<BaseballPitcher>(player);
            ASSERT_TRUE(pitcher);
            EXPECT_TRUE(pitcher->IsStarter);
        } else {
            const auto batter = std::dynamic_pointer_cast<BaseballBatter>(player);
            ASSERT_TRUE(batter);
            // The generator makes a few batters of any position designated hitters.
            if (c.position == "SS") {
                EXPECT_THAT(batter->preferedPosition, testing::AnyOf("SS", "DH"));
            }
            // This holds for the unknown positions as well: whatever the fallback picks must be in
            // POSITIONS_LIST.
            EXPECT_NE(std::find(BaseballBatter::POSITIONS_LIST.begin(), BaseballBatter::POSITIONS_LIST.end(),
                                batter->preferedPosition),
                      BaseballBatter::POSITIONS_LIST.end());
        }
        EXPECT_EQ(player->EventId, "spring-fest");
        EXPECT_EQ(player->Age, 24);
        EXPECT_EQ(player->JerseyNumber, 88);
        EXPECT_EQ(player->CurrentContract->duration, 3);
    }
    // Without a season the call returns null, even though the team is a real one.
    EXPECT_FALSE(BaseballVornEngine::AddEventPlayer(nullptr, UserTeam(), {}));
}

} // namespace
} // namespace xb::test
