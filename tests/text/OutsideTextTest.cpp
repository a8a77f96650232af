/*
 * Checks that text sealed into a marker comes back from unsealing with its markup characters
 * escaped, and that text which only resembles a marker is left alone.
 */
#include "text/OutsideText.h"

#include <gtest/gtest.h>
#include <string>

namespace xb {
namespace {

TEST(OutsideText, SealedTextComesBackEscaped) {
    const struct {
        std::string plain;
        std::string shown;
    } cases[] = {
        {"", ""},
        {"Bears", "Bears"},
        {"<b>Bold</b> & co", "&lt;b&gt;Bold&lt;/b&gt; &amp; co"},
        {"Zoë Ångström", "Zoë Ångström"},
        {"0zq41qz0", "0zq41qz0"},
        {std::string("nul\0byte", 8), std::string("nul\0byte", 8)},
    };
    // The brackets prove that text around a marker passes through unchanged. The plain "0zq41qz0"
    // must survive too, although it has the shape of a marker itself.
    for (const auto& c : cases) {
        EXPECT_EQ(OutsideText::Unseal("[" + OutsideText::Seal(c.plain) + "]"), "[" + c.shown + "]")
            << c.plain;
    }
}

TEST(OutsideText, MarkerHoldsNoCharacterATemplatePassReads) {
    const std::string sealed = OutsideText::Seal("HEATHER {a|b} [syn:x] SPORTS <i>");
    for (const char c : sealed) {
        EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')) << sealed;
    }
}

TEST(OutsideText, TextThatOnlyLooksLikeAMarkerStays) {
    // Near misses: no end, one character inside, letters inside, or a cut end.
    for (const std::string text : {"0zq", "0zq4qz0", "0zq41", "0zqzzqz0", "a0zq41qz", "100zq"}) {
        EXPECT_EQ(OutsideText::Unseal(text), text);
    }
    // A marker right after a false start is still found.
    EXPECT_EQ(OutsideText::Unseal("0zq1" + OutsideText::Seal("A")), "0zq1A");
}

} // namespace
} // namespace xb
