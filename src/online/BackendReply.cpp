/*
 * Turns both malformed JSON and too deep nesting into an empty result, so callers check one thing
 * and catch neither.
 */
#include "online/BackendReply.h"

#include "model/JsonConverter.h"

namespace xb::BackendReply {

std::optional<nlohmann::json> Parse(std::string_view body) {
    try {
        return JsonConverter::ParseWithinDepth(body, MAX_DEPTH);
    } catch (const JsonConverter::TooDeep&) {
        return std::nullopt;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace xb::BackendReply
