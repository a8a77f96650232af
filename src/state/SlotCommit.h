#pragma once
// Record writes and removals in one folder that the next load sees whole or not
// at all, as an embedded database commits a transaction. Each new record is
// written and synced under a pending name of its own, as soon as it is known;
// then a small commit file naming the change is synced and renamed into place,
// and that rename is the moment the change happens. Only then are the records
// moved to their real names and the removed ones deleted; the commit file goes
// last. A commit file found later (after a crash or a failed move) is carried
// out again, which is safe to repeat; pending files that no commit file names
// were left before their commit, and are removed.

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
        // The pending file WritePending already wrote it to, or empty to write it at the commit.
        std::string pendingFile;
    };
    // Called with a record's real path just before its new file replaces it.
    using BeforeReplace = std::function<void(const std::filesystem::path& target)>;

    // The commit was made, so the change will happen, but its records are not
    // all in place yet.
    class NotCarriedOut : public std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    static constexpr std::string_view COMMIT_FILE = ".commit";
    static constexpr std::string_view PENDING_PREFIX = ".pending-";

    // Writes and syncs `recordFile` under a new pending name for `fileName`; returns the name.
    static std::string WritePending(const std::filesystem::path& folder, const std::string& fileName,
                                    std::string_view recordFile);
    // Throws when the commit could not be made: the folder is as it was, but
    // for the pending files it was handed, which stay for another try; or
    // NotCarriedOut, after which Recover finishes the change.
    static void Commit(const std::filesystem::path& folder,
                       const std::vector<std::reference_wrapper<const Change>>& changes,
                       const BeforeReplace& beforeReplace);
    // Finishes the commit found in `folder`, if any, and removes what an
    // unfinished one left. True when it changed anything.
    static bool Recover(const std::filesystem::path& folder, const BeforeReplace& beforeReplace);
};

} // namespace xb
