#pragma once
// A player of a live event, as the event shop offers him.

#include <string>

namespace xb {

struct MpEventPlayer {
    std::string EventId;
    std::string Name;
    std::string Nickname;
    int Age = 0;
    int JerseyNumber = 0;
    // "P" for a pitcher, a batter's position otherwise.
    std::string Position;
    // Shown as a mystery until the user gets him.
    bool IsSecret = false;
};

} // namespace xb
