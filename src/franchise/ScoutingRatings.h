#pragma once
// A prospect's true draft rating on the 0..80 scale, by his sport: what every
// scouting report distorts.

namespace xb {

class SportsPlayer;

class ScoutingRatings {
public:
    // Baseball, football and soccer prospects; 0 for any other sport.
    static int GetDraftRating(const SportsPlayer& prospect);
};

} // namespace xb
