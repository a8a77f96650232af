#pragma once
// Football's feed, letter and article texts: the shared packaged content with
// the lists football words for itself read over it from the football folder.

#include "model/JsonConverter.h"

#include <string_view>

namespace xb {

class FootballTextContent {
public:
    static constexpr const char* PERSONA_PATH = "Data/football/persona";
    static constexpr const char* POSTMAN_PATH = "Data/football/postman";
    static constexpr const char* QUILLO_PATH = "Data/football/quillo";

    // `shared` with every list of the football document in place of its own.
    template <typename T> static T Over(T shared, std::string_view footballPath) {
        JsonConverter::Populate(JsonConverter::Parse(JsonConverter::LoadResourceTextfile(footballPath)), shared);
        return shared;
    }
    template <typename T> static T Load(std::string_view sharedPath, std::string_view footballPath) {
        return Over(JsonConverter::FromResFile<T>(sharedPath), footballPath);
    }
};

} // namespace xb
