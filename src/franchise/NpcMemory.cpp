/*
 * Both constructors draw a fresh id, so even a default-built memory has one.
 */
#include "franchise/NpcMemory.h"

#include "model/RandomExtension.h"

namespace xb {

NpcMemory::NpcMemory() : Id(RandomExtension::GenerateShortId()) {}

NpcMemory::NpcMemory(MemoryType type, int duration, int decayRate)
    : Id(RandomExtension::GenerateShortId()), Type(type), Duration(duration), DecayRate(decayRate) {}

} // namespace xb
