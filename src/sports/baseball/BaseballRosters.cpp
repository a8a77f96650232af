/*
 * Makes deep copies of players by writing them to an in-memory cereal archive and reading that
 * into a new object.
 */
#include "sports/baseball/BaseballRosters.h"

#include <cereal/archives/portable_binary.hpp>
#include <sstream>

namespace xb {
namespace {

// Copies through the save format, which lists every field once.
template <class T> std::shared_ptr<T> CopyThroughArchive(const T& player) {
    std::stringstream buffer;
    {
        // This scope destroys the output archive before the buffer is read, since a cereal archive
        // may finish writing only in its destructor.
        cereal::PortableBinaryOutputArchive output(buffer);
        output(player);
    }
    auto copy = std::make_shared<T>();
    cereal::PortableBinaryInputArchive input(buffer);
    input(*copy);
    return copy;
}

} // namespace

std::shared_ptr<BaseballBatter> BaseballRosters::Copy(const BaseballBatter& batter) {
    return CopyThroughArchive(batter);
}

std::shared_ptr<BaseballPitcher> BaseballRosters::Copy(const BaseballPitcher& pitcher) {
    return CopyThroughArchive(pitcher);
}

} // namespace xb
