#pragma once
// What a finished game of the user's team tells the epic-skills mode, which
// pays skill points for a win by its margin, reckoned in single precision.

namespace xb {

class SportsTeam;

class ISkillPointsEvents {
public:
    virtual ~ISkillPointsEvents() = default;
    virtual void OnGameEnd(bool isWinner, int winnerScore, int loserScore, SportsTeam& coachTeam,
                           bool isPlayoffs, float multiplier) = 0;
};

} // namespace xb
