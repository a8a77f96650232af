#pragma once
// The avatar builder's character: a body type, one part in each slot and a
// colour per slot, the packaged parts each slot offers and the randomiser.
// The pictures are named after the slot and the part number
// ("Avatar/hair_2"); the shirt has its own cut for the female body.

#include <array>
#include <string>
#include <vector>

namespace xb {

class AvatarCharacter {
public:
    enum class BodyType { Male = 0, Female = 1 };
    // Drawn from the back: every slot covers the ones before it.
    enum class Slot { Body = 0, Pants, Shirt, Eyes, Mouth, FacialHair, Hair, Hat };
    static constexpr std::size_t SLOT_COUNT = 8;

    // The numbered parts of a slot, from 1; the body has one per body type.
    static int PartCount(Slot slot);
    // Facial hair and hats may be left off (part 0).
    static bool CanBeEmpty(Slot slot);
    // The colours offered for a slot, as "#rrggbb"; the body's are the skin tones.
    static const std::vector<std::string>& Colors(Slot slot);
    static const std::vector<std::string>& SkinColors() { return Colors(Slot::Body); }

    AvatarCharacter();

    BodyType GetBodyType() const { return bodyType; }
    void SetBodyType(BodyType type);
    bool IsFemale() const { return bodyType == BodyType::Female; }

    int Part(Slot slot) const { return parts[Index(slot)]; }
    // A part out of the slot's range is ignored.
    void Equip(Slot slot, int part);
    const std::string& Color(Slot slot) const { return colors[Index(slot)]; }
    void SetColor(Slot slot, const std::string& color) { colors[Index(slot)] = color; }
    // The body and the mouth share the skin.
    void SetSkinColor(const std::string& color);
    // The packaged picture of the slot's part without ".png"; empty for none.
    std::string PicturePath(Slot slot) const;

    // Every part and colour drawn anew; the body type stays, and a female
    // character draws no facial hair.
    void Randomize();
    // One of the skin tones, for the body and the mouth.
    void RandomizeSkinColor();

private:
    static std::size_t Index(Slot slot) { return static_cast<std::size_t>(slot); }

    BodyType bodyType = BodyType::Male;
    std::array<int, SLOT_COUNT> parts{};
    std::array<std::string, SLOT_COUNT> colors;
};

} // namespace xb
