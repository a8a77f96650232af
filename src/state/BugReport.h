#pragma once
// The file of a bug report: a snapshot of the career written as one object
// graph by the rules of a save file, then turned into Base64 text for the
// backend's upload. The player is shown what it holds before sending.

#include "store/RecordCodec.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace xb {

class BugReport {
public:
    // What the report holds and what it never holds, shown before it is sent.
    static constexpr const char* CONTENTS_KEY = "bug_report_contents";

    // The sport's snapshot of the career; throws when it cannot be written.
    template <class TSnapshot> static std::string BuildFile(const std::shared_ptr<TSnapshot>& snapshot) {
        if (!snapshot) throw std::invalid_argument("No snapshot for the bug report");
        return EncodeBase64(RecordCodec::Encode(snapshot));
    }
    static std::string EncodeBase64(std::string_view bytes);
};

} // namespace xb
