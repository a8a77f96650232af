#pragma once
// One achievement definition of the packaged catalogue: what it is called,
// how it is shown and the experience it grants.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace xb {

enum class AchievementCategory : std::int32_t {
    BASICS = 0,
    ADVANCED = 1,
    DRAFT = 2,
    CHAMPIONSHIP = 3,
    GOAT = 4,
    SABERMETRICS = 5,
    BALLPARK = 6,
    BALLPARK_ADVANCED = 7,
    MP = 8,
    RANDOM_EVENTS = 9,
    EXTENSIONS = 10,
    IMPOSSIBLE = 11,
    EDITION_21 = 12,
};

struct Achievement {
    Achievement();

    // Path of the picture in the packaged resources.
    std::string Icon;
    // Replaced by the catalogue's value.
    std::string Id;
    std::string Name;
    std::string Description;
    AchievementCategory Category = AchievementCategory::BASICS;
    float Xp = 0;
    // Can be earned in this build.
    bool IsImplemented = false;
};

void from_json(const nlohmann::json& json, Achievement& achievement);

} // namespace xb
