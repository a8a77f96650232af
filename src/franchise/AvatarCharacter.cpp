/*
 * Holds an avatar as one part number and one colour per slot, and turns the parts into picture
 * paths. Part 0 means an empty slot, which Equip allows only for facial hair and hat, and the skin
 * colour is set on body and mouth together.
 */
#include "franchise/AvatarCharacter.h"

#include "model/ListExtensions.h"
#include "model/RandomExtension.h"

namespace xb {
namespace {

using Slot = AvatarCharacter::Slot;

// Both tables are read through Index(slot), so their entries must keep the order of the Slot
// values.
constexpr std::array<int, AvatarCharacter::SLOT_COUNT> PART_COUNTS = {1, 2, 3, 3, 3, 2, 4, 2};
constexpr std::array<const char*, AvatarCharacter::SLOT_COUNT> PICTURE_NAMES = {
    "body", "pants", "shirt", "eyes", "mouth", "facialhair", "hair", "hat"};

const std::vector<std::string> SKIN = {"#FFE0C4", "#F6C9A0", "#E8B084", "#C98E62", "#A86F45", "#7E5032", "#5A3822"};
const std::vector<std::string> EYES = {"#4A3222", "#2F5D8C", "#3D7A4A", "#6B6F78", "#8A5A2B"};
const std::vector<std::string> HAIR = {"#1E1A18", "#4A2E1C", "#8A5A30", "#D9B070", "#B5452A", "#9A9A9A"};
const std::vector<std::string> KIT = {"#0F2347", "#C62F3A", "#1F7A4A", "#F2F2F2", "#2B6CE6", "#F0A020", "#5B3FA8",
                                      "#1B1B1B"};

} // namespace

int AvatarCharacter::PartCount(Slot slot) {
    return PART_COUNTS[Index(slot)];
}

bool AvatarCharacter::CanBeEmpty(Slot slot) {
    return slot == Slot::FacialHair || slot == Slot::Hat;
}

const std::vector<std::string>& AvatarCharacter::Colors(Slot slot) {
    switch (slot) {
    case Slot::Body:
    case Slot::Mouth: return SKIN;
    case Slot::Eyes: return EYES;
    case Slot::Hair:
    case Slot::FacialHair: return HAIR;
    default: return KIT;
    }
}

AvatarCharacter::AvatarCharacter() {
    parts = {1, 1, 1, 1, 1, 0, 1, 1};
    for (std::size_t i = 0; i < SLOT_COUNT; ++i) colors[i] = Colors(static_cast<Slot>(i)).front();
    // Replaces the first skin tone, which the loop gave to body and mouth.
    SetSkinColor(SKIN[1]);
}

void AvatarCharacter::SetBodyType(BodyType type) {
    bodyType = type;
    if (IsFemale()) parts[Index(Slot::FacialHair)] = 0;
}

// A part out of range is ignored and the old one stays: hat takes 0 to 2, shirt 1 to 3.
void AvatarCharacter::Equip(Slot slot, int part) {
    const int lowest = CanBeEmpty(slot) ? 0 : 1;
    if (part < lowest || part > PartCount(slot)) return;
    parts[Index(slot)] = part;
}

void AvatarCharacter::SetSkinColor(const std::string& color) {
    SetColor(Slot::Body, color);
    SetColor(Slot::Mouth, color);
}

std::string AvatarCharacter::PicturePath(Slot slot) const {
    const int part = Part(slot);
    if (part < 1) return {};
    const std::string name = PICTURE_NAMES[Index(slot)];
    // The body has a single part, so its picture is chosen by body type instead of by number.
    if (slot == Slot::Body) return "Avatar/body_" + std::string(IsFemale() ? "female" : "male");
    if (slot == Slot::Shirt && IsFemale()) return "Avatar/shirt_female_" + std::to_string(part);
    return "Avatar/" + name + "_" + std::to_string(part);
}

void AvatarCharacter::Randomize() {
    for (std::size_t i = 0; i < SLOT_COUNT; ++i) {
        const auto slot = static_cast<Slot>(i);
        parts[i] = RandomExtension::NextInt(CanBeEmpty(slot) ? 0 : 1, PartCount(slot));
        colors[i] = ListExtensions::Sample(Colors(slot));
    }
    // These steps must follow the loop, which draws each slot on its own: they clear facial hair
    // it may have given a female body, match the facial hair's colour to the hair and give body
    // and mouth one shared skin tone.
    if (IsFemale()) parts[Index(Slot::FacialHair)] = 0;
    SetColor(Slot::FacialHair, Color(Slot::Hair));
    RandomizeSkinColor();
}

void AvatarCharacter::RandomizeSkinColor() {
    SetSkinColor(ListExtensions::Sample(SKIN));
}

} // namespace xb
