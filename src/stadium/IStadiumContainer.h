#pragma once
// The keeper of every team's ballpark records in the current save slot.

namespace xb {

class IStadiumContainer {
public:
    virtual ~IStadiumContainer() = default;

    // Drops the cached stadiums, souvenirs and cooking contest, so the next
    // access reloads them from the current slot.
    virtual void RestartGame() = 0;
};

} // namespace xb
