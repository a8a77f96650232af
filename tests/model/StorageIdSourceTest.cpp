/*
 * Checks that storage ids are independent of the game's seeded generator and become repeatable
 * only while a FixedSequence object exists.
 */
#include "model/StorageIdSource.h"

#include "model/IdFormat.h"
#include "model/RandomExtension.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace xb {
namespace {

std::vector<std::string> FirstStorageIds(std::size_t count) {
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < count; ++i) ids.push_back(StorageIdSource::NextGuid());
    return ids;
}

TEST(StorageIdSource, TheGamesSeedDoesNotRepeatIt) {
    RandomExtension::Seed(3);
    const auto first = FirstStorageIds(2);
    RandomExtension::Seed(3);
    const auto second = FirstStorageIds(2);
    // Both lists were drawn after the same seed, so equal lists would mean that the ids depend on
    // it.
    EXPECT_NE(first, second);
    for (const auto& id : first) EXPECT_TRUE(IdFormat::IsGuid(id)) << id;
}

TEST(StorageIdSource, AFixedSequenceRepeatsOnlyWhileItLives) {
    std::vector<std::string> fixed;
    {
        // The inner scope ends this sequence before the next one starts from the same number.
        const StorageIdSource::FixedSequence sequence(11);
        fixed = FirstStorageIds(3);
    }
    {
        const StorageIdSource::FixedSequence sequence(11);
        EXPECT_EQ(FirstStorageIds(3), fixed);
    }
    EXPECT_NE(FirstStorageIds(1).front(), fixed.front());
}

} // namespace
} // namespace xb
