// What the shared engines ask of hockey's players: the draft scouts' reading of a prospect.

#include "sports/hockey/HockeyPlayer.h"

namespace xb {

DraftScouting HockeyPlayer::GetDraftScouting(bool) const {
    if (IsOffensivePlayer()) return {DraftScouting::Specialty::Batting, false};
    if (IsDefensivePlayer()) return {DraftScouting::Specialty::Pitching, false};
    return {};
}

} // namespace xb
