/*
 * Checks the packaged name lists for size and spelling, then the names drawn from them. One test
 * loads the real lists and draws a league's worth of full names. The other builds tiny lists by
 * hand, so that each draw has a single possible answer. Both seed the shared random source before
 * drawing.
 */
#include "sports/baseball/PlayerNames.h"

#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "model/SportsPlayer.h"
#include "support/TestEnvironment.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace xb {
namespace {

// The ASSERT lines leave only this helper, so a bad name ends the check of its own list while the
// caller goes on to the next one.
void ExpectCleanList(const std::vector<std::string>& names, std::size_t minimum, const char* list) {
    EXPECT_GE(names.size(), minimum) << list;
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
        << list << " repeats a name";
    for (const auto& name : names) {
        ASSERT_GE(name.size(), 2u) << list;
        // The cast matters because isupper is undefined for a negative char.
        ASSERT_TRUE(std::isupper(static_cast<unsigned char>(name.front()))) << name;
        ASSERT_TRUE(std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalpha(c); }))
            << name;
    }
}

TEST(PlayerNames, PackagedListsAreLargeAndClean) {
    Resources::SetRoot(test::AssetsDir());
    const PlayerNames names = PlayerNames::LoadPackaged();
    ExpectCleanList(names.ListLastNames, 3000, "surnames");
    ExpectCleanList(names.ListFirstNamesMale, 250, "men's first names");
    ExpectCleanList(names.ListFirstNamesFemale, 250, "women's first names");

    // A league's worth of players and a few draft classes: full names rarely repeat.
    RandomExtension::Seed(51);
    std::set<std::string> fullNames;
    constexpr int PLAYERS = 1200;
    for (int i = 0; i < PLAYERS; ++i)
        fullNames.insert(names.DrawFirstName(SportsPlayer::GENDER_MALE) + " " + names.DrawLastName());
    // At least 1197 of the 1200 full names must differ, which leaves room for three chance
    // repeats.
    EXPECT_GE(fullNames.size(), PLAYERS - 3u);
}

TEST(PlayerNames, FirstNamesFollowTheGender) {
    RandomExtension::Seed(52);
    const PlayerNames names({"Ashcombe"}, {"Arlo"}, {"Maeve"});
    EXPECT_EQ(names.DrawFirstName(SportsPlayer::GENDER_MALE), "Arlo");
    EXPECT_EQ(names.DrawFirstName(SportsPlayer::GENDER_FEMALE), "Maeve");
    EXPECT_EQ(names.DrawLastName(), "Ashcombe");
    // Default-built names hold nothing to draw from, and a draw then gives an empty string.
    const PlayerNames empty;
    EXPECT_EQ(empty.DrawLastName(), "");
    EXPECT_EQ(empty.DrawFirstName(SportsPlayer::GENDER_FEMALE), "");
}

} // namespace
} // namespace xb
