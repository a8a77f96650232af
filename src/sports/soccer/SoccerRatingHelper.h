#pragma once
// Soccer ratings on the draft's 0..80 scale.

namespace xb {

class SoccerPlayer;

class SoccerRatingHelper {
public:
    // The ratings weighted by what the player's position asks of him: a
    // goalkeeper's goalkeeping counts three times, a defender's defending, a
    // forward's shooting; a midfielder's passing and technique count twice.
    // A position outside the four reads as a midfielder. Within 0..80.
    static int GetDraftRating(const SoccerPlayer& player);
};

} // namespace xb
