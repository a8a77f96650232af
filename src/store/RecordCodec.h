#pragma once
// Turns a record into the bytes of its file and a checked payload back into a
// new record. The record is written as a shared pointer, so a polymorphic record
// keeps its concrete class and shared members stay shared. Decoding builds a new
// object and replaces nothing when it fails.

#include "store/LoadResult.h"
#include "store/RecordFile.h"
#include "store/RecordInputArchive.h"
#include "store/RecordOutputArchive.h"

#include <atomic>
#include <cereal/types/map.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/optional.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace xb {

class RecordCodec {
public:
    // The whole file: header and payload. Throws when the record cannot be
    // written (an unregistered polymorphic member, a record too large).
    template <class T> static std::string Encode(const std::shared_ptr<T>& record) {
        // A record is mostly saved again at about its last size: room for it
        // spares growing the buffer through copies of a season's half megabyte.
        static std::atomic<std::size_t> lastSize{0};
        RecordOutputArchive archive(RecordFile::HEADER_SIZE, lastSize.load(std::memory_order_relaxed));
        archive(record);
        std::string file = archive.TakeBytes();
        lastSize.store(file.size() + file.size() / 8, std::memory_order_relaxed);
        RecordFile::Seal(file);
        return file;
    }

    // Never throws: a payload that does not decode to exactly one T is unreadable.
    template <class T> static LoadResult<T> Decode(std::string_view payload) {
        LoadResult<T> result;
        result.status = LoadStatus::Unreadable;
        try {
            RecordInputArchive archive(payload);
            std::shared_ptr<T> record;
            archive(record);
            if (!record) {
                result.error = "the file holds no record";
            } else if (archive.RemainingBytes() != 0) {
                result.error = "the file holds more than one record";
            } else {
                result.status = LoadStatus::Ok;
                result.record = std::move(record);
            }
        } catch (const std::exception& e) {
            result.error = e.what();
        }
        return result;
    }

    // A deep copy through the record's own file form; throws when it fails.
    template <class T> static std::shared_ptr<T> Copy(const T& record) {
        // Written through the shared pointer form a stored record has; nothing is modified.
        const std::shared_ptr<T> view(const_cast<T*>(&record), [](T*) {});
        // The unwrapped payload is a view into the file, which must outlive it.
        const std::string file = Encode(view);
        const auto unwrapped = RecordFile::Unwrap(file);
        if (!unwrapped.valid) throw std::runtime_error("The record could not be copied: " + unwrapped.error);
        auto copy = Decode<T>(unwrapped.payload);
        if (!copy.record) throw std::runtime_error("The record could not be copied: " + copy.error);
        return copy.record;
    }
};

} // namespace xb
