#pragma once
// The players' personalities and the save's traits as the start of a regular
// season and of an off-season reach them.

namespace xb {

class MinorTeam;
class SportsTeam;

class ISeasonStartPersonalities {
public:
    virtual ~ISeasonStartPersonalities() = default;
    // The moods of the user's team and farm team at the first regular-season day.
    virtual void OnNewSeasonStarted(SportsTeam& coachTeam, MinorTeam& minorTeam) = 0;
    // Stores the traits engine's state once the off-season has opened.
    virtual void SaveWillTraits() = 0;
};

} // namespace xb
