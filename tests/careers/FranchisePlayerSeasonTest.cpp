// A franchise-player career played headless through the controller's days
// and season change, with the shipped catalogue: games pay their points, the
// first badges and the sponsor's first tier come with the season, its end
// raises the sponsor level and asks for a contract, the second tier then
// pays, and each save slot keeps its own career.

#include "careers/MyPlayerEngine.h"
#include "careers/MyPlayerMetadata.h"
#include "model/PlayerProfile.h"
#include "state/DataContainer.h"
#include "support/LongCareer.h"
#include "support/TestEnvironment.h"
#include "support/ListedSave.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

constexpr int DAYS_AT_LEVEL_ONE = 25;
constexpr int DAYS_AT_LEVEL_TWO = 15;

TEST(FranchisePlayerSeasonTest, ACareerSeasonPaysOpensTiersAsksForAContractAndStaysInItsSlot) {
    test::LongCareer career(test::AssetsDir(), "franchise-player-season", 6401);
    auto& hub = DataContainer::Instance();
    auto& engine = MyPlayerEngine::GetInstance();
    BaseballSeason& season = *career.season;
    season.SeasonConfig->IsMyFranchisePlayerMode = true;
    season.AreInjuriesEnabled = false;
    const auto team = season.GetBaseballTeamById(hub.getPlayerTeamId());
    ASSERT_TRUE(team);
    const auto me = team->listBatters.front();
    me->IsMyFranchisePlayer = true;
    // Signed for the seasons the test plays: an expiring contract would send him to free agency.
    ASSERT_TRUE(me->CurrentContract);
    me->CurrentContract->remainingDuration = 3;
    engine.CreateFranchisePlayer(*me, false, false);
    engine.LevelUpToAllStat(season, 75);
    auto record = engine.GetPlayer();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->FranchisePoints, 250);

    const MyPlayerSponsor& sponsor = engine.Metadata().ListSponsors.front();
    EXPECT_FALSE(engine.CheckIfConditionIsUnlocked(*record, *me, sponsor.UnlockCondition,
                                                   sponsor.UnlockConditionValue, nullptr));
    career.PlayDay();
    ASSERT_GT(me->SeasonGames, 0);
    EXPECT_GT(record->FranchisePoints, 250) << "the game paid its points";
    EXPECT_TRUE(engine.CheckIfConditionIsUnlocked(*record, *me, sponsor.UnlockCondition,
                                                  sponsor.UnlockConditionValue, nullptr))
        << "the first game opens the first sponsor";
    engine.SignWithSponsor(sponsor);

    for (int day = 0; day < DAYS_AT_LEVEL_ONE; ++day)
        career.PlayDay();
    EXPECT_GT(record->SponsorReward0Count, 0);
    EXPECT_EQ(record->SponsorReward1Count, 0) << "the second tier waits for the second season";
    EXPECT_TRUE(record->IsBadgeUnlocked("BDG0101"));
    EXPECT_TRUE(record->IsBadgeUnlocked("BDG0102"));

    career.PlaySeason();
    EXPECT_EQ(record->SponsorLevel, 2);
    EXPECT_TRUE(record->HasToNegotiateContract);
    EXPECT_TRUE(record->IsBadgeUnlocked("BDG0103")) << "the first category is complete";

    const int pointsBefore = record->FranchisePoints;
    for (int day = 0; day < DAYS_AT_LEVEL_TWO; ++day)
        career.PlayDay();
    EXPECT_GT(record->SponsorReward1Count, 0) << "the second tier pays from the second season";
    EXPECT_NE(record->FranchisePoints, pointsBefore);

    const auto firstSlot = hub.GetLastGameSaveId();
    ASSERT_TRUE(firstSlot);
    const int pointsInFirstSlot = record->FranchisePoints;
    test::AddListedSave(hub);
    hub.RestartGame();
    EXPECT_FALSE(engine.GetPlayer()) << "a new slot has no career";
    auto other = std::make_shared<MyFranchisePlayer>("someone-else");
    other->FranchisePoints = 42;
    engine.ImportGameSave(other);

    hub.SetGameSaveId(*firstSlot);
    hub.RestartGame();
    const auto reloaded = engine.GetPlayer();
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->PlayerId, me->Id);
    EXPECT_EQ(reloaded->FranchisePoints, pointsInFirstSlot);
}

} // namespace
} // namespace xb
