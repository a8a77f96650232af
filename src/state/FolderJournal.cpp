/*
 * Packs a batch of record changes into one frame that can be checked on its own, and reads a run
 * of such frames back into the last change of each record. FrameOf builds a text index, wraps it
 * as a record file and leaves the records themselves as views; the caller does the writing. Read
 * calls ReadFrame repeatedly with an offset that moves past each whole frame, and lets later
 * changes replace earlier ones. The writer and the reader must agree on the magic, the length's
 * byte order and the index's line format.
 */
#include "state/FolderJournal.h"

#include "model/Logger.h"
#include "state/DurableFiles.h"
#include "state/RecordFile.h"
#include "state/StorageKey.h"

#include <map>
#include <sstream>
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
        // A char may be signed, so a byte such as 0xE9 would shift to a negative table index; as
        // unsigned it is 233, giving digits 14 and 9, "e9".
        const auto value = static_cast<unsigned char>(byte);
        hex += DIGITS[value >> 4];
        hex += DIGITS[value & 0xF];
    }
    return hex;
}

// Lowest byte first, whatever the machine's own order: 300 is written as 2C 01 and six zero bytes.
// LengthAt reads the same order back.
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

// One line of the index. Only a "W" line fills the length and the header; a "D" line, a deletion,
// has no record bytes in the frame.
struct Entry {
    std::string fileName;
    bool written = false;
    std::uint64_t length = 0;
    std::string headerHex;
};

std::optional<std::vector<Entry>> ParseIndex(std::string_view text) {
    // Fields are split at whitespace, so a file name must hold none.
    std::istringstream in{std::string(text)};
    std::vector<Entry> entries;
    std::string kind;
    while (in >> kind) {
        Entry entry;
        in >> entry.fileName;
        if (!StorageKey::IsValid(entry.fileName)) return std::nullopt;
        if (kind == "W") {
            entry.written = true;
            if (!(in >> entry.length >> entry.headerHex)) return std::nullopt;
        } else if (kind != "D") {
            return std::nullopt;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// The changes of the frame at `offset`, and the offset after it; none for a
// frame that is not whole.
std::optional<std::vector<Change>> ReadFrame(std::string_view journal, std::size_t& offset) {
    if (journal.substr(offset, FRAME_MAGIC.size()) != FRAME_MAGIC) return std::nullopt;
    std::size_t at = offset + FRAME_MAGIC.size();
    const auto indexLength = LengthAt(journal, at);
    at += LENGTH_SIZE;
    // The length is compared with what remains rather than added to the position, since a damaged
    // value could be large enough to wrap around. The subtraction cannot wrap, because LengthAt
    // has just found its eight bytes before `at`.
    if (!indexLength || *indexLength > journal.size() - at) return std::nullopt;
    const auto index = RecordFile::Unwrap(journal.substr(at, *indexLength));
    if (!index.valid) return std::nullopt;
    at += *indexLength;
    const auto entries = ParseIndex(index.payload);
    if (!entries) return std::nullopt;
    std::vector<Change> changes;
    for (const auto& entry : *entries) {
        if (!entry.written) {
            changes.push_back({entry.fileName, std::nullopt});
            continue;
        }
        if (entry.length > journal.size() - at) return std::nullopt;
        const std::string_view record = journal.substr(at, entry.length);
        at += entry.length;
        // The header ties these bytes to the index line, and Unwrap then checks the record by
        // itself. A valid record standing in another one's place fails the first test.
        if (HexOf(record.substr(0, RecordFile::HEADER_SIZE)) != entry.headerHex ||
            !RecordFile::Unwrap(record).valid)
            return std::nullopt;
        changes.push_back({entry.fileName, std::string(record)});
    }
    // Moved only once the whole frame has passed, so a rejected frame leaves the caller's offset
    // where it was.
    offset = at;
    return changes;
}

} // namespace

// The extension is appended, not substituted: "saves/slot.1" gives "saves/slot.1.journal". The
// path must not end in a separator, or its last name would be empty.
std::filesystem::path PathOf(const std::filesystem::path& folder) {
    return folder.parent_path() / (folder.filename().string() + std::string(JOURNAL_EXTENSION));
}

// The first piece views this frame's own head, so the frame must neither move nor change while the
// pieces are in use.
std::vector<std::string_view> Frame::Pieces() const {
    std::vector<std::string_view> pieces{head};
    pieces.insert(pieces.end(), records.begin(), records.end());
    return pieces;
}

std::size_t Frame::Size() const {
    std::size_t size = head.size();
    for (const auto record : records)
        size += record.size();
    return size;
}

Frame FrameOf(const Changes& changes) {
    std::string index;
    Frame frame;
    for (const Change& change : changes) {
        StorageKey::Validate(change.fileName);
        if (!change.recordFile) {
            index += "D " + change.fileName + "\n";
            continue;
        }
        const std::string& record = *change.recordFile;
        // The size test also guarantees that a full header can be cut out for the index line
        // below.
        if (record.size() < RecordFile::HEADER_SIZE || !record.starts_with(RecordFile::MAGIC))
            throw std::invalid_argument("Not a record file: " + change.fileName);
        index += "W " + change.fileName + " " + std::to_string(record.size()) + " " +
                 HexOf(std::string_view(record).substr(0, RecordFile::HEADER_SIZE)) + "\n";
        // Records stand in the order of their "W" lines; the reader has no other way to find where
        // each one starts.
        frame.records.emplace_back(record);
    }
    const std::string wrappedIndex = RecordFile::Wrap(index);
    frame.head.reserve(FRAME_MAGIC.size() + LENGTH_SIZE + wrappedIndex.size());
    frame.head += FRAME_MAGIC;
    AppendLength(frame.head, wrappedIndex.size());
    frame.head += wrappedIndex;
    return frame;
}

std::vector<Change> Read(const std::filesystem::path& journal, std::map<std::string, Change>* before) {
    const StoredPayload file = DurableFiles::ReadWhole(journal);
    if (file.status == LoadStatus::Unreadable)
        Logger::LogError("Cannot read the journal " + journal.string() + ": " + file.error);
    std::map<std::string, Change> last;
    std::size_t offset = 0;
    while (offset < file.payload.size()) {
        auto changes = ReadFrame(file.payload, offset);
        if (!changes) {
            Logger::LogWarning("Dropped an unfinished commit at the end of " + journal.string());
            break;
        }
        for (auto& change : *changes) {
            // A new entry has an empty file name, which marks a record not seen before. With
            // changes 1, 2 and 3 of one record, `last` ends with 3 and `before` with 2.
            auto& latest = last[change.fileName];
            if (before && !latest.fileName.empty()) (*before)[change.fileName] = std::move(latest);
            latest = std::move(change);
        }
    }
    std::vector<Change> changes;
    changes.reserve(last.size());
    for (auto& [name, change] : last)
        changes.push_back(std::move(change));
    return changes;
}

} // namespace xb::FolderJournal
