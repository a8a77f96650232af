#pragma once
// Reading the game backend's JSON replies: a member of the wrong type or a
// missing one reads as empty, so a malformed reply is told apart by what the
// caller needs of it.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xb::BackendReply {

// Copying or writing out a value recurses once a level, so a reply nested
// deeper than any the backend sends would end the game on a full stack.
inline constexpr int MAX_DEPTH = 64;

// The document of a reply; none when it is not JSON or nests deeper than MAX_DEPTH.
std::optional<nlohmann::json> Parse(std::string_view body);

inline std::string TextOf(const nlohmann::json& document, const char* key) {
    const auto found = document.find(key);
    return found != document.end() && found->is_string() ? found->get<std::string>() : std::string();
}

inline long long IntegerOf(const nlohmann::json& document, const char* key) {
    const auto found = document.find(key);
    return found != document.end() && found->is_number_integer() ? found->get<long long>() : 0;
}

// The objects of the array `key` of a reply; none when it holds no such array.
inline std::optional<std::vector<nlohmann::json>> ListOf(const std::optional<nlohmann::json>& reply,
                                                         const char* key) {
    if (!reply || !reply->is_object()) return std::nullopt;
    const auto found = reply->find(key);
    if (found == reply->end() || !found->is_array()) return std::nullopt;
    std::vector<nlohmann::json> objects;
    for (const auto& entry : *found)
        if (entry.is_object()) objects.push_back(entry);
    return objects;
}

} // namespace xb::BackendReply
