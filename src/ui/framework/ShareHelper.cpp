/*
 * Passes the text on to OsTaskHelper's clipboard copy and returns its result.
 */
#include "ui/framework/ShareHelper.h"

#include "ui/framework/OsTaskHelper.h"

namespace xb {

bool ShareHelper::ShareText(const std::string& text) {
    return OsTaskHelper::CopyToClipboard(text);
}

} // namespace xb
