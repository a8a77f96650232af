// Every sponsor and badge of the shipped franchise-player catalogue has its
// picture packaged.

#include "careers/MyPlayerPictures.h"

#include "careers/MyPlayerMetadata.h"
#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "support/TestEnvironment.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace xb {
namespace {

// A relative path counts as packaged when it names a regular file under the assets directory. An
// empty path is turned down first, because that is how a sponsor without a picture shows itself.
bool IsPackaged(const std::string& path) {
    return !path.empty() && std::filesystem::is_regular_file(test::AssetsDir() / path);
}

TEST(MyPlayerPicturesTest, EveryShippedSponsorAndBadgeHasItsPicture) {
    // The root must be set before the load, which reads RESOURCE_PATH through it.
    Resources::SetRoot(test::AssetsDir());
    const auto catalogue = JsonConverter::FromResFile<MyPlayerMetadata>(MyPlayerMetadata::RESOURCE_PATH);
    for (const auto& sponsor : catalogue.ListSponsors)
        EXPECT_TRUE(IsPackaged(MyPlayerPictures::OfSponsor(sponsor))) << sponsor.Id;
    for (const auto& category : catalogue.BadgesCategories.ListCategories)
        for (const auto& badge : category.ListBadges)
            EXPECT_TRUE(IsPackaged(MyPlayerPictures::OfBadge(badge))) << badge.Id;

    // A default sponsor gives an empty path, not a made-up file name.
    EXPECT_EQ(MyPlayerPictures::OfSponsor(MyPlayerSponsor{}), "");
}

} // namespace
} // namespace xb
