#pragma once
// A packaged catalogue of challenge templates: the daily, weekly, meta and
// player templates in one, the starter chain in another.

#include "franchise/ChallengeModel.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

class ChallengeModels {
public:
    static constexpr const char* RESOURCE_PATH = "Data/Scriptables/ChallengeModels";
    static constexpr const char* STARTER_RESOURCE_PATH = "Data/Scriptables/StarterChallengeModels";

    std::vector<ChallengeModel> ListChallengeModels;

    // The first template with that id; null when none.
    const ChallengeModel* GetTemplateModelById(const std::string& id) const;
    // The first template of that starter step; null when none.
    const ChallengeModel* GetStarterModel(int starterId) const;
};

// Two templates with one id throw std::invalid_argument.
void from_json(const nlohmann::json& json, ChallengeModels& models);

} // namespace xb
