/*
 * Carries a ballpark between the server's JSON and the game. Members pairs each field with its
 * wire key, first through the base reply and then for the ballpark itself, descending into three
 * metadata records of one shape. GetMetadataByBuildingId later picks one of those records by
 * building number.
 */
#pragma once
// A ballpark of the ballpark battles ("ballparks/", its build and attack, and
// the items of "ballparks/opponents").

#include "model/JsonMembers.h"
#include "online/MpApiResponse.h"

#include <string>
#include <vector>

namespace xb {

struct MpBallparkMetadata {
    int GoldGeneration = 0;
    int UpgradeCost = 0;
    int MaxLevel = 0;

    // Self may be const or not, so one list of pairs can serve writing and reading; a field added
    // without its pair here is not carried.
    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("goldGeneration", self.GoldGeneration);
        io("upgradeCost", self.UpgradeCost);
        io("maxLevel", self.MaxLevel);
    }
};

struct MpBallpark : MpApiResponse {
    static constexpr int BUILDING_FAN_CLUB = 1;
    static constexpr int BUILDING_SCOUTING = 2;

    std::string Name;
    std::string GamerTag;
    int Gold = 0;
    int Tiers = 0;
    int BallparkLevel = 0;
    int ScoutingLevel = 0;
    int FanClubLevel = 0;
    std::vector<int> BuildingLevels;
    bool IsBuilding = false;
    // Milliseconds since 1970-01-01 UTC.
    long long BuildingEndTime = 0;
    // With the default 0, GetMetadataByBuildingId gives the ballpark's own record, as for every id
    // but 1 and 2.
    int BuildingId = 0;
    std::string AttackTag;
    long long AttackTime = 0;
    MpBallparkMetadata BallparkMetadatas;
    MpBallparkMetadata FanClubMetadatas;
    MpBallparkMetadata ScoutingMetadatas;
    std::string DistanceLabel;

    // The fan club's for building 1, the scouting's for 2, else the ballpark's.
    const MpBallparkMetadata& GetMetadataByBuildingId(int buildingId) const {
        // The result refers into this object, so it must not outlive the ballpark.
        if (buildingId == BUILDING_FAN_CLUB) return FanClubMetadatas;
        if (buildingId == BUILDING_SCOUTING) return ScoutingMetadatas;
        return BallparkMetadatas;
    }

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        // This Members hides the base's, so "success", "message" and "points" are listed only
        // through this explicit call.
        MpApiResponse::Members(io, self);
        io("name", self.Name);
        io("gamerTag", self.GamerTag);
        io("gold", self.Gold);
        io("tiers", self.Tiers);
        io("ballparkLevel", self.BallparkLevel);
        io("scoutingLevel", self.ScoutingLevel);
        io("fanClubLevel", self.FanClubLevel);
        io("buildingLevels", self.BuildingLevels);
        io("isBuilding", self.IsBuilding);
        io("buildingEndTime", self.BuildingEndTime);
        io("buildingId", self.BuildingId);
        io("attackTag", self.AttackTag);
        io("attackTime", self.AttackTime);
        io("ballparkMetadatas", self.BallparkMetadatas);
        io("fanClubMetadatas", self.FanClubMetadatas);
        io("scoutingMetadatas", self.ScoutingMetadatas);
        io("distanceLabel", self.DistanceLabel);
    }
};

} // namespace xb
