#pragma once
// A sport's feed, letter or article texts: the shared packaged content with
// every list the sport's own document words for itself in place of the
// shared one.

#include "model/JsonConverter.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace xb::SportTextContent {

// Lists are replaced whole, never appended to: reading a list into a filled
// one would add the sport's samples to the baseball ones.
template <typename T> T Load(std::string_view sharedPath, std::string_view sportPath) {
    nlohmann::json document = JsonConverter::Parse(JsonConverter::LoadResourceTextfile(sharedPath));
    const nlohmann::json sport = JsonConverter::Parse(JsonConverter::LoadResourceTextfile(sportPath));
    for (const auto& [key, list] : sport.items())
        document[key] = list;
    T content{};
    JsonConverter::Populate(document, content);
    return content;
}

} // namespace xb::SportTextContent
