#include "online/MpReply.h"

#include <algorithm>
#include <string>

namespace xb {

nlohmann::json MpReply::Parse(std::string_view body) {
    if (body.size() > MAX_BYTES) throw MpReplyError("The server's reply is too large");
    std::string text(body);
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }),
               text.end());
    if (text.find_first_not_of(" \t") == std::string::npos) return nullptr;
    // Depth is bounded while parsing, before anything deep is built.
    const nlohmann::json::parser_callback_t bounded = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > MAX_DEPTH) throw MpReplyError("The server's reply is nested too deeply");
        return true;
    };
    try {
        return nlohmann::json::parse(text, bounded);
    } catch (const nlohmann::json::exception& e) {
        throw MpReplyError(std::string("The server's reply is not JSON: ") + e.what());
    }
}

} // namespace xb
