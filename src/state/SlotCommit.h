#pragma once
// Record writes and removals in one folder that the next load sees whole or not
// at all, as an embedded database commits a transaction. The new records are
// written and synced side by side, each under a pending name of its own; one
// rename then makes the change, and the records are moved to their real names
// after it:
// - a change of one record is that record's own rename into place;
// - a change of a few records renames the folder's empty marker file to a name
//   that lists their pending files (and the last such commit's, whose moves
//   the folder's sync makes last only now). The marker stays for the next
//   commit to rename, so such a commit creates, syncs and removes no file of
//   its own;
// - a change with removals, or too many records for a name, writes a small
//   commit file naming it, synced and renamed into place, and removed once the
//   change is carried out.
// A marker or commit file found later (after a crash or a failed move) is
// carried out again, which is safe to repeat: a pending file is moved only
// while it exists. Pending files that nothing names were left before their
// commit, and are removed.
//
// Durability rests on what the common file systems give: a synced new file
// keeps its name, and a folder sync makes every rename and removal in it
// made before it last; renames not synced yet may reach the disk in any order.

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace xb {

class SlotCommit {
public:
    struct Change {
        // A storage key: the file is the key + ".binary".
        std::string fileName;
        // The whole record file, or none to remove the record.
        std::optional<std::string> recordFile;
    };
    // Called with a record's real path just before its new file replaces it.
    using BeforeReplace = std::function<void(const std::filesystem::path& target)>;

    // The commit was made, so the change will happen, but its records are not
    // all in place yet.
    class NotCarriedOut : public std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static constexpr std::string_view COMMIT_FILE = ".commit";
    static constexpr std::string_view MARKER_PREFIX = ".committed-";
    static constexpr std::string_view PENDING_PREFIX = ".pending-";

    // Throws when the commit could not be made, the folder as it was; or
    // NotCarriedOut, after which Recover finishes the change.
    static void Commit(const std::filesystem::path& folder,
                       const std::vector<std::reference_wrapper<const Change>>& changes,
                       const BeforeReplace& beforeReplace);
    // Finishes the commits found in `folder`, if any, and removes what an
    // unfinished one left and the marker. True when it changed a record or
    // removed a leftover. Pending files exist only while a commit runs, so no
    // commit of the folder may run meanwhile.
    static bool Recover(const std::filesystem::path& folder, const BeforeReplace& beforeReplace);
};

} // namespace xb
