#include "state/BugReport.h"

#include "state/GameSave.h"
#include "state/RecordCodec.h"

#include <openssl/evp.h>
#include <stdexcept>

namespace xb {

std::string BugReport::BuildFile(const std::shared_ptr<GameSave>& snapshot) {
    if (!snapshot) throw std::invalid_argument("No snapshot for the bug report");
    return EncodeBase64(RecordCodec::Encode(snapshot));
}

std::string BugReport::EncodeBase64(std::string_view bytes) {
    // Base64 writes 4 characters for every 3 bytes begun, and EVP adds a terminator.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

} // namespace xb
