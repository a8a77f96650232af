#pragma once
// The store's writer: the bytes of cereal's PortableBinaryOutputArchive with
// little-endian output, written straight into memory. cereal's own writer
// passes every value through the stream buffer's virtual put, which made
// encoding a season several times slower than copying its bytes.
//
// A source file that registers a record type binds it to this archive by
// including RecordInputArchive.h, which includes this header.

#include <algorithm>
#include <bit>
#include <cereal/cereal.hpp>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace xb {

class RecordOutputArchive
    : public cereal::OutputArchive<RecordOutputArchive, cereal::AllowEmptyClassElision> {
public:
    // The first `reservedFront` bytes are left for the caller to fill, a file
    // header for instance. Room for `expectedSize` bytes in all is made at once.
    explicit RecordOutputArchive(std::size_t reservedFront = 0, std::size_t expectedSize = 0)
        : OutputArchive(this), used_(reservedFront) {
        bytes_.resize(std::max(reservedFront + INITIAL_ROOM, expectedSize));
        // The flag cereal's writer starts with: the values that follow are little-endian.
        const std::uint8_t littleEndian = 1;
        saveBinary<1>(&littleEndian, 1);
    }

    // Inlined into every field's write: called out of line, a season's
    // thousands of small values each paid a call and a reload of the end.
    template <std::size_t DataSize> [[gnu::always_inline]] void saveBinary(const void* data, std::size_t size) {
        // An empty list may hand over no storage at all.
        if (size == 0) return;
        if (bytes_.size() - used_ < size) Grow(size);
        char* out = bytes_.data() + used_;
        if constexpr (std::endian::native == std::endian::little || DataSize == 1) {
            std::memcpy(out, data, size);
        } else {
            const auto* in = static_cast<const char*>(data);
            for (std::size_t i = 0; i < size; i += DataSize)
                for (std::size_t j = 0; j < DataSize; ++j)
                    out[i + j] = in[i + DataSize - 1 - j];
        }
        used_ += size;
    }

    // A number or a text is written at once; anything else takes cereal's way.
    // Through cereal every field paid a call of its own, which its large
    // serialise functions kept out of line.
    template <class... Fields> [[gnu::always_inline]] RecordOutputArchive& operator()(Fields&&... fields) {
        (WriteField(std::forward<Fields>(fields)), ...);
        return *this;
    }

    // cereal's own registry gives each address a node of a hash map, and a
    // season holds thousands of shared members; a flat table spares the
    // allocations. The same ids, and the same hold: every pointer stays alive
    // until the archive ends, so no address is reused by another meanwhile.
    template <class T> std::uint32_t registerSharedPointer(const std::shared_ptr<T>& pointer) {
        const void* address = pointer.get();
        if (!address) return 0;
        if ((heldPointers_.size() + 1) * 2 > pointerSlots_.size()) GrowPointerSlots();
        const std::size_t mask = pointerSlots_.size() - 1;
        for (std::size_t slot = SlotOf(address) & mask;; slot = (slot + 1) & mask) {
            auto& entry = pointerSlots_[slot];
            if (entry.address == address) return entry.id;
            if (!entry.address) {
                entry = {address, static_cast<std::uint32_t>(heldPointers_.size() + 1)};
                heldPointers_.emplace_back(pointer);
                return entry.id | cereal::detail::msb_32bit;
            }
        }
    }

    // A record names a few polymorphic types many times over: a short list
    // searched by the name's address beats cereal's hash map.
    std::uint32_t registerPolymorphicType(const char* name) {
        const auto known = std::find(typeNames_.begin(), typeNames_.end(), name);
        if (known != typeNames_.end()) return static_cast<std::uint32_t>(known - typeNames_.begin() + 1);
        typeNames_.push_back(name);
        return static_cast<std::uint32_t>(typeNames_.size()) | cereal::detail::msb_32bit;
    }

    // Everything written, the reserved front first. The archive must not be
    // used afterwards.
    std::string TakeBytes() {
        bytes_.resize(used_);
        return std::move(bytes_);
    }

private:
    template <class Field> [[gnu::always_inline]] void WriteField(Field&& field) {
        using Value = std::remove_cvref_t<Field>;
        if constexpr (std::is_arithmetic_v<Value>) {
            saveBinary<sizeof(Value)>(std::addressof(field), sizeof(Value));
        } else if constexpr (std::is_same_v<Value, std::string>) {
            const auto size = static_cast<cereal::size_type>(field.size());
            saveBinary<sizeof(size)>(&size, sizeof(size));
            saveBinary<1>(field.data(), field.size());
        } else {
            OutputArchive::operator()(std::forward<Field>(field));
        }
    }

    static constexpr std::size_t INITIAL_ROOM = 64 * 1024;

    [[gnu::noinline]] void Grow(std::size_t size) { bytes_.resize(std::max(bytes_.size() * 2, used_ + size)); }

    struct PointerSlot {
        const void* address = nullptr;
        std::uint32_t id = 0;
    };
    static std::size_t SlotOf(const void* address) {
        // The product's high half mixes every bit of the address; folded down
        // into the low bits the table's mask keeps.
        const std::uint64_t mixed =
            std::uint64_t{reinterpret_cast<std::uintptr_t>(address)} * 0x9E3779B97F4A7C15ULL;
        return static_cast<std::size_t>(mixed ^ (mixed >> 32));
    }
    [[gnu::noinline]] void GrowPointerSlots() {
        std::vector<PointerSlot> grown(std::max<std::size_t>(pointerSlots_.size() * 2, 1024));
        const std::size_t mask = grown.size() - 1;
        for (const auto& entry : pointerSlots_) {
            if (!entry.address) continue;
            std::size_t slot = SlotOf(entry.address) & mask;
            while (grown[slot].address)
                slot = (slot + 1) & mask;
            grown[slot] = entry;
        }
        pointerSlots_ = std::move(grown);
    }

    std::string bytes_;
    std::size_t used_;
    // In the order they were first written: a pointer's id is its place + 1.
    std::vector<std::shared_ptr<const void>> heldPointers_;
    std::vector<PointerSlot> pointerSlots_;
    std::vector<const char*> typeNames_;
};

// Forced inline: called per field, the call cost more than the copy it makes.
template <class T>
[[gnu::always_inline]] inline std::enable_if_t<std::is_arithmetic_v<T>>
CEREAL_SAVE_FUNCTION_NAME(RecordOutputArchive& archive, const T& value) {
    archive.saveBinary<sizeof(T)>(std::addressof(value), sizeof(T));
}

// The bytes cereal's own string save writes, its size then its characters,
// without the two trips through the archive's dispatch it takes for them.
inline void CEREAL_SAVE_FUNCTION_NAME(RecordOutputArchive& archive, const std::string& text) {
    const auto size = static_cast<cereal::size_type>(text.size());
    archive.saveBinary<sizeof(size)>(&size, sizeof(size));
    archive.saveBinary<1>(text.data(), text.size());
}

template <class T>
void CEREAL_SAVE_FUNCTION_NAME(RecordOutputArchive& archive, const cereal::NameValuePair<T>& pair) {
    archive(pair.value);
}

template <class T>
void CEREAL_SAVE_FUNCTION_NAME(RecordOutputArchive& archive, const cereal::SizeTag<T>& tag) {
    archive(tag.size);
}

template <class T>
void CEREAL_SAVE_FUNCTION_NAME(RecordOutputArchive& archive, const cereal::BinaryData<T>& data) {
    using Element = std::remove_const_t<std::remove_pointer_t<T>>;
    archive.saveBinary<sizeof(Element)>(data.data, static_cast<std::size_t>(data.size));
}

} // namespace xb

CEREAL_REGISTER_ARCHIVE(xb::RecordOutputArchive)
