#pragma once
// A copy of an object's saved fields, taken before work that may fail and read
// back into the same object when it does. The object keeps its identity, so
// every holder of it still sees it, and what its record leaves out (the caches)
// stays as the work left it.

#include "store/RecordInputArchive.h"
#include "store/RecordOutputArchive.h"

#include <functional>
#include <string>
#include <string_view>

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
        snapshot.restore_ = [&object](std::string_view bytes) {
            RecordInputArchive archive(bytes);
            archive(object);
        };
        return snapshot;
    }

    // Puts the saved fields back as they were when the snapshot was taken.
    void Restore() const { restore_(bytes_); }

private:
    InPlaceSnapshot() = default;

    std::string bytes_;
    std::function<void(std::string_view)> restore_;
};

} // namespace xb
