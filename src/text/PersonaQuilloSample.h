#pragma once
// A plain article or feed template.

#include "model/JsonConverter.h"

#include <string>

namespace xb {

struct PersonaQuilloSample {
    int Id = 0;
    std::string Message;
};

inline void from_json(const nlohmann::json& json, PersonaQuilloSample& record) {
    JsonRead(json, "Id", record.Id);
    JsonRead(json, "Message", record.Message);
}

} // namespace xb
