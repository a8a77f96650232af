#pragma once
// A copy of an object's saved fields, taken before work that may fail and read
// back into the same object when it does. The object keeps its identity, so
// every holder of it still sees it, and what its record leaves out (the caches)
// stays as the work left it. An object that keeps a change mark (a season) is
// marked once put back, since it then differs from its last commit.

#include "store/RecordCodec.h"
#include "store/RecordFile.h"
#include "store/RecordInputArchive.h"
#include "store/RecordOutputArchive.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace xb {

class InPlaceSnapshot {
public:
    // `object` must outlive the snapshot; its polymorphic members must be
    // registered like those of any stored record.
    template <class T> static InPlaceSnapshot Of(T& object) {
        RecordOutputArchive archive;
        archive(object);
        InPlaceSnapshot snapshot;
        snapshot.bytes_ = archive.TakeBytes();
        snapshot.restore_ = [&object](const InPlaceSnapshot& self) { ReadInto(object, self.bytes_); };
        return snapshot;
    }

    // The same snapshot from the record file that RecordCodec::Encode made of
    // the object as it stands, shared rather than encoded again. Putting it
    // back decodes the file, which only a failure pays for.
    template <class T> static InPlaceSnapshot OfRecordFile(T& object, std::shared_ptr<const std::string> recordFile) {
        InPlaceSnapshot snapshot;
        snapshot.recordFile_ = std::move(recordFile);
        snapshot.restore_ = [&object](const InPlaceSnapshot& self) {
            const auto unwrapped = RecordFile::Unwrap(*self.recordFile_);
            if (!unwrapped.valid) throw std::runtime_error("The snapshot's record is damaged: " + unwrapped.error);
            const auto decoded = RecordCodec::Decode<T>(unwrapped.payload);
            if (!decoded.record) throw std::runtime_error("The snapshot's record does not decode: " + decoded.error);
            RecordOutputArchive fields;
            fields(*decoded.record);
            ReadInto(object, fields.TakeBytes());
        };
        return snapshot;
    }

    // An object that keeps a change mark (a season): the record file of its
    // last commit while nothing is marked since, else a fresh encode.
    template <class T> static InPlaceSnapshot OfMarked(T& object) {
        if (auto recordFile = object.ChangeMark().UnchangedRecordFile())
            return OfRecordFile(object, std::move(recordFile));
        return Of(object);
    }

    // Puts the saved fields back as they were when the snapshot was taken.
    void Restore() const { restore_(*this); }

private:
    InPlaceSnapshot() = default;

    template <class T> static void ReadInto(T& object, std::string_view bytes) {
        RecordInputArchive archive(bytes);
        archive(object);
        if constexpr (requires { object.Touch(); }) object.Touch();
    }

    std::string bytes_;
    std::shared_ptr<const std::string> recordFile_;
    std::function<void(const InPlaceSnapshot&)> restore_;
};

} // namespace xb
