#pragma once
// A folder's journal of record changes: each commit of the folder is one frame
// appended to it and synced once; its records reach their real names later,
// when the store compacts the journal. A start puts every record the journal
// names in place, durably, and empties it; so does a compaction.
//
// A frame is the magic "XB21JRNL", the length of its index, the index (a
// record file: it names each change with the header of its record, whose
// digest stands for the record's bytes), then the records one after another.
// A record replacing one of an earlier frame may be stored as a patch against
// it (RecordPatch); its index line names the header of the record it yields
// and of the record it is made against, and a replay that cannot make the one
// from the other takes the frame for damaged.
// A frame cut short, as a crash while appending leaves it, ends the journal:
// that commit never happened. A damaged frame ends it too, and nothing after
// it is taken: a later day without the damaged one would mix two saves.

#include "store/SlotCommit.h"
#include "store/StoreRefusal.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace xb::FolderJournal {

using Change = SlotCommit::Change;
using Changes = std::vector<std::reference_wrapper<const Change>>;
// A change's record stored as the patch that makes it from the key's record
// of an earlier frame, whose header is `baseHeader`.
struct Patch {
    std::string bytes;
    std::string baseHeader;
};
using Patches = std::map<std::string, Patch>;

// The journal of `folder`: beside it, the folder's name + ".journal".
std::filesystem::path PathOf(const std::filesystem::path& folder);
// One frame of the changes, in pieces to be written one after another: its
// head, then views of the records' files, or of the patches of those keys
// that `patches` names, which must outlive them. Throws
// std::invalid_argument for a record that is not a whole record file.
struct Frame {
    std::string head;
    std::vector<std::string_view> records;
    std::vector<std::string_view> Pieces() const;
    std::size_t Size() const;
    // Where each of `records` begins, from the frame's start.
    std::vector<std::uint64_t> RecordOffsets() const;
};
Frame FrameOf(const Changes& changes, const Patches& patches = {});
// Far above the journal any session writes, which is rewritten past 24 MiB,
// and never passed: a commit that would first puts the records in place.
// Frames beyond it are taken for damage rather than read into memory.
constexpr std::uint64_t MAX_READ_BYTES = std::uint64_t{64} << 20;

// What follows the journal's last whole frame.
enum class Tail {
    None,
    // A frame that runs past the end of the file: a commit a crash cut short.
    Cut,
    // Bytes that are not a whole frame, nor the start of one.
    Damaged,
};

// Where a record lies in the journal, with its header, which holds the digest of the rest.
struct Span {
    std::uint64_t offset = 0;
    std::uint64_t length = 0;
    std::string header;
    // The whole record, when it is held in memory; always so for a record the
    // journal holds as a patch, which the bytes at `offset` are then.
    std::shared_ptr<const std::string> bytes;
};
// A change as the journal holds it: its record's place, or none for a removal.
struct StoredChange {
    std::string fileName;
    std::optional<Span> record;
};

struct Contents {
    // The last change of each record that the whole frames hold, by key.
    std::vector<StoredChange> changes;
    // The change before the last of each record changed more than once.
    std::map<std::string, StoredChange> before;
    // Where the last whole frame ends, and the file.
    std::uint64_t wholeSize = 0;
    std::uint64_t size = 0;
    Tail tail = Tail::None;
};

// A journal that cannot be read at all; nothing of it was taken.
class Unreadable : public std::runtime_error {
public:
    explicit Unreadable(StoreRefusal refusal);
    StoreRefusal refusal;
};

// Reads the journal a frame at a time, checking every record but keeping none
// in memory, only where each lies, save the records it made from patches. None
// when there is no journal. Throws Unreadable for anything but a regular file
// (which is never followed or waited on) and for a file it cannot read.
std::optional<Contents> Read(const std::filesystem::path& journal);

} // namespace xb::FolderJournal
