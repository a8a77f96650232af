#pragma once
// One server game: the match engine plays the two saved teams, the user at
// home, to a winner, and the result is written as the MpGameScore the clients
// read, with both teams and, in "detailsAsJson", the score again with its
// per-inning results.

#include "maker/SavedTeam.h"

#include <nlohmann/json.hpp>
#include <string>

namespace xb::server {

struct ServerGame {
    int homeScore = 0;
    int visitorScore = 0;
    int innings = 0;
    // The home side's figures the rankings keep.
    int homeruns = 0;
    int bestBatterScore = 0;
    int starterScore = 0;
    // The score's members but the teams and the earned points.
    nlohmann::json score;

    static ServerGame Play(const SavedTeam& home, const SavedTeam& visitor);
    bool HomeWon() const { return homeScore > visitorScore; }
    // The reply, with the earned points, the opponent's league and the mode's
    // own `members` (kept out of "detailsAsJson").
    std::string Reply(const SavedTeam& home, const SavedTeam& visitor, int earnedPoints, int opponentLeague,
                      const nlohmann::json& members = nlohmann::json::object()) const;
};

} // namespace xb::server
