#pragma once
// A self-signed P-256 certificate for localhost and 127.0.0.1, made with the
// openssl command as scripts/run.sh makes it, for the TLS runs.

#include <filesystem>

namespace xb::server::testing {

struct CertificateFiles {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

CertificateFiles MakeSelfSignedCertificate(const std::filesystem::path& folder);

} // namespace xb::server::testing
