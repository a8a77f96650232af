#include "state/BugReport.h"

#include <openssl/evp.h>

namespace xb {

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
