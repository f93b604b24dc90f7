/*
 * Checks the SHA-256 and Base64 helpers against published answers, by round trips, and with
 * malformed text that decoding has to refuse.
 */
#include "platform/files/TextCoding.h"

#include <gtest/gtest.h>

namespace files {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(TextCoding, Sha256KnownAnswers) {
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(TextCoding, Base64RoundTripsEveryPadding) {
    // RFC 4648's test vectors: no padding, two and one padding characters.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}};
    for (const auto& [plain, coded] : cases) {
        EXPECT_EQ(Base64(Bytes(plain)), coded);
        EXPECT_EQ(FromBase64(coded), Bytes(plain)) << coded;
    }
    // Every byte value once; 256 leaves a remainder of 1 when divided by 3, so this long text ends
    // in two padding characters.
    std::vector<std::uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[i] = std::uint8_t(i);
    EXPECT_EQ(FromBase64(Base64(all)), all);
}

TEST(TextCoding, Base64RefusesAnythingButExactText) {
    // Padding too short, absent, too long, in the middle or in front; a line end, a space, and a
    // character of the URL-safe alphabet.
    for (std::string_view bad : {"Zg=", "Zg", "Z===", "Zm9v\n", "Zm 9", "Zg==Zm9v", "Zm9-", "=Zm9"})
        EXPECT_FALSE(FromBase64(bad)) << bad;
}

} // namespace
} // namespace files
