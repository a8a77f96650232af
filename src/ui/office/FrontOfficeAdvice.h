#pragma once
// What the three specialist coaches tell the general manager about the
// lineup, the pitchers and the defense. A coach's eye is his job's bonus plus
// the leader's coaching bonus; below 60 he reads only the team's figures,
// from 60 he names the player who worries him. Plain C++: the screen turns
// an advice into text.

#include "sports/baseball/BaseballCoaches.h"

#include <optional>
#include <string>

namespace xb {

class BaseballPitcher;
class BaseballTeam;

struct CoachAdvice {
    // No coach holds the job.
    bool NoCoach = false;
    // A text with the player's name when set, else the entry of the job's
    // advice list.
    std::string Key;
    int Entry = 0;
    std::string Name;
    // The name stands in the list entry (the platoon advice).
    bool NamesInEntry = false;

    bool operator==(const CoachAdvice&) const = default;
};

class FrontOfficeAdvice {
public:
    static constexpr int SKILL_TO_NAME_PLAYERS = 60;
    static constexpr int SKILL_TO_READ_LINEUP = 70;
    static constexpr double BAD_OPS = 0.740;
    static constexpr int AT_BATS_FOR_SEASON_OPS = 161;
    static constexpr double BAD_ERA = 5.5;
    static constexpr double STARTER_INNINGS_FOR_SEASON_ERA = 80;
    static constexpr double RELIEVER_INNINGS_FOR_SEASON_ERA = 30;
    static constexpr int BAD_DEFENDER_RATING = 29;

    // `opposingStarter` is today's starter of the club the team meets, or null.
    static CoachAdvice Batting(const BaseballCoaches& staff, const BaseballTeam& team,
                               const BaseballPitcher* opposingStarter);
    static CoachAdvice Pitching(const BaseballCoaches& staff, const BaseballTeam& team);
    static CoachAdvice Defense(const BaseballCoaches& staff, const BaseballTeam& team);

    // Fewer than nine batters counts as well ordered; otherwise the top third
    // must out-hit (career OPS) the middle and the bottom, and the middle the bottom.
    static bool IsBattingOrderOptimal(const BaseballTeam& team);
};

} // namespace xb
