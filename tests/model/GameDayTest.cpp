/*
 * Checks that game days get distinct ids and that a day with its scores comes back from the save
 * archive with its concrete type.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FakeSports.h"
#include "support/CerealRoundTrip.h"

namespace xb {
namespace {

using test::FakeGameDay;
using test::FakeGameScore;

TEST(GameDay, NewDaysNeverShareAnId) {
    const FakeGameDay first;
    const FakeGameDay second;
    EXPECT_EQ(first.id.size(), 36u);
    EXPECT_NE(first.id, second.id);
}

TEST(GameDay, DaySurvivesTheSaveArchiveAsTheBase) {
    auto day = std::make_shared<FakeGameDay>();
    auto score = std::make_shared<FakeGameScore>();
    score->id = "g-1";
    score->homeTeamId = "HAL";
    score->visitorTeamId = "POR";
    score->homeScore = 2;
    score->visitorScore = 5;
    day->listGameScores = {score};

    // The day is saved through a pointer to its base, so the archive has to record the concrete
    // type. If it came back as another type, the cast would give null and the next check would
    // stop the test.
    const std::shared_ptr<GameDay> base = day;
    const auto copy = std::dynamic_pointer_cast<FakeGameDay>(test::RoundTrip(base));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->id, day->id);
    ASSERT_EQ(copy->listGameScores.size(), 1u);
    const auto& scoreCopy = *copy->listGameScores[0];
    EXPECT_EQ(scoreCopy.id, "g-1");
    // The winner is worked out from the restored scores: the visitor's 5 beats the home side's 2.
    EXPECT_EQ(scoreCopy.GetWinnerTeamId(), "POR");
    EXPECT_EQ(scoreCopy.GetLoserTeamId(), "HAL");
    EXPECT_EQ(scoreCopy.GetHomeTeamScore(), 2);
    EXPECT_EQ(scoreCopy.GetVisitorTeamScore(), 5);

    const std::shared_ptr<GameDay> empty = std::make_shared<FakeGameDay>();
    const auto emptyCopy = std::dynamic_pointer_cast<FakeGameDay>(test::RoundTrip(empty));
    ASSERT_NE(emptyCopy, nullptr);
    EXPECT_TRUE(emptyCopy->listGameScores.empty());
    EXPECT_EQ(emptyCopy->id, empty->id);
}

} // namespace
} // namespace xb
