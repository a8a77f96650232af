#pragma once
// Shared test fixtures: a temporary data folder that is removed afterwards, the
// packaged assets folder, and a fixed random seed.

#include <filesystem>
#include <string>

namespace xb::test {

// The repository's assets folder (assets/), never a copy.
std::filesystem::path AssetsDir();

// A fresh empty folder under the system temp folder, deleted on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace xb::test
