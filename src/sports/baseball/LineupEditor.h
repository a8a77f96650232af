#pragma once
// The user's edits of his batting order and pitching staff. A change is made
// on the team at once or refused with the string key that tells the user
// why; whatever the order of edits, the team keeps nine batters at nine
// distinct spots, its rotation and its bullpen, as the match engine needs.

#include "sports/baseball/BaseballTeam.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class LineupEditor {
public:
    static constexpr const char* REFUSED_MISSING_PLAYER = "lineup_refused_missing_player";
    static constexpr const char* REFUSED_ROLE_CHANGE = "lineup_refused_role_change";
    static constexpr const char* REFUSED_SHORT_LINEUP = "lineup_refused_short_lineup";
    static constexpr const char* REFUSED_NO_STARTER = "lineup_refused_no_starter";

    struct Result {
        bool IsApplied = false;
        // Empty when applied.
        std::string RefusalKey;
    };

    // The batter at `fromIndex` of the batters takes the place of the one at
    // `toIndex`: moving up puts him just before that batter, moving down just
    // after. A batter who enters the nine takes the spot of the one who leaves.
    static Result MoveBatter(BaseballTeam& team, int fromIndex, int toIndex);
    // The same within the rotation or within the bullpen; rows count the
    // starters first, then the relievers (PitcherRows). A drop in the other
    // group is refused: a drag never changes a pitcher's role.
    static Result MovePitcher(BaseballTeam& team, int fromRow, int toRow);
    // The two batters exchange their places in the batting order; a bench
    // batter who comes in takes the spot of the one he replaces.
    static Result SwapBatters(BaseballTeam& team, const std::shared_ptr<BaseballBatter>& player,
                              const std::shared_ptr<BaseballBatter>& replacement);

    // Every other batter of the team, lineup and bench, in batting order.
    static std::vector<std::shared_ptr<BaseballBatter>> SwapCandidates(const BaseballTeam& team,
                                                                       const BaseballBatter& player);
    // The rotation, then the bullpen.
    static std::vector<std::shared_ptr<BaseballPitcher>> PitcherRows(const BaseballTeam& team);
    // Empty when the team can take the field, else the key of what it lacks.
    static std::string MissingMinimum(const BaseballTeam& team);

private:
    // Gives the spots of the batters who left the nine to those who came in.
    static void KeepSpotsManned(BaseballTeam& team, const std::vector<std::shared_ptr<BaseballBatter>>& before);
};

} // namespace xb
