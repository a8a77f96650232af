#include "model/RandomExtension.h"

#include "model/MersenneTwister64.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <thread>
#include <vector>

namespace xb {
namespace {

TEST(RandomExtension, InclusiveBoundsAndEmptyRange) {
    RandomExtension::Seed(7);
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(RandomExtension::NextInt(5, 5), 5);
        EXPECT_EQ(RandomExtension::NextInt(5, 4), 5);
        EXPECT_EQ(RandomExtension::NextInt(0), 0);
    }
    EXPECT_THROW(RandomExtension::NextInt(5, 3), std::out_of_range);
    EXPECT_EQ(RandomExtension::RollDice(0, 6), 0);
}

TEST(RandomExtension, D100CoversOneToHundred) {
    RandomExtension::Seed(11);
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) seen.insert(RandomExtension::RollD100());
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 100);
}

TEST(RandomExtension, GaussianStaysInRange) {
    RandomExtension::Seed(3);
    for (int i = 0; i < 20000; ++i) {
        const int v = RandomExtension::RollGaussianD100();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 100);
    }
}

// Saved games and every sport's fixed-seed results depend on the game's
// generator drawing what the standard one draws, over many refills.
TEST(RandomExtension, TheGeneratorDrawsTheStandardTwistersSequence) {
    for (const std::uint64_t seed : {0ULL, 1ULL, 5489ULL, 2026ULL, 0xFFFFFFFFFFFFFFFFULL}) {
        std::mt19937_64 standard(seed);
        MersenneTwister64 ours(seed);
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(ours(), standard()) << "seed " << seed << ", draw " << i;
        standard.discard(777);
        ours.discard(777);
        EXPECT_EQ(ours(), standard()) << "seed " << seed;
    }
    EXPECT_EQ(MersenneTwister64()(), std::mt19937_64()());
}

// The engine keeps a tempered copy of each block beside its state: skipping,
// reseeding and copying part way through a block must all go on with the
// standard sequence, and engines compare equal exactly when they will draw alike.
TEST(RandomExtension, TheGeneratorSkipsReseedsAndCopiesMidBlockAsTheStandardOne) {
    struct Case {
        unsigned long long before, skip;
    };
    // Block edges of 312 words: none, within one, up to and just past an edge, over many.
    const Case cases[] = {{0, 0},   {0, 1},   {5, 0},   {5, 306}, {5, 307},
                          {5, 308}, {311, 1}, {312, 0}, {0, 312}, {100, 2000}};
    for (const Case& c : cases) {
        std::mt19937_64 standard(2026);
        MersenneTwister64 ours(2026);
        for (unsigned long long i = 0; i < c.before; ++i)
            ASSERT_EQ(ours(), standard());
        standard.discard(c.skip);
        ours.discard(c.skip);
        for (int i = 0; i < 400; ++i)
            ASSERT_EQ(ours(), standard())
                << "after " << c.before << " then a skip of " << c.skip << ", draw " << i;
    }

    MersenneTwister64 drawn(7);
    drawn.discard(100);
    MersenneTwister64 copy = drawn;
    EXPECT_EQ(copy, drawn);
    EXPECT_EQ(copy(), drawn());
    copy();
    EXPECT_NE(copy, drawn);
    drawn();
    EXPECT_EQ(copy, drawn);

    // A reseed mid-block starts over, whatever the old block still held.
    drawn.seed(5);
    const MersenneTwister64 fresh(5);
    EXPECT_EQ(drawn, fresh);
    std::mt19937_64 standard(5);
    for (int i = 0; i < 400; ++i)
        ASSERT_EQ(drawn(), standard()) << "reseeded, draw " << i;
    EXPECT_NE(drawn, fresh);
    MersenneTwister64 assigned(9);
    assigned.discard(50);
    assigned = drawn;
    EXPECT_EQ(assigned(), drawn());
}

// A run of draws taken at once is the run single draws give, whether it lies
// inside a block, ends on its edge or crosses into the next one.
TEST(RandomExtension, TheGeneratorsRunsOfDrawsFollowTheStandardSequence) {
    for (const unsigned long long before : {0ULL, 1ULL, 301ULL, 302ULL, 303ULL, 311ULL, 312ULL, 600ULL}) {
        std::mt19937_64 standard(2026);
        MersenneTwister64 ours(2026);
        ours.discard(before);
        standard.discard(before);
        for (int run = 0; run < 70; ++run) {
            const auto* words = ours.Draws<10>();
            for (int i = 0; i < 10; ++i)
                ASSERT_EQ(words[i], standard()) << "after " << before << ", run " << run << ", word " << i;
            ASSERT_EQ(ours(), standard()) << "after " << before << ", the draw after run " << run;
        }
    }
}

TEST(RandomExtension, SameSeedSameSequence) {
    RandomExtension::Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(RandomExtension::NextInt(0, 1000));
    RandomExtension::Seed(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(RandomExtension::NextInt(0, 1000), first[i]);
}

TEST(RandomExtension, IdShapes) {
    const std::string id = RandomExtension::GenerateId();
    ASSERT_EQ(id.size(), 36u);
    for (std::size_t pos : {8u, 13u, 18u, 23u}) EXPECT_EQ(id[pos], '-');
    for (char c : id) EXPECT_TRUE(c == '-' || std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f'));
    const std::string shortId = RandomExtension::GenerateShortId();
    ASSERT_EQ(shortId.size(), 7u);
    for (char c : shortId) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)) || (c >= 'A' && c <= 'F'));
    EXPECT_NE(RandomExtension::GenerateShortId(), RandomExtension::GenerateShortId());
}

TEST(RandomExtension, ThreadsDrawWithoutSharingState) {
    RandomExtension::Seed(5);
    std::vector<std::thread> threads;
    std::vector<int> sums(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&sums, t] {
            for (int i = 0; i < 10000; ++i) sums[t] += RandomExtension::RollD100() > 100 ? 1 : 0;
        });
    for (auto& thread : threads) thread.join();
    for (int sum : sums) EXPECT_EQ(sum, 0);
}

TEST(RandomExtension, AScratchStreamLeavesTheGamesSequenceWhereItWas) {
    RandomExtension::Seed(42);
    std::vector<int> game;
    for (int i = 0; i < 6; ++i) game.push_back(RandomExtension::NextInt(0, 1000000));

    RandomExtension::Seed(42);
    std::vector<int> drawn;
    std::vector<std::vector<int>> scratch;
    for (int i = 0; i < 3; ++i) {
        drawn.push_back(RandomExtension::NextInt(0, 1000000));
        RandomExtension::ScratchStream outer;
        scratch.push_back({RandomExtension::NextInt(0, 1000000)});
        {
            RandomExtension::ScratchStream nested;
            scratch.back().push_back(RandomExtension::NextInt(0, 1000000));
        }
        scratch.back().push_back(RandomExtension::NextInt(0, 1000000));
    }
    for (int i = 0; i < 3; ++i) drawn.push_back(RandomExtension::NextInt(0, 1000000));

    EXPECT_EQ(drawn, game);
    // Each outermost scope starts the scratch stream afresh; a nested one goes on with it.
    EXPECT_EQ(scratch[1], scratch[0]);
    EXPECT_EQ(scratch[2], scratch[0]);
    EXPECT_NE(scratch[0][0], scratch[0][1]);
}

TEST(RandomExtension, AThreadThatFirstDrawsInAScratchStreamKeepsItsOwnSequence) {
    RandomExtension::Seed(8);
    std::vector<int> plain;
    std::thread([&plain] {
        for (int i = 0; i < 5; ++i) plain.push_back(RandomExtension::NextInt(0, 1000000));
    }).join();
    RandomExtension::Seed(8);
    std::vector<int> afterScratch;
    std::thread([&afterScratch] {
        {
            RandomExtension::ScratchStream scratch;
            RandomExtension::NextInt(0, 1000000);
        }
        for (int i = 0; i < 5; ++i) afterScratch.push_back(RandomExtension::NextInt(0, 1000000));
    }).join();
    EXPECT_EQ(afterScratch, plain);
}

} // namespace
} // namespace xb
