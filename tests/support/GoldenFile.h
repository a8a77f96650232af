#pragma once
// Output compared with a golden file kept under tests/. On a mismatch the
// output is written beside the golden file as <name>.actual and the test fails
// naming the first line that differs; a missing golden file fails the same
// way, so a new or a deliberately changed one is made by renaming the .actual
// file after reading it.

#include <filesystem>
#include <string>

namespace xb::test {

// `goldenFile` is relative to tests/. Tests that check two ways of reaching
// the same output name theirs apart by `variant`: <name>.<variant>.actual.
void ExpectMatchesGoldenFile(const std::string& actual, const std::filesystem::path& goldenFile,
                             const std::string& variant = {});

} // namespace xb::test
