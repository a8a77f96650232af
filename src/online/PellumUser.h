#pragma once
// The user's account on the maker's server, as far as this build reads it.

#include <string>

namespace xb {

struct PellumUser {
    std::string gamerTag;
};

} // namespace xb
