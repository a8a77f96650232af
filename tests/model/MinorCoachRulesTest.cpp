// The farm coach's page rules: title chips and the edit.
#include "model/MinorCoachRules.h"

#include "model/MinorCoach.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using namespace MinorCoachRules;

// A title is an index into names. In {3, 0, 3, 3} index 0 occurs once and stays plain, index 3
// occurs three times and becomes "Pennant*3"; index 0 comes first in the result although 3 was met
// first. Index 7 lies beyond the four names.
TEST(MinorCoachRules, RepeatedTitlesShareOneChipWithTheirCount) {
    const std::vector<std::string> names{"Farm champion", "Coach of the year", "Mentor", "Pennant"};
    EXPECT_EQ(TitleTexts({3, 0, 3, 3}, names), (std::vector<std::string>{"Farm champion", "Pennant*3"}));
    EXPECT_TRUE(TitleTexts({}, names).empty());
    EXPECT_EQ(TitleTexts({7, 1}, names), std::vector<std::string>{"Coach of the year"}) << "unknown titles left out";
}

TEST(MinorCoachRules, AnEditTrimsRefusesShortNamesAndGuardsThePicture) {
    MinorCoach coach;
    coach.Name = "Dunmore";
    coach.Bio = "Old bio";
    coach.CustomAvatarUrl = "https://pictures.example/old.png";

    // Trimming leaves the single letter "A". The refusal must come before anything is stored, so
    // the new bio is not taken either.
    EXPECT_EQ(Edit(coach, "  A ", "New", ""), EditResult::NameRefused);
    EXPECT_EQ(coach.Name, "Dunmore");
    EXPECT_EQ(coach.Bio, "Old bio");

    EXPECT_EQ(Edit(coach, " Hollis ", " Knows every bus route. ", "gfx/Avatars/avatar_3"), EditResult::Saved);
    EXPECT_EQ(coach.Name, "Hollis");
    EXPECT_EQ(coach.Bio, "Knows every bus route.");
    EXPECT_EQ(coach.CustomAvatarUrl, "https://pictures.example/old.png") << "a packaged address never replaces it";

    EXPECT_EQ(Edit(coach, "Hollis", "", "not a picture"), EditResult::PictureRefused);
    EXPECT_EQ(coach.CustomAvatarUrl, "https://pictures.example/old.png");
    // An empty address is a request to remove the picture, unlike the unusable one above, which
    // leaves the old picture in place.
    EXPECT_EQ(Edit(coach, "Hollis", "", ""), EditResult::Saved);
    EXPECT_TRUE(coach.CustomAvatarUrl.empty());
}

} // namespace
} // namespace xb
