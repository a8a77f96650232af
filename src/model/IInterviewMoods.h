#pragma once
// The mood of a club's clubhouse as the press interview reads it: from -2
// (players openly unhappy) through 0 (calm) to 2 (a happy room). The NPC
// personalities of the players will answer it; until they are wired in, the
// interview reads every clubhouse as calm.

namespace xb {

class SportsTeam;

class IInterviewMoods {
public:
    virtual ~IInterviewMoods() = default;
    virtual int ClubhouseMood(const SportsTeam& team) = 0;
};

} // namespace xb
