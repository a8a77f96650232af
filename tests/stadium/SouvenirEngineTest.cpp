/*
 * Exercises the souvenir list of a save slot: adding, dating, trimming and reading back. Souvenirs
 * arrive directly through SouvenirEngine or through the interfaces a gathered game day exposes,
 * and both ways end in the same list. Several tests restart the data container before reading, so
 * they check what was stored and not what was still in memory.
 */
#include "stadium/SouvenirEngine.h"

#include "StadiumFixture.h"
#include "model/PlayerProfile.h"
#include "sports/baseball/BaseballSeason.h"
#include "stadium/SouvenirRecorder.h"
#include "state/GatheredDay.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using Type = Souvenir::SouvenirType;

class Souvenirs : public test::StadiumSlotTest {
protected:
    SouvenirEngine& souvenirs = SouvenirEngine::GetInstance();
};

TEST_F(Souvenirs, AFreshSlotHasNone) {
    EXPECT_TRUE(souvenirs.GetListSouvenirs().empty());
}

// The year is the profile's SeasonsCount, 4 here. The COTY souvenir shows that an empty label and
// name are accepted and kept empty.
TEST_F(Souvenirs, AnHonourIsDatedAndStoredAtOnce) {
    PlayerProfile profile("team-1");
    profile.SeasonsCount = 4;
    souvenirs.AddSouvenir(profile, Type::MVP, "player-7", "Ada Marsh");
    souvenirs.AddSouvenir(profile, Type::COTY, "", "");
    // Drops the loaded state without an explicit save in between, so the entries survive only if
    // AddSouvenir stored them itself.
    DataContainer::Instance().RestartGame();

    const auto& list = souvenirs.GetListSouvenirs();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Type, Type::MVP);
    EXPECT_EQ(list[0].Label, "player-7");
    EXPECT_EQ(list[0].PlayerName, "Ada Marsh");
    EXPECT_EQ(list[0].Year, 4);
    EXPECT_EQ(list[0].Id.size(), 7u);
    EXPECT_EQ(list[1].Type, Type::COTY);
    EXPECT_TRUE(list[1].Label.empty());
    EXPECT_TRUE(list[1].PlayerName.empty());

    // Souvenirs belong to a slot, so another slot must not show these.
    SwitchTo(test::SLOT_B);
    EXPECT_TRUE(souvenirs.GetListSouvenirs().empty());
}

TEST_F(Souvenirs, TheNewestTwoHundredAreKept) {
    PlayerProfile profile("team-1");
    // A reference to the live list: filling it directly puts 200 entries in place without going
    // through AddSouvenir and its limit.
    auto& stored = souvenirs.GetListSouvenirs();
    for (int index = 0; index < 200; ++index)
        stored.emplace_back(Type::HOF, std::to_string(index), 1);
    // The 201st entry, labelled "200", pushes out the oldest, labelled "0". The list then runs
    // from "1" to "200".
    souvenirs.AddSouvenir(profile, Type::HOF, "200", "");
    DataContainer::Instance().RestartGame();

    const auto& list = souvenirs.GetListSouvenirs();
    ASSERT_EQ(list.size(), SouvenirEngine::MAX_SOUVENIRS);
    EXPECT_EQ(list.front().Label, "1");
    EXPECT_EQ(list.back().Label, "200");
}

TEST_F(Souvenirs, WithoutAProfileTheHubsDatesTheSouvenir) {
    auto profile = std::make_shared<PlayerProfile>("team-1");
    profile->SeasonsCount = 6;
    // The overload without a profile takes the season count from the hub's player, so one has to
    // be saved there first.
    DataContainer::Instance().SavePlayer(profile);
    souvenirs.AddSouvenir(Type::CUP, "team-1", "");
    ASSERT_EQ(souvenirs.GetListSouvenirs().size(), 1u);
    EXPECT_EQ(souvenirs.GetListSouvenirs()[0].Year, 6);
}

// The awards and the hall of fame reach the souvenirs through the day the
// controller gathers.
TEST_F(Souvenirs, TheDaysAwardsBecomeSouvenirs) {
    BaseballSeason season;
    auto profile = std::make_shared<PlayerProfile>("team-1");
    profile->SeasonsCount = 3;
    // The day supplies the collectors in its context, and the calls without a profile are still
    // dated with season 3. The context is a reference obtained from the day, so the day must stay
    // alive while it is used.
    const GatheredDay day(season, profile, "team-1", {}, nullptr);
    const GameDayContext& context = day.Context();
    ASSERT_TRUE(context.souvenirCollector);
    ASSERT_TRUE(context.souvenirs);

    context.souvenirCollector->AddSouvenir(ISouvenirCollector::SouvenirType::CUP, "team-1", "");
    context.souvenirCollector->AddSouvenir(*profile, ISouvenirCollector::SouvenirType::COTY, "", "");
    context.souvenirs->AddSouvenir(ISouvenirs::SOUVENIR_HOF, "player-2", "Vale");
    // 42 matches no souvenir type and is ignored, which is why three souvenirs are expected after
    // four calls.
    context.souvenirs->AddSouvenir(42, "player-3", "Oakes");
    DataContainer::Instance().RestartGame();

    const auto& list = souvenirs.GetListSouvenirs();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Type, Type::CUP);
    EXPECT_EQ(list[1].Type, Type::COTY);
    EXPECT_EQ(list[2].Type, Type::HOF);
    EXPECT_EQ(list[2].PlayerName, "Vale");
    for (const auto& souvenir : list)
        EXPECT_EQ(souvenir.Year, 3);
}

} // namespace
} // namespace xb
