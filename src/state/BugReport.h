#pragma once
// The file of a bug report: a snapshot of the career written as one object
// graph by the rules of a save file, then turned into Base64 text for the
// backend's upload. The player is shown what it holds before sending.

#include <memory>
#include <string>
#include <string_view>

namespace xb {

class GameSave;

class BugReport {
public:
    // What the report holds and what it never holds, shown before it is sent.
    static constexpr const char* CONTENTS_KEY = "bug_report_contents";

    // Throws when the snapshot cannot be written.
    static std::string BuildFile(const std::shared_ptr<GameSave>& snapshot);
    static std::string EncodeBase64(std::string_view bytes);
};

} // namespace xb
