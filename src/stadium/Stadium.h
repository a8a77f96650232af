#pragma once
// A team's ballpark as the controller reads it. The stadium engine owns every
// stadium and its economy.

namespace xb {

class Stadium {
public:
    // 0 to 4; each extension adds one.
    int Size = 0;
};

} // namespace xb
