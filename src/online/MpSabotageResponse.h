/*
 * Extends the common reply with the target team's details and the karma points, and builds the
 * team's display name from them.
 */
#pragma once
// The answer to a sabotage of another guild's road trip.

#include "model/JsonMembers.h"
#include "online/MpApiResponse.h"

#include <string>

namespace xb {

struct MpSabotageResponse : MpApiResponse {
    int KarmaPoints = 0;
    std::string TargetTeamCity;
    std::string TargetTeamName;
    std::string TargetTeamLogo;

    // Never empty: with both parts empty it still gives "The" and two spaces, so test the fields
    // instead.
    std::string GetTeamName() const { return "The " + TargetTeamCity + " " + TargetTeamName; }

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        MpApiResponse::Members(io, self);
        io("KarmaPoints", self.KarmaPoints);
        io("targetTeamCity", self.TargetTeamCity);
        io("targetTeamName", self.TargetTeamName);
        io("targetTeamLogo", self.TargetTeamLogo);
    }
};

} // namespace xb
