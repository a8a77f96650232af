#pragma once
// Where one side's playing players stand during a match, by line and wing,
// built once per lineup change so that an action finds its players without
// walking the roster.

#include "sports/soccer/SoccerPlayer.h"

#include <array>
#include <string>
#include <vector>

namespace xb {

class SoccerTeam;

class SoccerPitchGrid {
public:
    using PositionType = SoccerPlayer::PositionType;
    using WingPosition = SoccerPlayer::WingPosition;

    void Rebuild(const SoccerTeam& team);

    // The player at the spot, else one of the nearest on that line drawn at
    // random; an empty line gives the nearest playing player of the nearest
    // line. None only when nobody of the side is playing.
    SoccerPlayer* Closest(WingPosition x, PositionType y) const;
    // The playing goalkeeper, else whoever stands nearest the goal.
    SoccerPlayer* Goalie() const;
    SoccerPlayer* FindPlaying(const std::string& playerId) const;
    // In roster order.
    SoccerPlayer* FirstOnLineExcept(PositionType line, const SoccerPlayer* except) const;
    bool IsEmpty() const;

private:
    static constexpr int LINES = 4;

    SoccerPlayer* NearestOnLine(WingPosition x, int line) const;

    std::array<std::vector<SoccerPlayer*>, LINES> lines;
    SoccerPlayer* goalie = nullptr;
};

} // namespace xb
