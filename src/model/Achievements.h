#pragma once
// The packaged catalogue of achievement definitions.

#include "model/Achievement.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace xb {

struct Achievements {
    static constexpr const char* RESOURCE_PATH = "Data/Scriptables/Achievements";

    std::vector<Achievement> ListAchievements;

    // The first definition with exactly that id; null when none.
    const Achievement* GetAchievementById(const std::string& id) const;
};

void from_json(const nlohmann::json& json, Achievements& achievements);

} // namespace xb
