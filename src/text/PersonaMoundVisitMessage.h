#pragma once
// What a pitcher answers when the coach visits the mound, by how tired (0
// fresh, 1 tiring, 2 spent) and how low (-1 fine, 1 low) the pitcher is.

#include "model/JsonConverter.h"

#include <string>

namespace xb {

struct PersonaMoundVisitMessage {
    std::string message;
    int energyLevel = 0;
    int moraleLevel = -1;
};

inline void from_json(const nlohmann::json& json, PersonaMoundVisitMessage& record) {
    JsonRead(json, "message", record.message);
    JsonRead(json, "energyLevel", record.energyLevel);
    JsonRead(json, "moraleLevel", record.moraleLevel);
}

} // namespace xb
