/*
 * Checks that two 64-bit numbers are printed as a GUID in lower-case hex, with the version and
 * variant bits overwritten.
 */
#include "model/IdFormat.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace xb {
namespace {

TEST(IdFormat, AGuidShowsItsDrawsAsHexWithTheVersionAndVariantSet) {
    struct Case {
        std::uint64_t hi;
        std::uint64_t lo;
        const char* text;
    };
    // In the last case the group cdef becomes 4def, as its first digit is replaced by the version.
    // In fedc the top two bits of f become 10, which gives bedc.
    const Case cases[] = {
        {0, 0, "00000000-0000-4000-8000-000000000000"},
        {~std::uint64_t{0}, ~std::uint64_t{0}, "ffffffff-ffff-4fff-bfff-ffffffffffff"},
        {0x0123456789abcdefULL, 0xfedcba9876543210ULL, "01234567-89ab-4def-bedc-ba9876543210"},
    };
    for (const Case& c : cases) {
        const std::string text = IdFormat::FormatGuid(c.hi, c.lo);
        EXPECT_EQ(text, c.text);
        EXPECT_TRUE(IdFormat::IsGuid(text));
    }
}

} // namespace
} // namespace xb
