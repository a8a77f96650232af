/*
 * Has the openssl command write a certificate and its key into the given folder, and throws when
 * the command does not end with status 0.
 */
#include "testing/SelfSignedCertificate.h"

#include <cstdlib>
#include <stdexcept>

namespace xb::server::testing {

CertificateFiles MakeSelfSignedCertificate(const std::filesystem::path& folder) {
    const CertificateFiles files{folder / "localhost.crt", folder / "localhost.key"};
    // With -nodes the key is stored without a passphrase, so a server can load it unattended.
    const std::string command =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN=localhost "
        "-addext subjectAltName=DNS:localhost,IP:127.0.0.1 -keyout " + files.key.string() + " -out " +
        files.certificate.string() + " > /dev/null 2>&1";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl made no certificate");
    return files;
}

} // namespace xb::server::testing
