#pragma once
// Equality of player ids on the hot paths of a game. Generated ids are random
// GUID texts, so their first eight bytes settle nearly every mismatch without
// a call to memcmp.

#include <cstdint>
#include <cstring>
#include <string_view>

namespace xb {

// The first eight bytes of an id, zero-padded.
inline std::uint64_t PlayerIdHead(std::string_view id) {
    std::uint64_t head = 0;
    if (id.size() >= sizeof head) {
        std::memcpy(&head, id.data(), sizeof head);
    } else if (!id.empty()) {
        std::memcpy(&head, id.data(), id.size());
    }
    return head;
}

// The length of a generated id; its comparison has a fixed size and needs no call.
inline constexpr std::size_t GENERATED_ID_LENGTH = 36;

inline bool SamePlayerId(std::string_view a, std::string_view b) {
    if (a.size() != b.size() || PlayerIdHead(a) != PlayerIdHead(b)) return false;
    if (a.size() == GENERATED_ID_LENGTH) return std::memcmp(a.data(), b.data(), GENERATED_ID_LENGTH) == 0;
    return a == b;
}

} // namespace xb
