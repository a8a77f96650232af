/*
 * Wraps libcrypto for hex coding, random bytes, digests, password hashes and sealed texts.
 * Password hashing and sealing each draw fresh random bytes and write their binary parts as hex,
 * so a result is plain text that carries all but the password or key. Checking a password and
 * opening a sealed text take that text apart again. Malformed input there yields false or nothing,
 * while a failing library call on the producing side throws. No state is kept between calls.
 */
#include "frame/Crypto.h"

#include "frame/Numbers.h"

#include <memory>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <stdexcept>
#include <vector>

namespace xb::server {
namespace {

constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;
constexpr std::uint64_t kScryptR = 8;
constexpr std::uint64_t kScryptP = 1;
constexpr std::size_t kNonceBytes = 12;
constexpr std::size_t kTagBytes = 16;

// A const string or a view comes here; a mutable string picks the overload below, which gives the
// library a buffer to write into.
const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// Gives nothing when the library rejects the parameters, such as an `n` that is not a power of two
// above 1.
std::optional<std::string> Scrypt(std::string_view password, std::string_view salt, std::uint64_t n,
                                  std::uint64_t r, std::uint64_t p) {
    std::string out(kHashBytes, '\0');
    // Room for the cost's own memory: 128 * N * r bytes, with some to spare.
    const std::uint64_t maxMemory = 256 * n * r + (1u << 20);
    if (EVP_PBE_scrypt(password.data(), password.size(), Bytes(salt), salt.size(), n, r, p, maxMemory,
                       Bytes(out), out.size()) != 1)
        return std::nullopt;
    return out;
}

// Empty parts are kept, so "a$$b" gives three and a text without the separator gives one. The
// views point into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// Lets the unique_ptr free the context on every way out, thrown exceptions included.
struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

} // namespace

std::string ToHex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // A plain char may be signed, and shifting a negative one would index before the table. As
        // unsigned, 0xE9 gives 14 and 9, written "e9".
        const auto byte = static_cast<unsigned char>(c);
        hex += digits[byte >> 4];
        hex += digits[byte & 0x0F];
    }
    return hex;
}

// Takes both letter cases; an odd length or any other character gives nothing. An empty text
// decodes to empty bytes, which is a result and not a failure.
std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = nibble(hex[i]);
        const int low = nibble(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
    }
    return bytes;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // Failure must throw: the buffer still holds its zero fill, which would otherwise pass for
    // random bytes.
    if (RAND_bytes(Bytes(bytes), static_cast<int>(count)) != 1)
        throw std::runtime_error("The random source failed");
    return bytes;
}

std::string RandomHexId(std::size_t bytes) {
    return ToHex(RandomBytes(bytes));
}

std::string HmacSha256(std::string_view key, std::string_view message) {
    // Sized for the longest digest the library makes, then cut to the length it reports, 32 bytes
    // for SHA-256.
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), Bytes(message), message.size(),
              Bytes(digest), &length))
        throw std::runtime_error("HMAC-SHA-256 failed");
    digest.resize(length);
    return digest;
}

std::string Sha256(std::string_view message) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(Bytes(message), message.size(), Bytes(digest));
    return digest;
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    // Digests of equal length, so neither the length nor the first difference shows.
    const std::string left = Sha256(a);
    // Both digests have 32 bytes, so one length serves the comparison whatever the lengths of `a`
    // and `b`.
    const std::string right = Sha256(b);
    return CRYPTO_memcmp(left.data(), right.data(), left.size()) == 0 && a.size() == b.size();
}

// The cost and both scrypt parameters go into the text beside the salt, since checking reads them
// from there and not from the constants above. Two hashes of one password differ by their salts.
std::string HashPassword(std::string_view password, std::uint64_t costN) {
    const std::string salt = RandomBytes(kSaltBytes);
    const auto hash = Scrypt(password, salt, costN, kScryptR, kScryptP);
    if (!hash) throw std::runtime_error("scrypt refused its cost");
    return "scrypt$" + std::to_string(costN) + "$" + std::to_string(kScryptR) + "$" + std::to_string(kScryptP) +
           "$" + ToHex(salt) + "$" + ToHex(*hash);
}

bool VerifyPassword(std::string_view password, std::string_view stored) {
    const auto parts = Split(stored, '$');
    // Exactly six parts: "scrypt", N, r, p, salt and hash. Hex holds no '$', so neither binary
    // part can add a separator.
    if (parts.size() != 6 || parts[0] != "scrypt") return false;
    const auto n = ParseInteger(parts[1]);
    const auto r = ParseInteger(parts[2]);
    const auto p = ParseInteger(parts[3]);
    const auto salt = FromHex(parts[4]);
    const auto expected = FromHex(parts[5]);
    // The ranges are checked before the casts to unsigned, where a negative number would turn into
    // a huge cost. The hash's length is checked because the comparison below reads kHashBytes from
    // both sides.
    if (!n || !r || !p || *n < 2 || *r < 1 || *p < 1 || !salt || !expected || expected->size() != kHashBytes)
        return false;
    const auto actual = Scrypt(password, *salt, static_cast<std::uint64_t>(*n), static_cast<std::uint64_t>(*r),
                               static_cast<std::uint64_t>(*p));
    return actual && CRYPTO_memcmp(actual->data(), expected->data(), kHashBytes) == 0;
}

std::string Seal(std::string_view key, std::string_view plain) {
    if (key.size() != 32) throw std::invalid_argument("The sealing key must have 32 bytes");
    // GCM needs a nonce that is never repeated under one key, so each call draws its own; 12 bytes
    // is the cipher's default length and needs no setting.
    const std::string nonce = RandomBytes(kNonceBytes);
    CipherContext context(EVP_CIPHER_CTX_new());
    // GCM adds no padding, so the cipher text is as long as the plain one.
    std::string cipher(plain.size(), '\0');
    std::string tag(kTagBytes, '\0');
    int length = 0;
    // The order matters: the tag can be read only after the final step has closed the encryption.
    if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce)) != 1 ||
        EVP_EncryptUpdate(context.get(), Bytes(cipher), &length, Bytes(plain), static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), Bytes(cipher) + length, &length) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, Bytes(tag)) != 1)
        throw std::runtime_error("Sealing failed");
    // Open cuts at these fixed lengths. A plain text of 5 bytes makes 12 + 16 + 5 = 33 bytes,
    // written as 66 digits.
    return ToHex(nonce) + ToHex(tag) + ToHex(cipher);
}

std::optional<std::string> Open(std::string_view key, std::string_view sealed) {
    const auto bytes = FromHex(sealed);
    // Exactly 28 bytes is a valid sealed text, that of an empty plain one. Checking the size first
    // also keeps the cuts below within range.
    if (key.size() != 32 || !bytes || bytes->size() < kNonceBytes + kTagBytes) return std::nullopt;
    const std::string_view all(*bytes);
    const std::string_view nonce = all.substr(0, kNonceBytes);
    // Copied into a string because the control call takes a mutable pointer.
    std::string tag(all.substr(kNonceBytes, kTagBytes));
    const std::string_view cipher = all.substr(kNonceBytes + kTagBytes);
    CipherContext context(EVP_CIPHER_CTX_new());
    std::string plain(cipher.size(), '\0');
    int length = 0;
    // The expected tag must be set before the final step, which compares it. Until that step
    // succeeds the decrypted bytes are unverified, so a failure returns nothing of them.
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, Bytes(key), Bytes(nonce)) != 1 ||
        EVP_DecryptUpdate(context.get(), Bytes(plain), &length, Bytes(cipher), static_cast<int>(cipher.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, Bytes(tag)) != 1 ||
        EVP_DecryptFinal_ex(context.get(), Bytes(plain) + length, &length) != 1)
        return std::nullopt;
    return plain;
}

} // namespace xb::server
