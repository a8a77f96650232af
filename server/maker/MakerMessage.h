#pragma once
// A message of the rules that the service leaves in inboxes.

#include <nlohmann/json.hpp>
#include <string>

namespace xb::server {

struct MakerMessage {
    std::string title;
    std::string text;

    static MakerMessage FromJson(const nlohmann::json& json) {
        return {json.at("title").get<std::string>(), json.at("text").get<std::string>()};
    }
};

} // namespace xb::server
