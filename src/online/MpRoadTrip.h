#pragma once
// The road trip ("road/active"): the current town, who owns which towns, the
// franchises' standings and the guild tuning.

#include "model/JsonMembers.h"
#include "online/MpFranchises.h"
#include "online/MpTournament.h"

#include <string>
#include <vector>

namespace xb {

// Guild tuning sent with the road trip.
struct MpGuildMetadata {
    std::vector<int> ParkUpgradePrices;
    int RevenuesPerLevel = 0;
    int AllowedShieldsPerLevel = 0;
    int MaxMoneyPerLevel = 0;
    int MaxParkLevel = 0;
    int DivisionTimeTravel = 0;
    int ShieldPrice = 0;
    int HomeProtectionPrice = 0;
    int WinBonusItemPrice = 0;
    int KarmaBombPrice = 0;
    int FastTravelHardCurrencyPrice = 0;

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("ParkUpgradePrices", self.ParkUpgradePrices);
        io("RevenuesPerLevel", self.RevenuesPerLevel);
        io("AllowedShieldsPerLevel", self.AllowedShieldsPerLevel);
        io("MaxMoneyPerLevel", self.MaxMoneyPerLevel);
        io("MaxParkLevel", self.MaxParkLevel);
        io("DivisionTimeTravel", self.DivisionTimeTravel);
        io("ShieldPrice", self.ShieldPrice);
        io("HomeProtectionPrice", self.HomeProtectionPrice);
        io("WinBonusItemPrice", self.WinBonusItemPrice);
        io("KarmaBombPrice", self.KarmaBombPrice);
        io("FastTravelHardCurrencyPrice", self.FastTravelHardCurrencyPrice);
    }
};

struct MpRoadTrip {
    int CurrentTripId = 0;
    // The current town.
    std::string City;
    bool IsEnabled = false;
    // Milliseconds since 1970-01-01 UTC.
    long long endDate = 0;
    int modifiers = 0;
    int lastFranchiseWinner = 0;
    // Each the JSON text of an array of town names, for the franchises at
    // positions 0 to 4 in this order.
    std::string ownedByFire;
    std::string ownedByFox;
    std::string ownedByStars;
    std::string ownedByGalactic;
    std::string ownedByThunder;
    MpGuildMetadata GuildMetadatas;
    int SabotagePrice = 0;
    std::vector<MpTournamentFranchiseRanking> ListFranchisePoints;

    // The standing at that position; null when out of range.
    const MpTournamentFranchiseRanking* GetFranchiseRanking(int franchiseId) const;
    // The franchise whose owned-town text, first in the order above, holds
    // `City`; null when none does.
    const MpFranchise* GetOwnerOfCurrentTown(const MpFranchises& franchises) const;
    // The franchise's towns joined with ", "; empty when it owns none.
    std::string GetOwnedCitiesByFranchise(const MpFranchise& franchise) const;

    template <class Io, class Self> static void Members(Io& io, Self& self) {
        io("currentTripId", self.CurrentTripId);
        io("city", self.City);
        io("isEnabled", self.IsEnabled);
        io("endDate", self.endDate);
        io("modifiers", self.modifiers);
        io("lastFranchiseWinner", self.lastFranchiseWinner);
        io("ownedByFire", self.ownedByFire);
        io("ownedByFox", self.ownedByFox);
        io("ownedByStars", self.ownedByStars);
        io("ownedByGalactic", self.ownedByGalactic);
        io("ownedByThunder", self.ownedByThunder);
        io("Metadatas", self.GuildMetadatas);
        io("sabotagePrice", self.SabotagePrice);
        io("franchisePoints", self.ListFranchisePoints);
    }

private:
    const std::string* OwnedTowns(int position) const;
};

} // namespace xb
