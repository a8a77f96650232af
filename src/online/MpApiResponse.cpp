/*
 * Reads the base reply from JSON text, turning an MpReplyError into no value.
 */
#include "online/MpApiResponse.h"

#include "online/MpReply.h"

namespace xb {

std::optional<MpApiResponse> MpApiResponse::Parse(std::string_view json) {
    try {
        return MpReply::Read<MpApiResponse>(json);
    } catch (const MpReplyError&) {
        return std::nullopt;
    }
}

} // namespace xb
