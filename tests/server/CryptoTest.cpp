/*
 * Checks the keyed hash against a published vector, and checks that password hashes and sealed
 * texts are accepted only with the right secret and unaltered.
 */
#include "frame/Crypto.h"

#include <gtest/gtest.h>

namespace xb::server::test {
namespace {

TEST(Crypto, HmacSha256MatchesTheStandardsVector) {
    EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Crypto, APasswordHashChecksOnlyItsPasswordAndOnlyUnchanged) {
    const std::string stored = HashPassword("curveball9", 1024);
    // The cost is stored within the hash, so verifying needs only the password and the stored
    // text.
    EXPECT_NE(stored.find("scrypt$1024$"), std::string::npos);
    EXPECT_NE(HashPassword("curveball9", 1024), stored) << "salted";
    EXPECT_TRUE(VerifyPassword("curveball9", stored));
    EXPECT_FALSE(VerifyPassword("curveball8", stored));
    std::string tampered = stored;
    // Picks a digit that differs from the present one, so the text is sure to change while its
    // length stays the same.
    tampered.back() = tampered.back() == '0' ? '1' : '0';
    for (const std::string& bad : {tampered, std::string("scrypt$0$8$1$00$00"), std::string(""),
                                   std::string("plain text")})
        EXPECT_FALSE(VerifyPassword("curveball9", bad)) << bad;
}

TEST(Crypto, ASealedTextOpensOnlyUnchangedAndUnderItsKey) {
    const std::string key(32, 'k');
    const std::string sealed = Seal(key, "6f1c2b8e-custom-id");
    EXPECT_EQ(sealed.find("6f1c2b8e"), std::string::npos);
    EXPECT_EQ(Open(key, sealed), "6f1c2b8e-custom-id");
    // A wrong key, a changed last character and malformed input all give an empty result, not
    // garbled text.
    EXPECT_FALSE(Open(std::string(32, 'x'), sealed));
    std::string tampered = sealed;
    tampered.back() = tampered.back() == '0' ? '1' : '0';
    EXPECT_FALSE(Open(key, tampered));
    EXPECT_FALSE(Open(key, "zz"));
}

} // namespace
} // namespace xb::server::test
