#include "model/INpc.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace xb {
namespace {

using Tag = Npc::NpcTag;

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

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::optional<Npc::NpcTag> INpc::ParseTag(std::string_view tagName) {
    for (const auto& [name, tag] : TAG_NAMES)
        if (EqualsIgnoringCase(name, tagName)) return tag;
    return std::nullopt;
}

bool INpc::HasTag(std::string_view tagName) const {
    const auto tag = ParseTag(tagName);
    return tag && *tag != Npc::NpcTag::None && HasTag(*tag);
}

} // namespace xb
