#pragma once
// The store's reader of the payloads that cereal's PortableBinaryOutputArchive
// and the store's RecordOutputArchive write. Beyond what cereal's own reader
// does, it refuses a damaged payload before it can do harm: no count may exceed
// the bytes left (every stored element takes at least one byte, so a wild count
// never reaches an allocation), no flag may hold anything but 0 or 1, and no
// read may pass the end.
//
// Decoding never draws from the game's random stream: the objects of a record
// are constructed as new ones are, and constructors that make a new object
// draw its id and traits, which the record then overwrites. While an archive
// lives its thread draws from a scratch stream instead, so loading a record
// never shifts what the game draws next.
//
// Polymorphic members are created only from the types registered with
// CEREAL_REGISTER_TYPE; a name that is not registered is an error, so a file can
// never make the store construct a type of its own choosing. A source file that
// registers a record type must include this header first, so that the type is
// bound to this archive as well as to the store's writer.

#include "model/RandomExtension.h"
#include "state/RecordOutputArchive.h"

#include <cereal/archives/portable_binary.hpp>
#include <cereal/cereal.hpp>
#include <cstdint>
#include <istream>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>
#include <type_traits>

namespace xb {

class RecordInputArchive : public cereal::InputArchive<RecordInputArchive, cereal::AllowEmptyClassElision> {
public:
    // `payload` must outlive the archive.
    explicit RecordInputArchive(std::string_view payload)
        : InputArchive(this), buffer_(payload), stream_(&buffer_), reader_(stream_) {}

    template <std::streamsize DataSize> void loadBinary(void* data, std::streamsize size) {
        reader_.template loadBinary<DataSize>(data, size);
    }

    std::size_t RemainingBytes() const { return buffer_.Remaining(); }

private:
    class PayloadBuffer : public std::streambuf {
    public:
        explicit PayloadBuffer(std::string_view payload) {
            char* begin = const_cast<char*>(payload.data());
            setg(begin, begin, begin + payload.size());
        }
        std::size_t Remaining() const { return static_cast<std::size_t>(egptr() - gptr()); }
    };

    RandomExtension::ScratchStream scratch_;
    PayloadBuffer buffer_;
    std::istream stream_;
    cereal::PortableBinaryInputArchive reader_;
};

template <class T>
std::enable_if_t<std::is_arithmetic_v<T>> CEREAL_LOAD_FUNCTION_NAME(RecordInputArchive& archive, T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        std::uint8_t byte = 0;
        archive.loadBinary<1>(&byte, 1);
        if (byte > 1) throw cereal::Exception("A flag holds " + std::to_string(byte));
        value = byte == 1;
    } else {
        archive.loadBinary<sizeof(T)>(std::addressof(value), sizeof(T));
    }
}

template <class T>
void CEREAL_LOAD_FUNCTION_NAME(RecordInputArchive& archive, cereal::NameValuePair<T>& pair) {
    archive(pair.value);
}

template <class T> void CEREAL_LOAD_FUNCTION_NAME(RecordInputArchive& archive, cereal::SizeTag<T>& tag) {
    archive(tag.size);
    if (static_cast<std::uint64_t>(tag.size) > archive.RemainingBytes())
        throw cereal::Exception("A count of " + std::to_string(tag.size) + " exceeds the " +
                                std::to_string(archive.RemainingBytes()) + " bytes left");
}

template <class T> void CEREAL_LOAD_FUNCTION_NAME(RecordInputArchive& archive, cereal::BinaryData<T>& data) {
    using Element = std::remove_pointer_t<T>;
    archive.loadBinary<sizeof(Element)>(data.data, static_cast<std::streamsize>(data.size));
}

} // namespace xb

CEREAL_REGISTER_ARCHIVE(xb::RecordInputArchive)

// Loading a type that saves itself as one value needs the writer's archive.
CEREAL_SETUP_ARCHIVE_TRAITS(xb::RecordInputArchive, xb::RecordOutputArchive)
