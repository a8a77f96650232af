#pragma once
// FNV-1a over the bytes the store's writer gives records: a change that moves
// any saved result moves the fingerprint. Shared by the benchmarks that print
// one and the tests that compare one with a recorded season.

#include "store/RecordOutputArchive.h"

#include <cstdint>

namespace xb::test {

class RecordFingerprint {
public:
    template <class Record> [[gnu::noinline]] void Add(const Record& record) {
        RecordOutputArchive archive;
        archive(record);
        for (const char c : archive.TakeBytes()) {
            hash_ ^= static_cast<unsigned char>(c);
            hash_ *= 0x100000001b3ULL;
        }
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

} // namespace xb::test
