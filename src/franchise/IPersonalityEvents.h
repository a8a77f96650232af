#pragma once
// The deeds a finished game reports to the players' personalities. A game
// without a listener reports nothing.

namespace xb {

class SportsPlayer;
class SportsTeam;

class IPersonalityEvents {
public:
    virtual ~IPersonalityEvents() = default;
    virtual void OnPlayerScoring(const SportsTeam& coachTeam, const SportsPlayer& player) = 0;
    virtual void OnPlayerHumiliatedByTeam(const SportsTeam& coachTeam, const SportsPlayer& player,
                                          const SportsTeam& secondTeam) = 0;
};

} // namespace xb
