#pragma once
// The commit files of an earlier version of the store, which a start still
// finishes: a commit wrote its records under pending names, then either
// renamed the folder's marker file to a name listing their pending files, or
// wrote a small commit file naming its writes and removals; the records were
// moved to their real names after. Finishing one again is safe to repeat: a
// pending file is moved only while it exists. Pending files that nothing
// names were left before their commit, and are removed. The store's own
// commits go through the folder's journal (FolderJournal), with this change type.

#include <filesystem>
#include <functional>
#include <memory>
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
        // The whole record file, or null to remove the record. Shared, so that
        // the journal's writer keeps a replaced record for its next patch
        // without a copy of it.
        std::shared_ptr<const std::string> recordFile;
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

    // Finishes the commits found in `folder`, if any, and removes what an
    // unfinished one left and the marker. True when it changed a record or
    // removed a leftover. Pending files exist only while a commit runs, so no
    // commit of the folder may run meanwhile.
    static bool Recover(const std::filesystem::path& folder, const BeforeReplace& beforeReplace);
};

} // namespace xb
