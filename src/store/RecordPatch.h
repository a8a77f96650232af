#pragma once
// A record written as the change from the record it replaces: a zstd frame
// compressed with the old bytes as its prefix, so a day that changed a few
// kilobytes of a large record stores about that much. Cheap enough for the
// writer's thread, not meant for the main one.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace xb::RecordPatch {

// The patch that turns `base` into `target`, or none when it would not be
// clearly smaller than `target` itself.
std::optional<std::string> Make(std::string_view base, std::string_view target);
// The bytes `patch` yields from `base`; none when the patch is cut or not a
// patch, was made against other bytes of another length, or yields more than
// `maxSize`. The caller checks the result's own digest: a patch carries no
// checksum of its own, so one damaged inside, or applied to the wrong bytes of
// the right length, can still decode.
std::optional<std::string> Apply(std::string_view base, std::string_view patch, std::size_t maxSize);

} // namespace xb::RecordPatch
