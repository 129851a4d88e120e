/*
 * Checks Base64 in both directions against known pairs, and that malformed text throws.
 */
#include "engine/platform/Crypto.h"

#include <gtest/gtest.h>

namespace Ovyn {
namespace {

TEST(Base64, RoundTripsEveryPaddingLength) {
    // One, two and three bytes need two, one and no padding signs. The last case yields both
    // symbols of the alphabet that are neither letters nor digits.
    const struct {
        const char* plain;
        const char* encoded;
    } cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xFB\xFF\xFE", "+//+"}};
    for (auto [plain, encoded] : cases) {
        EXPECT_EQ(Crypto::ToBase64(Crypto::AsBytes(plain)), encoded);
        EXPECT_EQ(Crypto::AsText(Crypto::FromBase64(encoded)), plain);
    }
}

TEST(Base64, RefusesMalformedText) {
    for (const char* text : {"Zg=", "Z===", "Zg=A", "Zm9*", "Zg==Zg==", "===="}) {
        EXPECT_THROW(Crypto::FromBase64(text), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace Ovyn
