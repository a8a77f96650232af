/*
 * Sorts a team's playing footballers into lines and answers who is nearest to a spot on the pitch.
 * Rebuild fills the lines and picks the goalkeeper, and the other methods only read that snapshot.
 * It holds plain pointers owned by the team, so it must be rebuilt after a change of roster or
 * lineup and not used once those players are gone.
 */
#include "sports/soccer/SoccerPitchGrid.h"

#include "model/RandomExtension.h"
#include "sports/soccer/SoccerTeam.h"

#include <cstdlib>

namespace xb {
namespace {

int Index(SoccerPlayer::WingPosition wing) {
    return static_cast<int>(wing);
}

} // namespace

void SoccerPitchGrid::Rebuild(const SoccerTeam& team) {
    for (auto& line : lines)
        line.clear();
    goalie = nullptr;
    for (const auto& player : team.ListPlayers) {
        if (!player->IsPlaying()) continue;
        const int line = static_cast<int>(player->CurrentLineupPosition);
        // A player whose position falls outside the lines is left out of them, so the searches by
        // line or id do not find him.
        if (line >= 0 && line < LINES) lines[static_cast<std::size_t>(line)].push_back(player.get());
        if (!goalie && player->IsGoalie()) goalie = player.get();
    }
}

// The line is not checked here, so callers must pass 0 to LINES - 1.
SoccerPlayer* SoccerPitchGrid::NearestOnLine(WingPosition x, int line) const {
    const auto& players = lines[static_cast<std::size_t>(line)];
    std::array<SoccerPlayer*, 16> nearest{};
    std::size_t count = 0;
    int nearestDistance = 0;
    for (SoccerPlayer* player : players) {
        const int distance = std::abs(Index(player->CurrentLineupWing) - Index(x));
        // An exact match ends the search, so the first such player in roster order wins.
        if (distance == 0) return player;
        if (count == 0 || distance < nearestDistance) {
            // A closer player discards the ties gathered so far. Seeking wing 2 among players on
            // 0, 1 and 3 keeps the last two, at distance 1, and one is drawn at random.
            nearest[0] = player;
            count = 1;
            nearestDistance = distance;
        } else if (distance == nearestDistance && count < nearest.size()) {
            nearest[count++] = player;
        }
    }
    // An empty line returns null, since the array starts out filled with null.
    if (count <= 1) return nearest[0];
    return nearest[static_cast<std::size_t>(RandomExtension::NextInt(0, static_cast<int>(count) - 1))];
}

SoccerPlayer* SoccerPitchGrid::Closest(WingPosition x, PositionType y) const {
    const int wanted = std::min(static_cast<int>(y), LINES - 1);
    for (int offset = 0; offset < LINES; ++offset)
        for (const int line : {wanted - offset, wanted + offset})
            if (line >= 0 && line < LINES)
                if (SoccerPlayer* player = NearestOnLine(x, line)) return player;
    return nullptr;
}

SoccerPlayer* SoccerPitchGrid::Goalie() const {
    // When no goalkeeper is playing, the most central player of the nearest filled line stands in;
    // null means that every line is empty.
    return goalie ? goalie : Closest(WingPosition::PureCenter, PositionType::Goalkeeper);
}

SoccerPlayer* SoccerPitchGrid::FindPlaying(const std::string& playerId) const {
    for (const auto& line : lines)
        for (SoccerPlayer* player : line)
            if (player->Id == playerId) return player;
    return nullptr;
}

SoccerPlayer* SoccerPitchGrid::FirstOnLineExcept(PositionType line, const SoccerPlayer* except) const {
    const int index = static_cast<int>(line);
    if (index < 0 || index >= LINES) return nullptr;
    // Passing null as the exception simply gives the first player on the line.
    for (SoccerPlayer* player : lines[static_cast<std::size_t>(index)])
        if (player != except) return player;
    return nullptr;
}

bool SoccerPitchGrid::IsEmpty() const {
    for (const auto& line : lines)
        if (!line.empty()) return false;
    return true;
}

} // namespace xb
