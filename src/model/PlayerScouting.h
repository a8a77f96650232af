#pragma once
// How the scouts read a player of any sport: which draft specialist follows
// him, and the four skills a scouting report grades.

#include <array>
#include <cstdint>
#include <utility>

namespace xb {

struct DraftScouting {
    // The batting scout reads a sport's attack, the pitching scout its mound or its defence.
    enum class Specialty : std::int32_t { None, Batting, Pitching };
    Specialty specialty = Specialty::None;
    // The specialist also grades the prospect in a report of his own.
    bool isGraded = false;
};

struct ScoutedRatings {
    // Each skill has its own phrases in the scouting tuning.
    enum class Skill : std::int32_t { Pitching, Command, Strikeouts, Contact, Power, Speed, Defense };
    std::array<std::pair<Skill, int>, 4> ratings{};
    // Brings the ratings to the draft's 0..80 scale.
    double scale = 1;
};

} // namespace xb
