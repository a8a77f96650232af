/*
 * Turns a set of record changes into one self-checking byte frame, and reads a journal of such
 * frames back into the latest change of each key. FrameOf lays out index lines and stored bytes in
 * the same order, and ReadFrame walks them in that order, so the two must change together. Read
 * passes each frame's end on as the next one's start and stops at the first that is not whole. It
 * also lends ReadFrame a lookup into the changes gathered so far, from which patched records are
 * rebuilt.
 */
#include "store/FolderJournal.h"

#include "store/DurableFiles.h"
#include "store/RecordFile.h"
#include "store/RecordPatch.h"
#include "store/StorageKey.h"

#include <map>
#include <sstream>
#include <system_error>
#include <stdexcept>

namespace xb::FolderJournal {
namespace {

constexpr std::string_view FRAME_MAGIC = "XB21JRNL";
constexpr std::size_t LENGTH_SIZE = 8;
constexpr std::string_view JOURNAL_EXTENSION = ".journal";

std::string HexOf(std::string_view bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        hex += DIGITS[value >> 4];
        hex += DIGITS[value & 0xF];
    }
    return hex;
}

// Least significant byte first, whatever the machine's own order: 258 is stored as 02 01 followed
// by six zero bytes. LengthAt relies on the same order.
void AppendLength(std::string& out, std::uint64_t value) {
    for (std::size_t i = 0; i < LENGTH_SIZE; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::optional<std::uint64_t> LengthAt(std::string_view in, std::size_t offset) {
    if (in.size() < offset + LENGTH_SIZE) return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < LENGTH_SIZE; ++i)
        value |= std::uint64_t{static_cast<unsigned char>(in[offset + i])} << (8 * i);
    return value;
}

struct Entry {
    std::string fileName;
    bool written = false;
    bool patched = false;
    // Bytes taken in the journal, so the patch's own size for a patched entry, while headerHex
    // still describes the full record.
    std::uint64_t length = 0;
    std::string headerHex;
    std::string baseHeaderHex;
};

// Fields are split at white space, and one bad line rejects the whole index rather than skipping a
// change. An empty text gives an empty list, which stands for a frame without changes.
std::optional<std::vector<Entry>> ParseIndex(std::string_view text) {
    std::istringstream in{std::string(text)};
    std::vector<Entry> entries;
    std::string kind;
    while (in >> kind) {
        Entry entry;
        in >> entry.fileName;
        if (!StorageKey::IsValid(entry.fileName)) return std::nullopt;
        if (kind == "W" || kind == "P") {
            entry.written = true;
            entry.patched = kind == "P";
            if (!(in >> entry.length >> entry.headerHex)) return std::nullopt;
            if (entry.patched && !(in >> entry.baseHeaderHex)) return std::nullopt;
        } else if (kind != "D") {
            return std::nullopt;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// A frame starting at `offset`: its changes and where it ends, or how the
// bytes there fall short of one.
struct FrameRead {
    // Set exactly when the frame is whole, even if the list is empty; only then does `end` count,
    // and otherwise only `shortfall` does.
    std::optional<std::vector<StoredChange>> changes;
    std::uint64_t end = 0;
    Tail shortfall = Tail::None;
};

FrameRead ShortOf(Tail tail) {
    return {std::nullopt, 0, tail};
}

// The whole record of a key as the frames before the one being read left it;
// null when they hold none.
using BaseOf = std::function<std::shared_ptr<const std::string>(const std::string& fileName)>;

// The record a patch entry yields, when its base and its result both check.
std::shared_ptr<const std::string> Patched(const Entry& entry, std::string_view patch, const BaseOf& baseOf) {
    const auto base = baseOf(entry.fileName);
    if (!base || HexOf(std::string_view(*base).substr(0, RecordFile::HEADER_SIZE)) != entry.baseHeaderHex)
        return nullptr;
    auto record = RecordPatch::Apply(*base, patch, MAX_READ_BYTES);
    // The header comparison shows that this is the record the index promised; Unwrap then checks
    // that the rest of the record fits that header.
    if (!record || HexOf(std::string_view(*record).substr(0, RecordFile::HEADER_SIZE)) != entry.headerHex ||
        !RecordFile::Unwrap(*record).valid)
        return nullptr;
    return std::make_shared<const std::string>(std::move(*record));
}

FrameRead ReadFrame(const DurableFiles::ReadableFile& file, std::uint64_t offset, const BaseOf& baseOf) {
    // Read keeps `offset` below the file's size, so this cannot wrap. `at` further down counts
    // from the frame's start, not the file's.
    const std::uint64_t left = file.size - offset;
    const std::string start = DurableFiles::ReadAt(file, offset, FRAME_MAGIC.size() + LENGTH_SIZE);
    // An append may have stopped inside the magic: a remainder of "XB2" counts as cut, "XBz" as
    // damaged.
    if (start.size() < FRAME_MAGIC.size())
        return ShortOf(FRAME_MAGIC.starts_with(start) ? Tail::Cut : Tail::Damaged);
    if (std::string_view(start).substr(0, FRAME_MAGIC.size()) != FRAME_MAGIC) return ShortOf(Tail::Damaged);
    const auto indexLength = LengthAt(start, FRAME_MAGIC.size());
    if (!indexLength) return ShortOf(Tail::Cut);
    std::uint64_t at = FRAME_MAGIC.size() + LENGTH_SIZE;
    // What runs past the file is a cut commit; what runs past the most the
    // game writes is not read at all.
    const auto fallsShort = [&](std::uint64_t length) {
        // Subtracting keeps a huge stored length from overflowing a sum: with 100 bytes left and
        // `at` at 16, a length of 90 exceeds 84 and is cut. The sum in the next test cannot
        // overflow once this one has passed.
        if (length > left - at) return Tail::Cut;
        if (offset + at + length > MAX_READ_BYTES) return Tail::Damaged;
        return Tail::None;
    };
    if (const Tail shortfall = fallsShort(*indexLength); shortfall != Tail::None) return ShortOf(shortfall);
    const std::string indexFile = DurableFiles::ReadAt(file, offset + at, static_cast<std::size_t>(*indexLength));
    const auto index = RecordFile::Unwrap(indexFile);
    if (!index.valid) return ShortOf(Tail::Damaged);
    at += *indexLength;
    const auto entries = ParseIndex(index.payload);
    if (!entries) return ShortOf(Tail::Damaged);
    std::vector<StoredChange> changes;
    for (const auto& entry : *entries) {
        if (!entry.written) {
            changes.push_back({entry.fileName, std::nullopt});
            continue;
        }
        if (const Tail shortfall = fallsShort(entry.length); shortfall != Tail::None) return ShortOf(shortfall);
        const std::string stored = DurableFiles::ReadAt(file, offset + at, static_cast<std::size_t>(entry.length));
        if (entry.patched) {
            auto record = Patched(entry, stored, baseOf);
            if (!record) return ShortOf(Tail::Damaged);
            // Copied before `record` is moved into the span. Offset and length there locate the
            // patch, whereas header and bytes belong to the rebuilt record.
            std::string header = record->substr(0, RecordFile::HEADER_SIZE);
            changes.push_back({entry.fileName, Span{offset + at, entry.length, std::move(header), std::move(record)}});
            at += entry.length;
            continue;
        }
        const std::string_view header = std::string_view(stored).substr(0, RecordFile::HEADER_SIZE);
        if (HexOf(header) != entry.headerHex || !RecordFile::Unwrap(stored).valid) return ShortOf(Tail::Damaged);
        changes.push_back({entry.fileName, Span{offset + at, entry.length, std::string(header), nullptr}});
        at += entry.length;
    }
    return {std::move(changes), offset + at, Tail::None};
}

} // namespace

std::filesystem::path PathOf(const std::filesystem::path& folder) {
    return folder.parent_path() / (folder.filename().string() + std::string(JOURNAL_EXTENSION));
}

std::vector<std::string_view> Frame::Pieces() const {
    std::vector<std::string_view> pieces{head};
    pieces.insert(pieces.end(), records.begin(), records.end());
    return pieces;
}

// Removals have no element in `records`, so the results line up with the index's written entries,
// not with all changes. A head of 100 bytes and records of 40 and 60 give 100 and 140.
std::vector<std::uint64_t> Frame::RecordOffsets() const {
    std::vector<std::uint64_t> offsets;
    std::uint64_t at = head.size();
    for (const auto record : records) {
        offsets.push_back(at);
        at += record.size();
    }
    return offsets;
}

std::size_t Frame::Size() const {
    std::size_t size = head.size();
    for (const auto record : records)
        size += record.size();
    return size;
}

Frame FrameOf(const Changes& changes, const Patches& patches) {
    std::string index;
    Frame frame;
    for (const Change& change : changes) {
        StorageKey::Validate(change.fileName);
        // Tested before the patches, so a removal stays one even if `patches` names its key, and
        // it adds no bytes after the head.
        if (!change.recordFile) {
            index += "D " + change.fileName + "\n";
            continue;
        }
        const std::string& record = *change.recordFile;
        if (record.size() < RecordFile::HEADER_SIZE || !record.starts_with(RecordFile::MAGIC))
            throw std::invalid_argument("Not a record file: " + change.fileName);
        const std::string headerHex = HexOf(std::string_view(record).substr(0, RecordFile::HEADER_SIZE));
        if (const auto patch = patches.find(change.fileName); patch != patches.end()) {
            index += "P " + change.fileName + " " + std::to_string(patch->second.bytes.size()) + " " + headerHex +
                     " " + HexOf(patch->second.baseHeader) + "\n";
            frame.records.emplace_back(patch->second.bytes);
            continue;
        }
        index += "W " + change.fileName + " " + std::to_string(record.size()) + " " + headerHex + "\n";
        frame.records.emplace_back(record);
    }
    const std::string wrappedIndex = RecordFile::Wrap(index);
    frame.head.reserve(FRAME_MAGIC.size() + LENGTH_SIZE + wrappedIndex.size());
    frame.head += FRAME_MAGIC;
    // Counts the index with its record envelope, because the reader takes that many bytes and
    // unwraps them.
    AppendLength(frame.head, wrappedIndex.size());
    frame.head += wrappedIndex;
    return frame;
}

Unreadable::Unreadable(StoreRefusal refusal)
    : std::runtime_error("Cannot read the journal: " + refusal.detail), refusal(std::move(refusal)) {}

std::optional<Contents> Read(const std::filesystem::path& journal) {
    const DurableFiles::ReadableFile file = DurableFiles::OpenForReading(journal);
    if (file.status == LoadStatus::Missing) return std::nullopt;
    if (file.status == LoadStatus::Unreadable) throw Unreadable(StoreRefusal::FromErrno(file.errorNumber, file.error));
    Contents contents;
    contents.size = file.size;
    std::map<std::string, StoredChange> last;
    // Looks only in `last`, which a frame's changes reach after it was read whole; a patch
    // therefore never builds on a record of its own frame. Rebuilt records come from memory, since
    // their place in the file holds just the patch; others are read again.
    const BaseOf baseOf = [&](const std::string& fileName) -> std::shared_ptr<const std::string> {
        const auto found = last.find(fileName);
        if (found == last.end() || !found->second.record) return nullptr;
        const Span& span = *found->second.record;
        if (span.bytes) return span.bytes;
        return std::make_shared<const std::string>(
            DurableFiles::ReadAt(file, span.offset, static_cast<std::size_t>(span.length)));
    };
    try {
        // wholeSize doubles as the read position, so after a break it marks the end of the last
        // whole frame. An empty file skips the loop and yields empty contents, unlike a missing
        // one.
        while (contents.wholeSize < file.size) {
            auto frame = ReadFrame(file, contents.wholeSize, baseOf);
            if (!frame.changes) {
                contents.tail = frame.shortfall;
                break;
            }
            contents.wholeSize = frame.end;
            for (auto& change : *frame.changes) {
                auto& latest = last[change.fileName];
                // An empty name means the key was just inserted. With values v1, v2 and v3 in
                // three frames, `before` ends with v2 and `last` with v3.
                if (!latest.fileName.empty()) contents.before[change.fileName] = std::move(latest);
                latest = std::move(change);
            }
        }
    } catch (const std::system_error& e) {
        // A failed read discards the frames already gathered as well, so a caller never takes an
        // I/O error for a short journal.
        throw Unreadable(StoreRefusal::FromErrno(e.code().value(), e.what()));
    }
    contents.changes.reserve(last.size());
    // The map's order makes the result sorted by key, not by commit.
    for (auto& [name, change] : last)
        contents.changes.push_back(std::move(change));
    return contents;
}

} // namespace xb::FolderJournal
