#pragma once
// A mod's roster document as its sport read it. The new career carries it to
// the sport's generator, which reads it back as the sport's own class.

namespace xb {

class CustomRoster {
public:
    virtual ~CustomRoster() = default;
};

} // namespace xb
