#include "model/IdFormat.h"

#include <algorithm>

namespace xb::IdFormat {
namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

bool IsGuid(std::string_view id) {
    if (id.size() != 36) return false;
    for (std::size_t i = 0; i < id.size(); ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? id[i] != '-' : !IsHexDigit(id[i])) return false;
    }
    return true;
}

bool IsShortId(std::string_view id) {
    return id.size() == 7 && std::all_of(id.begin(), id.end(), IsHexDigit);
}

} // namespace xb::IdFormat
