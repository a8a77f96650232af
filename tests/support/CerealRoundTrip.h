#pragma once
// Writes a value through the portable binary archive the save store uses and
// reads it back, so record tests can check that every field survives; and the
// bytes cereal's own writer gives a record, which the store's must equal.

#include <cereal/archives/portable_binary.hpp>
#include <cereal/types/memory.hpp>
#include <memory>
#include <sstream>
#include <string>

namespace xb::test {

template <class T> std::string WrittenByCereal(const std::shared_ptr<T>& record) {
    std::ostringstream out(std::ios::binary);
    {
        cereal::PortableBinaryOutputArchive archive(out);
        archive(record);
    }
    return std::move(out).str();
}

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
