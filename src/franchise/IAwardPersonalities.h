#pragma once
// What an award of one of the user's players tells the players' personalities.

namespace xb {

class SportsPlayer;
class SportsTeam;

class IAwardPersonalities {
public:
    virtual ~IAwardPersonalities() = default;
    virtual void OnAwardWon(const SportsTeam& coachTeam, const SportsPlayer& awardedPlayer) = 0;
};

} // namespace xb
