/*
 * Loads the university catalogue from JSON and answers lookups by id. The three getters share one
 * linear search and hand out pointers into the catalogue's own vectors, so a pointer is good only
 * until its list is reloaded or changed in size.
 */
#include "model/UniversityMetadatas.h"

#include "model/JsonConverter.h"

#include <algorithm>

namespace xb {
namespace {

// Id is a template parameter of its own, so a string_view is compared directly with the id type
// the entry has.
template <typename Entry, typename Id>
const Entry* FindById(const std::vector<Entry>& entries, const Id& id) {
    const auto found =
        std::find_if(entries.begin(), entries.end(), [&id](const Entry& entry) { return entry.Id == id; });
    return found == entries.end() ? nullptr : &*found;
}

} // namespace

const UniversityMetadata* UniversityMetadatas::GetMetadataById(int id) const {
    return FindById(ListMetadatas, id);
}

const MyUniversityPolicy* UniversityMetadatas::GetPolicyById(std::string_view id) const {
    return FindById(ListPolicies, id);
}

const MyUniversityBuilding* UniversityMetadatas::GetBuildingById(std::string_view id) const {
    return FindById(ListBuildings, id);
}

void from_json(const nlohmann::json& json, UniversityMetadatas& metadatas) {
    JsonRead(json, "ListMetadatas", metadatas.ListMetadatas);
    JsonRead(json, "ProbabilityToBeFired", metadatas.ProbabilityToBeFired);
    JsonRead(json, "AvailablePolicies", metadatas.AvailablePolicies);
    JsonRead(json, "ListPolicies", metadatas.ListPolicies);
    JsonRead(json, "AvailableBuildings", metadatas.AvailableBuildings);
    JsonRead(json, "ListBuildings", metadatas.ListBuildings);
}

} // namespace xb
