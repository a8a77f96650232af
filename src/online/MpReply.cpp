/*
 * Checks the size, strips line breaks, then parses within the depth limit, turning parser failures
 * into MpReplyError.
 */
#include "online/MpReply.h"

#include <algorithm>
#include <string>

namespace xb {

nlohmann::json MpReply::Parse(std::string_view body) {
    if (body.size() > MAX_BYTES) throw MpReplyError("The server's reply is too large");
    std::string text(body);
    // Breaks inside strings go too; JSON forbids raw ones there.
    text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }),
               text.end());
    // A blank body would otherwise fail as invalid JSON.
    if (text.find_first_not_of(" \t") == std::string::npos) return nullptr;
    try {
        return JsonConverter::ParseWithinDepth(text, MAX_DEPTH);
    } catch (const JsonConverter::TooDeep&) {
        throw MpReplyError("The server's reply is nested too deeply");
    } catch (const nlohmann::json::exception& e) {
        throw MpReplyError(std::string("The server's reply is not JSON: ") + e.what());
    }
}

} // namespace xb
