#pragma once
// The ultimate-team mode ("ultimate/"): the user's health and energy, and the
// opponent to beat next.

#include "model/JsonMembers.h"
#include "online/MpApiResponse.h"
#include "online/MpGameScore.h"

#include <memory>

namespace xb {

struct MpUltimateTeam : MpApiResponse {
    bool IsEnabled = false;
    int RemainingHealthPoints = 0;
    int TotalHealthPoints = 0;
    int UltimateTeamEnergy = 0;
    int UltimateTeamPoints = 0;
    std::shared_ptr<MpPellumTeam> OpponentTeam;

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        MpApiResponse::Members(io, self);
        io("isEnabled", self.IsEnabled);
        io("remainingHealthPoints", self.RemainingHealthPoints);
        io("totalHealthPoints", self.TotalHealthPoints);
        io("ultimateTeamEnergy", self.UltimateTeamEnergy);
        io("ultimateTeamPoints", self.UltimateTeamPoints);
        io("team", self.OpponentTeam);
    }
};

} // namespace xb
