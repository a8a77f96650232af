/*
 * Gathers the pools in one pass from the hub and the university catalogue, leaving cities empty or
 * the id at 0 when their source is absent.
 */
#include "state/StaffCandidatePools.h"

#include "careers/UniversityEngine.h"
#include "model/TeamData.h"
#include "state/DataContainer.h"

namespace xb {

StaffCandidatePools StaffCandidatePools::From(DataContainer& hub) {
    StaffCandidatePools pools;
    pools.names = hub.GetListLastNames();
    if (const auto teams = hub.GetTeamData())
        for (const auto& city : teams->listCities) pools.cities.push_back(city.name);
    const auto& universities = UniversityEngine::GetInstance().UniversityMetadatas;
    // The last entry's id counts as the highest, which relies on ascending order.
    if (universities && !universities->ListMetadatas.empty())
        pools.maxUniversityId = universities->ListMetadatas.back().Id;
    return pools;
}

} // namespace xb
