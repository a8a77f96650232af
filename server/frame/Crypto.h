#pragma once
// The few primitives of OpenSSL's libcrypto the services use, in the forms they
// need: texts in, hexadecimal or base64url texts out.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace xb::server {

std::string ToHex(std::string_view bytes);
std::optional<std::string> FromHex(std::string_view hex);

std::string RandomBytes(std::size_t count);
// A fresh random id of `bytes` bytes, written in lower-case hexadecimal.
std::string RandomHexId(std::size_t bytes);

// Raw 32-byte digests.
std::string HmacSha256(std::string_view key, std::string_view message);
std::string Sha256(std::string_view message);

// Equal texts in a time that does not tell where they differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

// A salted scrypt hash in a self-describing text ("scrypt$N$r$p$salt$hash"),
// so that a later change of the cost still checks the old hashes.
std::string HashPassword(std::string_view password, std::uint64_t costN);
bool VerifyPassword(std::string_view password, std::string_view stored);

// AES-256-GCM under a 32-byte key: a sealed text carries its nonce and tag, and
// opening one that was changed or sealed under another key gives nothing.
std::string Seal(std::string_view key, std::string_view plain);
std::optional<std::string> Open(std::string_view key, std::string_view sealed);

} // namespace xb::server
