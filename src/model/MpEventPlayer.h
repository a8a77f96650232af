#pragma once
// A player of a live event, as the event shop offers him.

#include <cereal/types/string.hpp>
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

    template <class Archive> void serialize(Archive& ar) {
        ar(EventId, Name, Nickname, Age, JerseyNumber, Position, IsSecret);
    }
};

} // namespace xb
