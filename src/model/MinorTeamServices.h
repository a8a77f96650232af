#pragma once
// What the farm team's coach market and season change draw on beyond its own
// record: the state hub's surnames and first-name lists, the number of
// universities, the scouting
// catalogue's coach bios, the scouting engine's bio writer and the inbox. The
// caller owns everything pointed to; a missing entry leaves its part out (no
// surname, no first name, no bio, a bio left as drawn, no letter).

#include <functional>
#include <string>
#include <vector>

namespace xb {

class IFirstNames;
class IStaffLetters;
class MinorCoach;
class ScoutingMetadata;

struct MinorTeamServices {
    // Fills the tokens of a coach's bio for that coach.
    using CoachBioWriter = std::function<std::string(const MinorCoach& coach, const std::string& bio)>;

    const std::vector<std::string>* lastNames = nullptr;
    // How many universities a new coach may come from.
    int universityCount = 0;
    const IFirstNames* firstNames = nullptr;
    const ScoutingMetadata* scouting = nullptr;
    CoachBioWriter completeCoachBio;
    IStaffLetters* letters = nullptr;
};

} // namespace xb
