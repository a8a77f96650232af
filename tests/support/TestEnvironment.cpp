/*
 * Gives tests the assets path set at build time and a temporary folder that lives as long as its
 * TempDir.
 */
#include "support/TestEnvironment.h"

#include <random>
#include <stdexcept>

namespace xb::test {

std::filesystem::path AssetsDir() { return XB_TEST_ASSETS_DIR; }

TempDir::TempDir() {
    std::random_device device;
    for (int attempt = 0; attempt < 16; ++attempt) {
        auto candidate = std::filesystem::temp_directory_path() / ("xb21-test-" + std::to_string(device()));
        // False means the folder already exists, so another number is tried instead of sharing it.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("could not create a temporary folder");
}

TempDir::~TempDir() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace xb::test
