/*
 * Loads the shipped catalogue from the assets and checks each ring separately, so a failure names
 * the ring or picture concerned.
 */
#include "franchise/CollectableRings.h"

#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "support/TestEnvironment.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

namespace xb {
namespace {

TEST(CollectableRingsCatalogue, EveryShippedRingHasAUniqueIdANameAndItsPicture) {
    Resources::SetRoot(test::AssetsDir());
    const auto catalogue = JsonConverter::FromResFile<CollectableRings>(CollectableRings::RESOURCE_PATH);
    ASSERT_GE(catalogue.ListRings.size(), 5U);
    std::set<std::string> ids;
    for (const auto& ring : catalogue.ListRings) {
        // The second value is false when the id is already in the set, which is how a duplicate
        // shows.
        EXPECT_TRUE(ids.insert(ring.Id).second) << ring.Id;
        EXPECT_FALSE(ring.Name.empty()) << ring.Id;
        EXPECT_TRUE(std::filesystem::is_regular_file(test::AssetsDir() / ring.Sprite)) << ring.Sprite;
    }
}

} // namespace
} // namespace xb
