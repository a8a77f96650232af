#pragma once
// A saved file's path with its slot's id left out: every new slot draws its id
// afresh, so two runs that store the same career keep it in folders of other
// names. The backup folder keeps its suffix, so it stays apart from the slot's.

#include "model/IdFormat.h"

#include <string>
#include <string_view>

namespace xb::test {

inline std::string WithoutSlotId(std::string path) {
    constexpr std::string_view slotMark = "Save_";
    const auto slot = path.find(slotMark);
    if (slot == std::string::npos) return path;
    const auto id = slot + slotMark.size();
    if (IdFormat::IsGuid(std::string_view(path).substr(id, 36))) path.erase(id, 36);
    return path;
}

} // namespace xb::test
