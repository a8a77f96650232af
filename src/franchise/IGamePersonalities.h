#pragma once
// What a finished game of the user's team tells the players' personalities:
// the result and the score, remembered by the players of the coach's team.

namespace xb {

class SeasonConfig;
class SportsTeam;

class IGamePersonalities {
public:
    virtual ~IGamePersonalities() = default;
    // A loss by `humiliationThreshold` or more is a humiliation; the threshold is the sport's.
    virtual void OnGamePlayed(const SeasonConfig* seasonConfig, const SportsTeam& coachTeam,
                              const SportsTeam& secondTeam, int coachTeamScore, int aiTeamScore,
                              int humiliationThreshold) = 0;
};

} // namespace xb
