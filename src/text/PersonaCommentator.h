#pragma once
// A voice of the feed: commentators, journalists and analysts share it.

#include "model/JsonConverter.h"

#include <string>

namespace xb {

struct PersonaCommentator {
    std::string id = "f";
    std::string name;
    std::string bio;
};

inline void from_json(const nlohmann::json& json, PersonaCommentator& record) {
    JsonRead(json, "id", record.id);
    JsonRead(json, "name", record.name);
    JsonRead(json, "bio", record.bio);
}

} // namespace xb
