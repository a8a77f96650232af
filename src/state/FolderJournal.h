#pragma once
// A folder's journal of record changes: each commit of the folder is one frame
// appended to it and synced once; its records reach their real names later,
// when the store compacts the journal. A start puts every record the journal
// names in place, durably, and empties it; so does a compaction.
//
// A frame is the magic "XB21JRNL", the length of its index, the index (a
// record file: it names each change with the header of its record, whose
// digest stands for the record's bytes), then the records one after another.
// A frame cut short or damaged, as a crash while appending leaves it, ends the
// journal: that commit never happened, and nothing after it is read.

#include "state/SlotCommit.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace xb::FolderJournal {

using Change = SlotCommit::Change;
using Changes = std::vector<std::reference_wrapper<const Change>>;

// The journal of `folder`: beside it, the folder's name + ".journal".
std::filesystem::path PathOf(const std::filesystem::path& folder);
// One frame of the changes, in pieces to be written one after another: its
// head, then views of the records' files, which must outlive them. Throws
// std::invalid_argument for a record that is not a whole record file.
struct Frame {
    std::string head;
    std::vector<std::string_view> records;
    std::vector<std::string_view> Pieces() const;
    std::size_t Size() const;
};
Frame FrameOf(const Changes& changes);
// The last change of each record that the journal's whole frames hold, by key;
// with `before`, also the change before the last of each record changed more than once.
std::vector<Change> Read(const std::filesystem::path& journal, std::map<std::string, Change>* before = nullptr);

} // namespace xb::FolderJournal
