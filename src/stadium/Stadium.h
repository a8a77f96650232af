#pragma once
// A team's ballpark as the controller reads it. The stadium engine owns every
// stadium and its economy.

#include <string>

namespace xb {

class Stadium {
public:
    static constexpr int MAX_SIZE = 4;

    bool CanBuildExtension() const { return Size < MAX_SIZE; }

    // 0 to 4; each extension adds one.
    int Size = 0;
    // The ballpark's name and its director, as the welcome letter signs them.
    std::string Name;
    std::string DirectorName;
    // The stadium's own money, apart from the club's.
    double Money = 0;
};

} // namespace xb
