/*
 * Changes the in-memory crew: who leads, who is hired, which pieces are on display and how many
 * expeditions ended well or badly. Nothing here saves, checks a price or enforces the crew and
 * display limits, so the caller does that around these calls.
 */
#include "stadium/ExpeditionCrew.h"

#include "stadium/Expedition.h"

#include <algorithm>
#include <set>

namespace xb {

// A hero is kept only as an id, replacing the previous leader; a hired member is stored as a full
// copy.
void ExpeditionCrew::HireNewArcheologist(const ExpeditionArcheologist& archeologist) {
    if (archeologist.IsHeroArcheologist)
        HireMainArcheologist(archeologist.Id);
    else
        ListArcheologists.push_back(archeologist);
}

void ExpeditionCrew::DisplayOrHideArtefact(const std::string& id) {
    const auto found = std::find(ListExposedArtefactIds.begin(), ListExposedArtefactIds.end(), id);
    if (found != ListExposedArtefactIds.end())
        ListExposedArtefactIds.erase(found);
    else
        ListExposedArtefactIds.push_back(id);
}

bool ExpeditionCrew::IsExposed(const std::string& id) const {
    return std::find(ListExposedArtefactIds.begin(), ListExposedArtefactIds.end(), id) !=
           ListExposedArtefactIds.end();
}

// The won list may hold repeats: ids a, b, a count as 2.
int ExpeditionCrew::GetDistinctArtefactsCount() const {
    return static_cast<int>(std::set<std::string>(ListArtefactIds.begin(), ListArtefactIds.end()).size());
}

void ExpeditionCrew::OnExpeditionFinished(const Expedition& expedition, bool success) {
    if (!success) {
        ++ExpeditionsFailed;
        return;
    }
    ++ExpeditionsFinished;
    for (auto& archeologist : ListArcheologists)
        archeologist.OnExpeditionFinished(expedition);
}

void ExpeditionCrew::FireArcheologist(const std::string& archeologistId) {
    if (archeologistId == MainArcheologistId) {
        MainArcheologistId.clear();
        return;
    }
    std::erase_if(ListArcheologists, [&](const auto& member) { return member.Id == archeologistId; });
}

// The pointer goes straight into ListArcheologists, so adding or removing a member can invalidate
// it.
ExpeditionArcheologist* ExpeditionCrew::FindHiredArcheologist(const std::string& id) {
    const auto found = std::find_if(ListArcheologists.begin(), ListArcheologists.end(),
                                    [&](const auto& member) { return member.Id == id; });
    return found == ListArcheologists.end() ? nullptr : &*found;
}

} // namespace xb
