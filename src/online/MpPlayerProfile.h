/*
 * A flat record with defaults and one member list, which an Io object walks name by name; Self is
 * deduced, so the same list serves a const record and a mutable one.
 */
#pragma once
// The online part of the stored backend profile.

#include "model/JsonMembers.h"

#include <string>

namespace xb {

struct MpPlayerProfile {
    int Elo = 0;
    int LeagueIndex = 0;
    int Rank = 0;
    int AchievementLevel = 0;
    // MpRoadTrip::GetFranchiseRanking answers -1 with null, whereas 0 would name the first
    // standing.
    int FranchiseId = -1;
    std::string GamerTag;
    std::string TeamCity;
    std::string TeamName;
    std::string TeamColor;
    // A number here but text in MpTowerLevel: assigning an int to a std::string compiles, yet
    // stores a single character.
    int TeamLogo = 0;
    bool IsKing = false;
    int RankedEnergy = 0;
    int SagaEnergy = 0;
    int TournamentEnergy = 0;
    int TripEnergy = 0;

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("Elo", self.Elo);
        io("LeagueIndex", self.LeagueIndex);
        io("Rank", self.Rank);
        io("AchievementLevel", self.AchievementLevel);
        io("FranchiseId", self.FranchiseId);
        io("GamerTag", self.GamerTag);
        io("TeamCity", self.TeamCity);
        io("TeamName", self.TeamName);
        io("TeamColor", self.TeamColor);
        io("TeamLogo", self.TeamLogo);
        io("IsKing", self.IsKing);
        io("RankedEnergy", self.RankedEnergy);
        io("SagaEnergy", self.SagaEnergy);
        io("TournamentEnergy", self.TournamentEnergy);
        io("TripEnergy", self.TripEnergy);
    }
};

} // namespace xb
