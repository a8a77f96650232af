#pragma once
// A non-player character as the portrait views see it.

#include <string>

namespace xb {

class INpc {
public:
    virtual ~INpc() = default;
    // Empty, a packaged portrait name, or a picture address.
    virtual std::string GetAvatar() const = 0;
    virtual std::string GetId() const = 0;
};

} // namespace xb
