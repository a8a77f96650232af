/*
 * Finds templates by id or starter step with a linear search, and refuses a catalogue in which an
 * id repeats.
 */
#include "franchise/ChallengeModels.h"

#include "model/JsonConverter.h"

#include <set>
#include <stdexcept>

namespace xb {

// The pointer reaches into the vector, so it lasts only while the catalogue stays unchanged.
const ChallengeModel* ChallengeModels::GetTemplateModelById(const std::string& id) const {
    for (const auto& model : ListChallengeModels)
        if (model.Id == id) return &model;
    return nullptr;
}

const ChallengeModel* ChallengeModels::GetStarterModel(int starterId) const {
    for (const auto& model : ListChallengeModels)
        if (model.StarterId == starterId) return &model;
    return nullptr;
}

void from_json(const nlohmann::json& json, ChallengeModels& models) {
    JsonRead(json, "ListChallengeModels", models.ListChallengeModels);
    std::set<std::string> ids;
    // The second value of insert is false for an id already in the set.
    for (const auto& model : models.ListChallengeModels)
        if (!ids.insert(model.Id).second)
            throw std::invalid_argument("Two challenge templates share the id " + model.Id);
}

} // namespace xb
