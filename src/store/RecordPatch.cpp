#include "store/RecordPatch.h"

#include <zstd.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>

namespace xb::RecordPatch {
namespace {

// The decoder's default limit: a window past it would need its setting raised
// on every reader.
constexpr int MAX_WINDOW_LOG = 27;
// The smallest window the format allows.
constexpr int MIN_WINDOW_LOG = 10;
// zstd's fastest strategy, skipping ahead a little faster than level 1: a day's
// record differs from the day before in short scattered runs, which a deeper
// search finds no better. With a larger hash table than zstd picks for the
// level the patch stays as small as level 3 made it, in two thirds of the time.
constexpr int COMPRESSION_LEVEL = -1;
// The hash table has a sixteenth of the window in entries, within these
// bounds: enough to find the unchanged runs of a season, and for a small
// record little to clear.
constexpr int MAX_HASH_LOG = 16;
constexpr int MIN_HASH_LOG = 10;

struct CompressorFree {
    void operator()(ZSTD_CCtx* context) const { ZSTD_freeCCtx(context); }
};
struct DecompressorFree {
    void operator()(ZSTD_DCtx* context) const { ZSTD_freeDCtx(context); }
};

// The window must reach from the end of the target back to the start of the
// base, or the base's early bytes cannot be matched.
std::optional<int> WindowLogFor(std::size_t span) {
    const int log = std::max<int>(MIN_WINDOW_LOG, std::bit_width(std::max<std::size_t>(span, 1) - 1));
    if (log > MAX_WINDOW_LOG) return std::nullopt;
    return log;
}

// One context per writer thread: a fresh one costs a large allocation per patch.
ZSTD_CCtx* ThreadCompressor() {
    thread_local std::unique_ptr<ZSTD_CCtx, CompressorFree> context(ZSTD_createCCtx());
    return context.get();
}

// Room for a patch of `size` bytes on the writer's thread, kept from one patch
// to the next: filling a fresh half of a large record with zeros first cost
// more than copying out the few kilobytes a patch takes.
char* ThreadPatchRoom(std::size_t size) {
    thread_local std::string room;
    if (room.size() < size) room.resize(size);
    return room.data();
}

} // namespace

std::optional<std::string> Make(std::string_view base, std::string_view target) {
    const auto windowLog = WindowLogFor(base.size() + target.size());
    ZSTD_CCtx* context = ThreadCompressor();
    if (!windowLog || !context) return std::nullopt;
    ZSTD_CCtx_reset(context, ZSTD_reset_session_and_parameters);
    const int hashLog = std::clamp(*windowLog - 4, MIN_HASH_LOG, MAX_HASH_LOG);
    // No checksum of zstd's own: the record a patch yields carries its digest,
    // which the reader checks anyway.
    if (ZSTD_isError(ZSTD_CCtx_setParameter(context, ZSTD_c_compressionLevel, COMPRESSION_LEVEL)) ||
        ZSTD_isError(ZSTD_CCtx_setParameter(context, ZSTD_c_checksumFlag, 0)) ||
        ZSTD_isError(ZSTD_CCtx_setParameter(context, ZSTD_c_windowLog, *windowLog)) ||
        ZSTD_isError(ZSTD_CCtx_setParameter(context, ZSTD_c_hashLog, hashLog)) ||
        ZSTD_isError(ZSTD_CCtx_refPrefix(context, base.data(), base.size())))
        return std::nullopt;
    // Clearly smaller: at most half the whole record, or the patch is not worth its replay.
    const std::size_t room = target.size() / 2;
    char* out = ThreadPatchRoom(room);
    const std::size_t size = ZSTD_compress2(context, out, room, target.data(), target.size());
    if (ZSTD_isError(size)) return std::nullopt;
    return std::string(out, size);
}

std::optional<std::string> Apply(std::string_view base, std::string_view patch, std::size_t maxSize) {
    const unsigned long long size = ZSTD_getFrameContentSize(patch.data(), patch.size());
    if (size == ZSTD_CONTENTSIZE_UNKNOWN || size == ZSTD_CONTENTSIZE_ERROR || size > maxSize) return std::nullopt;
    // One frame and nothing after it.
    if (ZSTD_findFrameCompressedSize(patch.data(), patch.size()) != patch.size()) return std::nullopt;
    const std::unique_ptr<ZSTD_DCtx, DecompressorFree> context(ZSTD_createDCtx());
    if (!context || ZSTD_isError(ZSTD_DCtx_setParameter(context.get(), ZSTD_d_windowLogMax, MAX_WINDOW_LOG)) ||
        ZSTD_isError(ZSTD_DCtx_refPrefix(context.get(), base.data(), base.size())))
        return std::nullopt;
    std::string target(static_cast<std::size_t>(size), '\0');
    const std::size_t written =
        ZSTD_decompressDCtx(context.get(), target.data(), target.size(), patch.data(), patch.size());
    if (ZSTD_isError(written) || written != target.size()) return std::nullopt;
    return target;
}

} // namespace xb::RecordPatch
