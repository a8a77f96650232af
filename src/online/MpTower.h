/*
 * Describes the tower as two levels held by value, and the bonus reply as an extension of the
 * common one. Each type lists its own members, so reading a tower goes on into the lists of its
 * levels.
 */
#pragma once
// The tower ("game/tower"), its levels, and the answer to a bonus pick
// ("game/tower/bonus").

#include "model/JsonMembers.h"
#include "online/MpApiResponse.h"

#include <string>

namespace xb {

struct MpTowerLevel {
    int Id = 0;
    std::string Name;
    std::string TeamCity;
    std::string TeamName;
    std::string TeamColor;
    std::string TeamLogo;

    // Joins city and name only; the level's own Name takes no part.
    std::string GetTeamName() const { return "The " + TeamCity + " " + TeamName; }

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("id", self.Id);
        io("name", self.Name);
        io("teamCity", self.TeamCity);
        io("teamName", self.TeamName);
        io("teamColor", self.TeamColor);
        io("teamLogo", self.TeamLogo);
    }
};

struct MpTower {
    bool IsEnabled = false;
    // Milliseconds since 1970-01-01 UTC.
    long long EndTowerModeTs = 0;
    // There is no null to mark a missing level: a default one has Id 0 and empty texts.
    MpTowerLevel CurrentLevel;
    MpTowerLevel NextLevel;

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("isEnabled", self.IsEnabled);
        io("endTowerModeTs", self.EndTowerModeTs);
        io("currentLevel", self.CurrentLevel);
        io("nextLevel", self.NextLevel);
    }
};

struct MpTowerBonusResponse : MpApiResponse {
    int EnergyBonus = 0;
    int Multiplier = 0;
    // This and TowerEnergy start at -1, so a real 0 can be told from a value never filled in.
    int TowerMoney = -1;
    int TowerEnergy = -1;
    // The reply's own "error" flag; the base reply's text stays empty.
    bool Error = false;

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        MpApiResponse::Members(io, self);
        io("energyBonus", self.EnergyBonus);
        io("multiplier", self.Multiplier);
        io("towerMoney", self.TowerMoney);
        io("towerEnergy", self.TowerEnergy);
        io("error", self.Error);
    }
};

} // namespace xb
