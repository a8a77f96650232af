#pragma once
// Ids that name a folder of their own (a save slot) draw from here, never from
// the game's stream: two leagues of one seed must not share a folder, and the
// same seed must make the same league whatever number of slots came before.

#include <cstdint>
#include <string>

namespace xb {

class StorageIdSource {
public:
    // A random GUID drawn from the device's entropy, or from the fixed sequence
    // of a FixedSequence in use.
    static std::string NextGuid();

    // While one lives, ids follow the sequence of `seed`, for a test that needs
    // known ids; the device's entropy comes back when it ends. Scopes do not nest.
    class FixedSequence {
    public:
        explicit FixedSequence(std::uint64_t seed);
        ~FixedSequence();
        FixedSequence(const FixedSequence&) = delete;
        FixedSequence& operator=(const FixedSequence&) = delete;
    };
};

} // namespace xb
