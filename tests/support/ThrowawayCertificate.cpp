/*
 * Builds a P-256 key and a certificate signed with that same key, then writes each to its own PEM
 * file in the object's temporary folder. Steps passed through Check throw with the step's name,
 * and the unique_ptr deleters free the handles then too. The files go away with the object, so it
 * must outlive whatever opens them.
 */
#include "support/ThrowawayCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

namespace xb::test {
namespace {

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("Making the test certificate failed at ") + what);
}

// The callback must return 1 for success, as OpenSSL's PEM writers do. The file is closed on
// return and on a throw, and a failed open leaves nothing to close.
void WritePem(const std::string& path, const std::function<int(FILE*)>& write) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    Check(file != nullptr, "opening a file");
    Check(write(file.get()) == 1, "writing a file");
}

} // namespace

ThrowawayCertificate::ThrowawayCertificate(const std::string& commonName, const std::string& subjectAltNames) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    Check(key != nullptr, "the key");
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), &X509_free);
    Check(certificate != nullptr, "the certificate");
    // The encoded version counts from zero, so 2 means X.509 v3, the version that has extensions.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Valid from a minute ago, so a clock slightly behind still accepts it, until a day from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName.c_str()),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Issuer and subject are both this certificate, matching the issuer name set above.
    X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
    for (const auto& [extension, value] : {std::pair<int, std::string>{NID_subject_alt_name, subjectAltNames},
                                           {NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* made = X509V3_EXT_conf_nid(nullptr, &context, extension, value.c_str());
        Check(made != nullptr, "an extension");
        // X509_add_ext stores a copy, so the extension made here still has to be freed.
        X509_add_ext(certificate.get(), made, -1);
        X509_EXTENSION_free(made);
    }
    // The signature covers the fields and extensions, so this must come after all of them are set.
    Check(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0, "signing");
    WritePem(KeyFile(), [&](FILE* file) {
        return PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    WritePem(CertificateFile(), [&](FILE* file) { return PEM_write_X509(file, certificate.get()); });
}

} // namespace xb::test
