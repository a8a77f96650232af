#pragma once
// The prodigy of the prodigy career, as far as the league player he becomes
// reads it.

#include <string>

namespace xb {

class ProdigyCharacter {
public:
    static constexpr const char* PITCHER_POSITION = "P";

    int Skill1 = 0;
    int Skill2 = 0;
    int Skill3 = 0;
    int Skill4 = 0;
    // Position letters; "P" makes him a pitcher.
    std::string Position;

    bool IsPitcher() const { return Position == PITCHER_POSITION; }
};

} // namespace xb
