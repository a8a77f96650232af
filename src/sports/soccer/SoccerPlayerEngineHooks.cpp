// What the shared engines ask of soccer's players: the scouts' reading of a prospect.

#include "sports/soccer/SoccerPlayer.h"
#include "sports/soccer/SoccerRatingHelper.h"

namespace xb {

int SoccerPlayer::GetDraftRating() const {
    return SoccerRatingHelper::GetDraftRating(*this);
}

std::optional<ScoutedRatings> SoccerPlayer::GetScoutedRatings() const {
    using Skill = ScoutedRatings::Skill;
    ScoutedRatings graded;
    graded.ratings = {{IsGoalie() ? std::pair{Skill::Pitching, GoalkeeperRating}
                                  : std::pair{Skill::Contact, ShootingRating},
                       {Skill::Power, PassingRating},
                       {Skill::Speed, TechnicityRating},
                       {Skill::Defense, DefenseRating}}};
    graded.scale = SoccerRatingHelper::DRAFT_SCALE;
    return graded;
}

} // namespace xb
