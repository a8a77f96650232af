#pragma once
// Writes a value through the portable binary archive the save store uses and
// reads it back, so record tests can check that every field survives.

#include <sstream>

#include <cereal/archives/portable_binary.hpp>

namespace xb::test {

template <class T> T RoundTrip(const T& value) {
    std::stringstream buffer;
    {
        cereal::PortableBinaryOutputArchive out(buffer);
        out(value);
    }
    T copy{};
    {
        cereal::PortableBinaryInputArchive in(buffer);
        in(copy);
    }
    return copy;
}

} // namespace xb::test
