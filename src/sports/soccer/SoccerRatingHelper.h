#pragma once
// Soccer ratings on the draft's 0..80 scale.

namespace xb {

class SoccerPlayer;

class SoccerRatingHelper {
public:
    // From the players' 1..99 ratings to the draft's scale.
    static constexpr double DRAFT_SCALE = 0.8;

    // Four fifths of the overall rating, truncated.
    static int GetDraftRating(const SoccerPlayer& player);
};

} // namespace xb
