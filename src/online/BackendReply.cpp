#include "online/BackendReply.h"

#include "model/JsonConverter.h"

namespace xb::BackendReply {

std::optional<nlohmann::json> Parse(std::string_view body) {
    bool tooDeep = false;
    auto document = nlohmann::json::parse(
        body.begin(), body.end(),
        [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
            if (depth <= MAX_DEPTH) return true;
            tooDeep = true;
            return false;
        },
        false);
    if (tooDeep || document.is_discarded()) return std::nullopt;
    return document;
}

} // namespace xb::BackendReply
