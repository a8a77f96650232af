#pragma once
// A friend the franchise player makes during his career.

#include <string>

namespace xb {

struct MyPlayerFriend {
    std::string Name;
    // Empty, "default/" + a packaged portrait name, or a picture address.
    std::string Avatar;
};

} // namespace xb
