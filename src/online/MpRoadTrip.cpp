/*
 * Answers ownership questions from five JSON texts, which OwnedTowns maps to franchise positions 0
 * to 4.
 */
#include "online/MpRoadTrip.h"

#include <nlohmann/json.hpp>

namespace xb {

const std::string* MpRoadTrip::OwnedTowns(int position) const {
    const std::string* texts[] = {&ownedByFire, &ownedByFox, &ownedByStars, &ownedByGalactic, &ownedByThunder};
    return position >= 0 && position < 5 ? texts[position] : nullptr;
}

// Indexes by position, unlike MpTournament::GetFranchiseRanking, which searches by id. The pointer
// is good only while the list is unchanged.
const MpTournamentFranchiseRanking* MpRoadTrip::GetFranchiseRanking(int franchiseId) const {
    if (franchiseId < 0 || franchiseId >= static_cast<int>(ListFranchisePoints.size())) return nullptr;
    return &ListFranchisePoints[franchiseId];
}

const MpFranchise* MpRoadTrip::GetOwnerOfCurrentTown(const MpFranchises& franchises) const {
    for (int position = 0; position < 5; ++position) {
        const std::string& towns = *OwnedTowns(position);
        if (towns.empty() || towns.find(City) == std::string::npos) continue;
        // The first text that matches decides: when the franchise list is too short for its
        // position, the search ends with null instead of trying later texts.
        if (position >= static_cast<int>(franchises.ListFranchises.size())) return nullptr;
        return &franchises.ListFranchises[position];
    }
    return nullptr;
}

std::string MpRoadTrip::GetOwnedCitiesByFranchise(const MpFranchise& franchise) const {
    const std::string* text = OwnedTowns(franchise.Id);
    if (!text || text->empty()) return {};
    // The server's text: anything but an array of names owns nothing.
    const auto towns = nlohmann::json::parse(*text, nullptr, false);
    if (!towns.is_array()) return {};
    std::string joined;
    for (const auto& town : towns) {
        // Entries that are not text are skipped without leaving a separator: ["A", 3, "B"] gives
        // "A, B".
        if (!town.is_string()) continue;
        if (!joined.empty()) joined += ", ";
        joined += town.get<std::string>();
    }
    return joined;
}

} // namespace xb
