/*
 * Reads the definitions from JSON and finds one by scanning the list.
 */
#include "model/Achievements.h"

#include "model/JsonConverter.h"

namespace xb {

const Achievement* Achievements::GetAchievementById(const std::string& id) const {
    // The result points into the vector and is valid only until the list changes.
    for (const auto& achievement : ListAchievements)
        if (achievement.Id == id) return &achievement;
    return nullptr;
}

void from_json(const nlohmann::json& json, Achievements& achievements) {
    JsonRead(json, "ListAchievements", achievements.ListAchievements);
}

} // namespace xb
