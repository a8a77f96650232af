#pragma once
// The franchise tournament ("tournament/active", "tournament/join") and a
// franchise's standing in it, which the road trip uses too.

#include "model/JsonMembers.h"
#include "online/MpApiResponse.h"

#include <string>
#include <vector>

namespace xb {

struct MpTournamentFranchiseRanking {
    int id = 0;
    int points = 0;
    int ranking = 0;
    int wins = 0;

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("id", self.id);
        io("points", self.points);
        io("ranking", self.ranking);
        io("wins", self.wins);
    }
};

struct MpTournament : MpApiResponse {
    std::string title;
    std::string modifiers;
    bool isEnabled = false;
    int lastFranchiseWinner = -1;
    std::vector<MpTournamentFranchiseRanking> franchisePoints;
    // Milliseconds since 1970-01-01 UTC.
    long long endDate = 0;
    long long NextResetTime = 0;

    // The standing listed for that franchise; null when the list has none.
    const MpTournamentFranchiseRanking* GetFranchiseRanking(int franchiseId) const {
        for (const auto& standing : franchisePoints)
            if (standing.id == franchiseId) return &standing;
        return nullptr;
    }

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        MpApiResponse::Members(io, self);
        io("title", self.title);
        io("modifiers", self.modifiers);
        io("isEnabled", self.isEnabled);
        io("lastFranchiseWinner", self.lastFranchiseWinner);
        io("franchisePoints", self.franchisePoints);
        io("endDate", self.endDate);
        io("nextResetTime", self.NextResetTime);
    }
};

} // namespace xb
