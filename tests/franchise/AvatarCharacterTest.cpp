// The avatar builder's character and the jersey pattern cycle: parts stay in
// their slot's range, the female body keeps its own cut and no beard, and
// the pattern chooser wraps at both ends.

#include "franchise/AvatarCharacter.h"
#include "franchise/JerseyPatternCycle.h"
#include "model/RandomExtension.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace xb {
namespace {

using Slot = AvatarCharacter::Slot;

TEST(AvatarCharacterTest, AChoiceOutsideTheSlotsPartsChangesNothing) {
    AvatarCharacter character;
    struct Case {
        Slot slot;
        int part;
        int expected;
    };
    const Case cases[] = {
        {Slot::Hair, 4, 4},  {Slot::Hair, 5, 4},       {Slot::Hair, 0, 4},      // hair is never left off
        {Slot::Hat, 0, 0},   {Slot::Hat, 3, 0},        {Slot::FacialHair, 2, 2}, // hats and beards may be
        {Slot::Body, 2, 1},  {Slot::Eyes, -1, 1},
    };
    for (const Case& c : cases) {
        character.Equip(c.slot, c.part);
        EXPECT_EQ(character.Part(c.slot), c.expected) << static_cast<int>(c.slot) << " part " << c.part;
    }
    EXPECT_EQ(character.PicturePath(Slot::Hat), "");
    EXPECT_EQ(character.PicturePath(Slot::FacialHair), "Avatar/facialhair_2");
}

TEST(AvatarCharacterTest, AFemaleCharacterWearsHerOwnCutAndNeverDrawsABeard) {
    RandomExtension::Seed(7);
    AvatarCharacter character;
    character.Equip(Slot::FacialHair, 1);
    character.SetBodyType(AvatarCharacter::BodyType::Female);
    EXPECT_EQ(character.Part(Slot::FacialHair), 0);
    EXPECT_EQ(character.PicturePath(Slot::Body), "Avatar/body_female");
    for (int draw = 0; draw < 50; ++draw) {
        character.Randomize();
        ASSERT_EQ(character.Part(Slot::FacialHair), 0);
        EXPECT_EQ(character.PicturePath(Slot::Shirt).rfind("Avatar/shirt_female_", 0), 0u);
        // The mouth is drawn in the skin's tone.
        EXPECT_EQ(character.Color(Slot::Mouth), character.Color(Slot::Body));
        const auto& skins = AvatarCharacter::SkinColors();
        EXPECT_NE(std::find(skins.begin(), skins.end(), character.Color(Slot::Body)), skins.end());
    }
}

TEST(JerseyPatternCycleTest, PatternsRunFromNoneToTheLastAndWrapBothWays) {
    struct Case {
        int pattern;
        int next;
        int previous;
    };
    const Case cases[] = {{0, 1, 5}, {1, 2, 0}, {4, 5, 3}, {5, 0, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(JerseyPatternCycle::Next(c.pattern, 5), c.next) << c.pattern;
        EXPECT_EQ(JerseyPatternCycle::Previous(c.pattern, 5), c.previous) << c.pattern;
    }
}

} // namespace
} // namespace xb
