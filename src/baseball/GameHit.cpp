/*
 * Keeps a player id in the entry's own bytes when it fits, otherwise in a shared heap string,
 * clearing the form not used.
 */
#include "baseball/GameHit.h"

#include <cstring>

namespace xb {

void GameHit::SetHitterId(std::string_view id) {
    if (id.size() <= INLINE_ID_CAPACITY) {
        if (!id.empty()) std::memcpy(inlineId_, id.data(), id.size());
        inlineSize_ = static_cast<std::uint8_t>(id.size());
        longId_.reset();
    } else {
        inlineSize_ = 0;
        longId_ = std::make_shared<const std::string>(id);
    }
}

} // namespace xb
