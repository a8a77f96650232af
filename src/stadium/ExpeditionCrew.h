#pragma once
// The club's expedition crew and its museum: the hero who leads, up to two
// hired archaeologists, every artefact brought back and the pieces on display.

#include "stadium/ExpeditionArcheologist.h"

#include <cereal/types/optional.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class Expedition;

class ExpeditionCrew {
public:
    static constexpr std::size_t MAX_HIRED_ARCHEOLOGISTS = 2;

    void HireNewArcheologist(const ExpeditionArcheologist& archeologist);
    void HireMainArcheologist(const std::string& id) { MainArcheologistId = id; }
    bool IsListArcheologistsFull() const { return ListArcheologists.size() >= MAX_HIRED_ARCHEOLOGISTS; }
    bool IsTeamFull() const { return !MainArcheologistId.empty() && IsListArcheologistsFull(); }
    void AddArtefact(const std::string& id) { ListArtefactIds.push_back(id); }
    void DisplayOrHideArtefact(const std::string& id);
    bool IsExposed(const std::string& id) const;
    // Distinct ids won, for the collection's count.
    int GetDistinctArtefactsCount() const;
    void OnExpeditionFinished(const Expedition& expedition, bool success);
    void FireArcheologist(const std::string& archeologistId);
    ExpeditionArcheologist* FindHiredArcheologist(const std::string& id);

    std::string MainArcheologistId;
    std::vector<ExpeditionArcheologist> ListArcheologists;
    std::vector<std::string> ListArtefactIds;
    std::vector<std::string> ListExposedArtefactIds;
    std::int32_t ExpeditionsFinished = 0;
    std::int32_t ExpeditionsFailed = 0;
    // The user's edits of the leading hero (names and bio), kept here since
    // the hero's own record is the catalogue's; dropped when another leads.
    std::optional<ExpeditionArcheologist> EditedMainArcheologist;

    template <class Archive> void serialize(Archive& ar) {
        ar(MainArcheologistId, ListArcheologists, ListArtefactIds, ListExposedArtefactIds, ExpeditionsFinished,
           ExpeditionsFailed, EditedMainArcheologist);
    }
};

} // namespace xb
