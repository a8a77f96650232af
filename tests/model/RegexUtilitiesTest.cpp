/*
 * Checks two yes-or-no validators against tables of accepted and refused strings: one for email
 * addresses, including non-ASCII domains, and one for image addresses.
 */
#include "model/RegexUtilities.h"

#include <gtest/gtest.h>
#include <string>

namespace xb {
namespace {

TEST(RegexUtilities, EmailShapes) {
    const std::string label63(63, 'a');
    const std::string label64(64, 'a');
    struct Case {
        std::string email;
        bool valid;
    };
    // A single final dot is allowed, but it doesn't count as the dot a domain needs, so harbor.
    // fails like harbor. The bytes C2 A0 are a no-break space in UTF-8, and FF can't occur in
    // UTF-8 at all. A hex escape takes in every hex digit after it, so the character following one
    // here must not be 0-9 or a-f.
    const Case cases[] = {
        {"coach@harbor.example", true},
        {"first.last+news@mail.example.org", true},
        {"fan@bücher.example", true},
        {"fan@example.com.", true},
        {"coach@harbor", false},
        {"coach @harbor.example", false},
        {"coach@harbor .example", false},
        {"coach\xC2\xA0@harbor.example", false},
        {"   ", false},
        {"", false},
        {"@harbor.example", false},
        {"coach@@harbor.example", false},
        {"coach@harbor@example.org", false},
        {"coach@.example", false},
        {"coach@harbor..example", false},
        {"coach@harbor.", false},
        {"coach@" + label63 + ".example", true},
        {"coach@" + label64 + ".example", false},
        // The length limit applies to the label's ASCII form: 55 letters and a
        // u-umlaut encode to 63 characters, 56 and one to 64.
        {"coach@" + std::string(55, 'a') + "\xC3\xBC.example", true},
        {"coach@" + std::string(56, 'a') + "\xC3\xBC.example", false},
        {"coach@harbor\xFF.example", false},
        {"coach@" + std::string(100000, 'a') + ".example", false},
    };
    // Cutting the text at 80 bytes keeps the 100,000-letter case from flooding a failure message.
    for (const auto& c : cases)
        EXPECT_EQ(RegexUtilities::IsValidEmail(c.email), c.valid) << c.email.substr(0, 80);
}

TEST(RegexUtilities, ImageAddresses) {
    struct Case {
        const char* url;
        bool valid;
    };
    // The bare prefix default/ is enough by itself. Anything else needs https and a .jpg or .png
    // ending, and letter case matters in both the prefix and the ending.
    const Case cases[] = {
        {"default/logo_fogcutters", true},
        {"default/", true},
        {"https://img.example/logo.jpg", true},
        {"https://img.example/logo.png", true},
        {"http://img.example/logo.jpg", false},
        {"https://img.example/logo.gif", false},
        {"https://img.example/logo.JPG", false},
        {"", false},
        {"Default/logo", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RegexUtilities::ValidateImageUrl(c.url), c.valid) << c.url;
}

} // namespace
} // namespace xb
