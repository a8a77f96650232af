#pragma once
// Football ratings on the draft's 0..80 scale.

namespace xb {

class FootballPlayer;

class FootballRatingHelper {
public:
    // The player's rating mapped from 50..99 onto 1..80.
    static int GetDraftRating(const FootballPlayer& player);
};

} // namespace xb
