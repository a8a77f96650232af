#pragma once
// Football's feed, letter and article texts: the shared packaged content with
// every list the football folder words for itself in place of the shared one.

#include "model/JsonConverter.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace xb {

class FootballTextContent {
public:
    static constexpr const char* PERSONA_PATH = "Data/football/persona";
    static constexpr const char* POSTMAN_PATH = "Data/football/postman";
    static constexpr const char* QUILLO_PATH = "Data/football/quillo";

    // Lists are replaced whole, never appended to: reading a list into a
    // filled one would add football's samples to the baseball ones.
    template <typename T> static T Load(std::string_view sharedPath, std::string_view footballPath) {
        nlohmann::json document = JsonConverter::Parse(JsonConverter::LoadResourceTextfile(sharedPath));
        const nlohmann::json football = JsonConverter::Parse(JsonConverter::LoadResourceTextfile(footballPath));
        for (const auto& [key, list] : football.items())
            document[key] = list;
        T content{};
        JsonConverter::Populate(document, content);
        return content;
    }
};

} // namespace xb
