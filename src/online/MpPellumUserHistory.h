#pragma once
// One entry of the friends history: an opponent of a friendly game, or a
// friend whose profile the user opened.

#include "model/JsonMembers.h"

#include <string>

namespace xb {

struct MpPellumUserHistory {
    // Upper case.
    std::string GamerTag;
    std::string TeamCity;
    std::string TeamName;
    // Empty for an entry made from an account.
    std::string CoachName;
    std::string TeamLogo;
    std::string TeamColor;
    // When the entry was made or last touched, milliseconds since 1970-01-01 UTC.
    long long LastGame = 0;

    std::string GetTeamName() const { return "The " + TeamCity + " " + TeamName; }

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("GamerTag", self.GamerTag);
        io("TeamCity", self.TeamCity);
        io("TeamName", self.TeamName);
        io("CoachName", self.CoachName);
        io("TeamLogo", self.TeamLogo);
        io("TeamColor", self.TeamColor);
        io("LastGame", self.LastGame);
    }
};

} // namespace xb
