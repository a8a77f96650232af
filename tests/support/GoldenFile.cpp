/*
 * Compares a test's output with a stored file byte for byte. A match deletes the .actual file of
 * an earlier run; anything else writes the output beside the golden file and adds a non-fatal
 * failure, so the test goes on.
 */
#include "support/GoldenFile.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <utility>

namespace xb::test {
namespace {

// The 1-based number and the text of the first line where the two differ.
std::pair<int, std::string> FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream expectedLines(expected);
    std::istringstream actualLines(actual);
    std::string expectedLine;
    std::string actualLine;
    for (int number = 1;; ++number) {
        const bool hasExpected = static_cast<bool>(std::getline(expectedLines, expectedLine));
        const bool hasActual = static_cast<bool>(std::getline(actualLines, actualLine));
        // Line by line the texts were equal, as with "a" against "a" plus a final newline, which
        // getline reads alike.
        if (!hasExpected && !hasActual) return {number, "(only the line ends differ)"};
        // Comparing the flags as well tells an empty line from the end of the text.
        if (hasExpected != hasActual || expectedLine != actualLine)
            return {number, "expected \"" + (hasExpected ? expectedLine : "<end>") + "\", got \"" +
                                (hasActual ? actualLine : "<end>") + "\""};
    }
}

} // namespace

void ExpectMatchesGoldenFile(const std::string& actual, const std::filesystem::path& goldenFile,
                             const std::string& variant) {
    const std::filesystem::path golden = std::filesystem::path(XB_TEST_SOURCE_DIR) / goldenFile;
    std::filesystem::path written = golden;
    // The variant keeps the outputs of runs that share one golden file apart: out.txt with variant
    // "b" gives out.txt.b.actual.
    written += (variant.empty() ? "" : "." + variant) + ".actual";
    std::ifstream in(golden, std::ios::binary);
    const std::string expected{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Stream buffer iterators leave the stream's state alone, so in still tells whether the file
    // opened, and an empty golden file can match empty output.
    if (in && expected == actual) {
        std::error_code ignored;
        // With an error code passed in, a failed removal does not throw.
        std::filesystem::remove(written, ignored);
        return;
    }
    // Written before the check below, so the output is on disk when the golden file is missing
    // too.
    std::ofstream(written, std::ios::binary | std::ios::trunc) << actual;
    if (!in) {
        ADD_FAILURE() << "No golden file " << golden << "; the output is in " << written;
        return;
    }
    const auto [line, difference] = FirstDifference(expected, actual);
    ADD_FAILURE() << "The output differs from " << golden << " at line " << line << ": " << difference
                  << "\nThe whole output is in " << written
                  << "; rename it over the golden file only when the change is meant.";
}

} // namespace xb::test
