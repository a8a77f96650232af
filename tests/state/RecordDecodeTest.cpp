// Reading a record back never draws from the game's random stream, although
// the objects it is made of draw their ids and traits when they are new: a
// load must not change what the game draws after it.

#include "model/RandomExtension.h"
#include "sports/baseball/BaseballTeam.h"
#include "store/RecordCodec.h"
#include "store/RecordFile.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace xb {
namespace {

TEST(RecordDecode, LeavesTheGamesRandomStreamWhereItWas) {
    RandomExtension::Seed(17);
    auto team = std::make_shared<BaseballTeam>("Harbor City", "Gulls", "#123456");
    for (int i = 0; i < 3; ++i)
        team->listBatters.push_back(std::make_shared<BaseballBatter>());
    team->listPitchers.push_back(std::make_shared<BaseballPitcher>());
    const std::string file = RecordCodec::Encode(team);
    const auto unwrapped = RecordFile::Unwrap(file);
    ASSERT_TRUE(unwrapped.valid) << unwrapped.error;

    RandomExtension::Seed(5);
    const std::string next = RandomExtension::GenerateId();
    RandomExtension::Seed(5);
    const auto loaded = RecordCodec::Decode<BaseballTeam>(unwrapped.payload);
    ASSERT_EQ(loaded.status, LoadStatus::Ok) << loaded.error;
    EXPECT_EQ(RandomExtension::GenerateId(), next);
    EXPECT_EQ(RecordCodec::Encode(loaded.record), file);
}

} // namespace
} // namespace xb
