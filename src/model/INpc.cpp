/*
 * Resolves tag names through a fixed table, so text can ask whether a character holds a tag.
 * HasTag by name parses first, then hands the result to the HasTag of the implementing class.
 */
#include "model/INpc.h"

#include "model/StringExtensions.h"

#include <algorithm>
#include <array>
#include <utility>

namespace xb {
namespace {

using Tag = Npc::NpcTag;

// A tag missing from this table cannot be found by name.
constexpr std::array<std::pair<std::string_view, Tag>, 14> TAG_NAMES = {{
    {"None", Tag::None},
    {"Cook", Tag::Cook},
    {"Painter", Tag::Painter},
    {"Musician", Tag::Musician},
    {"Writer", Tag::Writer},
    {"HasHadCoachToDinner", Tag::HasHadCoachToDinner},
    {"CoachHasRefusedDinner", Tag::CoachHasRefusedDinner},
    {"LearningToCook", Tag::LearningToCook},
    {"FailedCook", Tag::FailedCook},
    {"FailedToPaint", Tag::FailedToPaint},
    {"LearningToPaint", Tag::LearningToPaint},
    {"LearningToAct", Tag::LearningToAct},
    {"FailedActor", Tag::FailedActor},
    {"Actor", Tag::Actor},
}};

} // namespace

std::optional<Npc::NpcTag> INpc::ParseTag(std::string_view tagName) {
    for (const auto& [name, tag] : TAG_NAMES)
        if (StringExtensions::EqualsIgnoringCase(name, tagName)) return tag;
    return std::nullopt;
}

bool INpc::HasTag(std::string_view tagName) const {
    const auto tag = ParseTag(tagName);
    // "None" parses successfully, so it is ruled out here; testing `tag` first keeps an empty
    // optional from being read.
    return tag && *tag != Npc::NpcTag::None && HasTag(*tag);
}

} // namespace xb
