/*
 * Turns text into JSON values and finds members in them for the templates in the header. Parse
 * works on a stripped copy, while ParseWithinDepth reads the text as it stands.
 */
#include "model/JsonConverter.h"

#include "model/Resources.h"
#include "model/StringExtensions.h"

#include <algorithm>

namespace xb {

std::string JsonConverter::LoadResourceTextfile(std::string_view path) {
    return Resources::ReadText(path);
}

nlohmann::json JsonConverter::Parse(std::string_view json) {
    std::string text(json);
    // Carriage returns go too, so that a document saved with Windows line ends
    // reads like one saved with plain line feeds.
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }),
               text.end());
    return nlohmann::json::parse(text);
}

nlohmann::json JsonConverter::ParseWithinDepth(std::string_view json, int maxDepth) {
    return nlohmann::json::parse(json.begin(), json.end(),
                                 [maxDepth](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
                                     // The outermost value has depth 0, so with maxDepth 1 the
                                     // text [[1]] throws at the number, which has depth 2.
                                     if (depth > maxDepth) throw TooDeep("The document is nested too deeply");
                                     return true;
                                 });
}

const nlohmann::json* JsonConverter::FindMember(const nlohmann::json& json, std::string_view key) {
    if (const auto exact = json.find(key); exact != json.end()) return &*exact;
    // Members iterate in sorted order, not document order: for "id", "ID" is found before "Id".
    // The pointer returned lives only as long as `json`.
    for (const auto& [name, value] : json.items())
        if (StringExtensions::EqualsIgnoringCase(name, key)) return &value;
    return nullptr;
}

} // namespace xb
