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
// never make the store construct a type of its own choosing. A shared member
// that names an object read earlier must name one of its own type, and not one
// still being read: a file can neither pass one type off as another nor tie
// objects into a cycle that would never be freed. A source file that
// registers a record type must include this header first, so that the type is
// bound to this archive as well as to the store's writer.

#include "model/RandomExtension.h"
#include "store/RecordOutputArchive.h"

#include <cereal/archives/portable_binary.hpp>
#include <cereal/cereal.hpp>
#include <cereal/types/memory.hpp>
#include <cstdint>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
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

    // A new shared object of `type` under `id`, being read until FinishSharedObject.
    void StartSharedObject(std::uint32_t id, std::shared_ptr<void> object, const std::type_info& type) {
        registerSharedPointer(id, std::move(object));
        sharedObjects_.insert_or_assign(id & ~cereal::detail::msb_32bit, SharedEntry{type, true});
    }
    void FinishSharedObject(std::uint32_t id) {
        sharedObjects_.at(id & ~cereal::detail::msb_32bit).reading = false;
    }
    // The object read earlier under `id`, which must be a whole one of `type`.
    std::shared_ptr<void> SharedObject(std::uint32_t id, const std::type_info& type) {
        if (id == 0) return nullptr;
        const auto found = sharedObjects_.find(id);
        if (found == sharedObjects_.end())
            throw cereal::Exception("A shared member names object " + std::to_string(id) + ", which was never read");
        if (found->second.type != std::type_index(type))
            throw cereal::Exception("A shared member names an object of another type");
        if (found->second.reading) throw cereal::Exception("A shared member names an object that holds it");
        return getSharedPointer(id);
    }

private:
    struct SharedEntry {
        std::type_index type;
        bool reading;
    };
    std::unordered_map<std::uint32_t, SharedEntry> sharedObjects_;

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

// Replaces cereal's reading of shared pointers for this archive, to check what
// an id names before it is used (see the header comment).
template <class T>
std::enable_if_t<!cereal::traits::has_load_and_construct<T, RecordInputArchive>::value>
CEREAL_LOAD_FUNCTION_NAME(RecordInputArchive& archive,
                          cereal::memory_detail::PtrWrapper<std::shared_ptr<T>&>& wrapper) {
    using Object = std::remove_const_t<T>;
    std::uint32_t id = 0;
    archive(id);
    if (!(id & cereal::detail::msb_32bit)) {
        wrapper.ptr = std::static_pointer_cast<T>(archive.SharedObject(id, typeid(Object)));
        return;
    }
    std::shared_ptr<Object> object(cereal::detail::Construct<Object, RecordInputArchive>::load_andor_construct());
    archive.StartSharedObject(id, object, typeid(Object));
    archive(*object);
    archive.FinishSharedObject(id);
    wrapper.ptr = std::move(object);
}

} // namespace xb

CEREAL_REGISTER_ARCHIVE(xb::RecordInputArchive)

// Loading a type that saves itself as one value needs the writer's archive.
CEREAL_SETUP_ARCHIVE_TRAITS(xb::RecordInputArchive, xb::RecordOutputArchive)
