/*
 * Frames a payload with a fixed header and checks that header before handing the payload back.
 * Wrap copies the payload behind a blank header and leaves the rest to Seal, which fills the
 * header in place. Unwrap stops at the first check that fails and leaves the hash, which reads the
 * whole payload, until last. Both directions share the offsets, the integer helpers and
 * ChecksumOf, so changing one of these also changes how files already stored are read.
 */
#include "store/RecordFile.h"

#include <array>
#include <cereal/types/polymorphic.hpp>
#include <cstring>
#include <openssl/evp.h>
#include <stdexcept>

#define XXH_INLINE_ALL
#include <xxhash.h>

// Every record passes through here, so the model's registrations come along.
CEREAL_FORCE_DYNAMIC_INIT(xb_model_records)

namespace xb {
namespace {

constexpr std::size_t VERSION_OFFSET = 8;
constexpr std::size_t LENGTH_OFFSET = 12;
constexpr std::size_t CHECKSUM_OFFSET = 20;
constexpr std::size_t CHECKSUM_SIZE = 32;
static_assert(RecordFile::MAGIC.size() == VERSION_OFFSET);
// The fields must fill the header exactly: 20 + 32 = 52, so the payload starts right after the
// checksum.
static_assert(CHECKSUM_OFFSET + CHECKSUM_SIZE == RecordFile::HEADER_SIZE);

using Checksum = std::array<unsigned char, CHECKSUM_SIZE>;

Checksum Sha256Of(std::string_view data) {
    Checksum digest{};
    unsigned int size = 0;
    // A failed digest throws instead of becoming a refusal, even when Unwrap asks for it on a
    // version 1 file.
    if (EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_sha256(), nullptr) != 1 ||
        size != CHECKSUM_SIZE)
        throw std::runtime_error("SHA-256 is not available");
    return digest;
}

Checksum Xxh3Of(std::string_view data) {
    XXH128_canonical_t canonical;
    XXH128_canonicalFromHash(&canonical, XXH3_128bits(data.data(), data.size()));
    // The hash fills only the first 16 bytes; the rest must stay zero because Unwrap compares all
    // 32.
    Checksum digest{};
    static_assert(sizeof(canonical.digest) <= CHECKSUM_SIZE);
    std::memcpy(digest.data(), canonical.digest, sizeof(canonical.digest));
    return digest;
}

// Any version other than SHA256_VERSION gets XXH3, so Unwrap has to rule out unknown versions
// before calling this.
Checksum ChecksumOf(std::uint64_t version, std::string_view data) {
    return version == RecordFile::SHA256_VERSION ? Sha256Of(data) : Xxh3Of(data);
}

// Shifting makes the stored order independent of the host: a length of 300 in 8 bytes becomes 44,
// 1 and six zeros.
void WriteLittleEndian(char* out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint64_t ReadLittleEndian(std::string_view in, std::size_t offset, int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= std::uint64_t{static_cast<unsigned char>(in[offset + i])} << (8 * i);
    return value;
}

RecordFile::Unwrapped Refuse(std::string error) {
    return {false, {}, std::move(error)};
}

} // namespace

std::string RecordFile::Wrap(std::string_view payload) {
    if (payload.size() > MAX_PAYLOAD_SIZE) throw std::length_error("Record is too large to store");
    std::string file;
    file.reserve(HEADER_SIZE + payload.size());
    file.resize(HEADER_SIZE);
    file.append(payload);
    Seal(file);
    return file;
}

void RecordFile::Seal(std::string& file) {
    if (file.size() < HEADER_SIZE) throw std::logic_error("No room for the record header");
    // This view points into the file itself, so nothing below may resize the string; the header
    // writes touch only the bytes before it.
    const std::string_view payload = std::string_view(file).substr(HEADER_SIZE);
    if (payload.size() > MAX_PAYLOAD_SIZE) throw std::length_error("Record is too large to store");
    const Checksum checksum = ChecksumOf(FORMAT_VERSION, payload);
    char* header = file.data();
    std::memcpy(header, MAGIC.data(), MAGIC.size());
    WriteLittleEndian(header + VERSION_OFFSET, FORMAT_VERSION, 4);
    WriteLittleEndian(header + LENGTH_OFFSET, payload.size(), 8);
    std::memcpy(header + CHECKSUM_OFFSET, checksum.data(), checksum.size());
}

RecordFile::Unwrapped RecordFile::Unwrap(std::string_view file) {
    if (file.empty()) return Refuse("the file is empty");
    if (file.size() < HEADER_SIZE) return Refuse("the file is shorter than its header");
    if (file.substr(0, MAGIC.size()) != MAGIC) return Refuse("the file is not a saved record");
    const std::uint64_t version = ReadLittleEndian(file, VERSION_OFFSET, 4);
    if (version > FORMAT_VERSION) return Refuse("the file was written by a newer version of the game");
    // With the current constants only version 0 gets this far and is refused.
    if (version != FORMAT_VERSION && version != SHA256_VERSION)
        return Refuse("the file has an unknown format version");
    const std::uint64_t length = ReadLittleEndian(file, LENGTH_OFFSET, 8);
    // The size check above keeps this subtraction from wrapping; a 60-byte file must state a
    // length of 8.
    if (length != file.size() - HEADER_SIZE) return Refuse("the file's length does not match its header");
    const std::string_view payload = file.substr(HEADER_SIZE);
    const Checksum checksum = ChecksumOf(version, payload);
    if (file.substr(CHECKSUM_OFFSET, CHECKSUM_SIZE) !=
        std::string_view(reinterpret_cast<const char*>(checksum.data()), checksum.size()))
        return Refuse("the file's checksum does not match");
    return {true, payload, {}};
}

} // namespace xb
