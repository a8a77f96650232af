#pragma once
// What the store last wrote to each path: the record's header, whose length and
// digest stand for the whole file, and the identity of the file it went to.
// Every write puts a new file in place, so a file that still has that identity
// still holds those bytes, whichever adapter or process wrote since; one that
// was removed, replaced or written in place no longer matches.

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace xb {

class StoredVersions {
public:
    // True when `path` holds, untouched, the record with this header that was
    // last remembered for it. An empty header is never stored.
    bool IsStored(const std::filesystem::path& path, std::string_view header) const;
    // The file now at `path` holds the record with this header, durably.
    void Remember(const std::filesystem::path& path, std::string_view header);
    void Forget(const std::filesystem::path& path);
    // Every path inside `folder`.
    void ForgetUnder(const std::filesystem::path& folder);

    // Far more files than a slot holds; past it the memory starts over.
    static constexpr std::size_t MAX_PATHS = 4096;

private:
    struct Version {
        std::string header;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        timespec changed{};
    };

    mutable std::mutex mutex_;
    std::map<std::string, Version> versions_;
};

} // namespace xb
