#pragma once
// One remembered honour of the user's team: a cup, a player's award or hall of
// fame entry, or the coach's award, dated with the season it came in.

#include <cereal/types/string.hpp>
#include <cstdint>
#include <string>

namespace xb {

class Souvenir {
public:
    enum class SouvenirType : std::int32_t {
        HOF = 0,
        MVP = 1,
        ROY = 2,
        CUP = 3,
        CONFERENCE_TITLE = 4,
        COTY = 5,
        DPOY = 6,
        POSITION_YEAR = 7,
        RANDOM_EVENT = 8
    };

    // A new short id; used by the store's reader too.
    Souvenir();
    // `label` is the player's id for a player's honour, the team's for a cup,
    // empty for the coach's.
    Souvenir(SouvenirType type, std::string label, int year);

    std::string Id;
    SouvenirType Type = SouvenirType::HOF;
    std::string Label;
    // The player's name when honoured; empty for a team's or the coach's honour.
    std::string PlayerName;
    // The profile's season count when honoured; 1 is the first season.
    std::int32_t Year = 1;

    template <class Archive> void serialize(Archive& ar) { ar(Id, Type, Label, PlayerName, Year); }
};

} // namespace xb
