#pragma once
// The user's museum as the stadium awards weigh it.

namespace xb {

class IMuseum {
public:
    virtual ~IMuseum() = default;
    virtual int GetMuseumAttractiveness() = 0;
};

} // namespace xb
