#pragma once
// A self-signed P-256 certificate for 127.0.0.1 and localhost, made for one
// test and written as PEM files into a temporary folder: the key and the
// certificate a TLS test server presents, and the certificate again as the
// client's trust file.

#include "support/TestEnvironment.h"

#include <filesystem>
#include <string>

namespace xb::test {

class ThrowawayCertificate {
public:
    // `commonName` and the names it is valid for; the default fits loopback.
    explicit ThrowawayCertificate(const std::string& commonName = "localhost",
                                  const std::string& subjectAltNames = "IP:127.0.0.1,DNS:localhost");

    std::string CertificateFile() const { return (folder_.Path() / "certificate.pem").string(); }
    std::string KeyFile() const { return (folder_.Path() / "key.pem").string(); }

private:
    TempDir folder_;
};

} // namespace xb::test
