#pragma once
// The player traits of a save as the league's retirements reach them.

namespace xb {

class SportsPlayer;

class IPlayerTraits {
public:
    virtual ~IPlayerTraits() = default;
    // Forgets every trait of a player who leaves the game for good.
    virtual void OnPlayerRetired(const SportsPlayer& player) = 0;
};

} // namespace xb
