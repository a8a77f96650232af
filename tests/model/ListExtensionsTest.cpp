/*
 * Exercises the list helpers for drawing, shuffling, swapping, finding a maximum by key and
 * testing containment. The random tests seed the shared RandomExtension generator first, so a run
 * can be repeated, and then check ranges, frequencies or contents instead of a particular order.
 * The remaining tests settle what the helpers return when a list is empty or holds nothing that
 * qualifies.
 */
#include "model/ListExtensions.h"

#include "model/Pair.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace xb {
namespace {

struct Item {
    std::string name;
    int value = 0;
};

TEST(ListExtensions, SampleOfEmptyAndSingleLists) {
    RandomExtension::Seed(1);
    // With nothing to draw from, the result is the element type's default value: 0 for int, a null
    // pointer for shared_ptr.
    EXPECT_EQ(ListExtensions::Sample(std::vector<int>{}), 0);
    EXPECT_EQ(ListExtensions::Sample(std::vector<std::shared_ptr<Item>>{}), nullptr);
    EXPECT_EQ(ListExtensions::Sample(std::vector<std::string>{"only"}), "only");
    const std::array<int, 3> array{4, 5, 6};
    for (int i = 0; i < 50; ++i) {
        const int drawn = ListExtensions::Sample(array);
        EXPECT_TRUE(drawn >= 4 && drawn <= 6);
    }
}

TEST(ListExtensions, ShuffleKeepsElementsAndSwapsPairsHalfTheTime) {
    RandomExtension::Seed(9);
    int swapped = 0;
    for (int i = 0; i < 2000; ++i) {
        std::vector<int> pair{1, 2};
        ListExtensions::Shuffle(pair);
        if (pair[0] == 2) ++swapped;
    }
    // Each of the two orders is expected 1000 times in 2000. The standard deviation is about 22,
    // so a margin of 150 tolerates chance but not a shuffle that favours one order.
    EXPECT_NEAR(swapped, 1000, 150);

    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    ListExtensions::Shuffle(list);
    // Sorting a copy accepts whatever order came out and still reveals a lost or doubled element.
    std::vector<int> sorted = list;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ListExtensions, ShuffleOfShortListsDrawsNothing) {
    RandomExtension::Seed(4);
    // This is the first draw after seed 4. Seeding again and shuffling lists of zero and one
    // element must leave the generator at the same point, so the last draw has to repeat this
    // number.
    const int expected = RandomExtension::NextInt(0, 1000000);
    RandomExtension::Seed(4);
    std::vector<int> empty;
    std::vector<int> one{7};
    ListExtensions::Shuffle(empty);
    ListExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    EXPECT_EQ(RandomExtension::NextInt(0, 1000000), expected);
}

TEST(ListExtensions, SwapAndEmptiness) {
    std::vector<std::string> list{"a", "b", "c"};
    ListExtensions::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "b", "a"}));
    // Index 3 equals the size of the list and is therefore the first one out of range.
    EXPECT_THROW(ListExtensions::Swap(list, 0, 3), std::out_of_range);
    EXPECT_THROW(ListExtensions::Swap(list, -1, 0), std::out_of_range);
    EXPECT_TRUE(ListExtensions::IsEmpty(std::vector<int>{}));
    EXPECT_FALSE(ListExtensions::IsEmpty(list));
}

TEST(ListExtensions, MaxByOrDefaultTakesFirstPositiveMaximum) {
    auto make = [](std::string name, int value) {
        return std::make_shared<Item>(Item{std::move(name), value});
    };
    auto byInt = [](const std::shared_ptr<Item>& item) { return item->value; };
    auto byDouble = [](const std::shared_ptr<Item>& item) { return item->value / 10.0; };

    // Two items share the top value 5, and the earlier one, "b", has to win with int keys and with
    // double keys alike.
    const std::vector<std::shared_ptr<Item>> ties{make("a", 3), make("b", 5), make("c", 5)};
    EXPECT_EQ(ListExtensions::MaxByOrDefault(ties, byInt)->name, "b");
    EXPECT_EQ(ListExtensions::MaxByOrDefault(ties, byDouble)->name, "b");

    // A maximum counts only when it is above zero, so keys of 0 and -2 give the same null result
    // as an empty list.
    const std::vector<std::shared_ptr<Item>> none{make("a", 0), make("b", -2)};
    EXPECT_EQ(ListExtensions::MaxByOrDefault(none, byInt), nullptr);
    EXPECT_EQ(ListExtensions::MaxByOrDefault(none, byDouble), nullptr);
    EXPECT_EQ(ListExtensions::MaxByOrDefault(std::vector<std::shared_ptr<Item>>{}, byInt), nullptr);

    // A double value between 0 and 1 still counts in the double form.
    const std::vector<std::shared_ptr<Item>> small{make("a", 1)};
    EXPECT_EQ(ListExtensions::MaxByOrDefault(small, byDouble)->name, "a");

    // Pair is not a pointer, so "nothing found" is a default Pair. Item1 being 0 and not 1 proves
    // that {1, 0} was not picked.
    const std::vector<Pair<int, int>> pairs{{1, 0}, {2, -1}};
    const auto zeroed =
        ListExtensions::MaxByOrDefault(pairs, [](const Pair<int, int>& p) { return p.Item2; });
    EXPECT_EQ(zeroed.Item1, 0);
    EXPECT_EQ(zeroed.Item2, 0);
}

TEST(ListExtensions, ContainsAll) {
    // An empty list of wanted values is contained in whatever list is asked.
    EXPECT_TRUE(ListExtensions::ContainsAll(std::vector<int>{1, 2}, {}));
    EXPECT_TRUE(ListExtensions::ContainsAll(std::vector<int>{1, 2, 3}, {3, 1}));
    EXPECT_FALSE(ListExtensions::ContainsAll(std::vector<int>{1, 2}, {2, 3}));
    EXPECT_FALSE(ListExtensions::ContainsAll(std::vector<int>{}, {1}));
}

} // namespace
} // namespace xb
