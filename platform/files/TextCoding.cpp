/*
 * Turns bytes into base64 and back and hashes text, with nettle doing the arithmetic. Decoding is
 * strict: the text's form is checked before the decoder sees it, and the decoded length
 * afterwards.
 */
#include "platform/files/TextCoding.h"

#include <nettle/base64.h>
#include <nettle/sha2.h>

#include <array>

namespace files {

std::string Base64(std::span<const std::uint8_t> bytes) {
    // The raw encoder adds no terminator and fills exactly this length: 4 bytes give 8 characters.
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), bytes.data());
    return text;
}

std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool letter =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        // Padding counts only in the last two places, and nothing but padding may follow it:
        // "QQ=A" is refused at the A.
        if (c == '=' && i + 2 >= text.size())
            ++padding;
        else if (!letter || padding > 0)
            return std::nullopt;
    }
    // The decoder would skip blanks and take a padding in the middle: checked above.
    std::vector<std::uint8_t> bytes(BASE64_DECODE_LENGTH(text.size()));
    base64_decode_ctx decoder;
    base64_decode_init(&decoder);
    std::size_t length = 0;
    // "QQ==" must give 4 / 4 * 3 - 2 = 1 byte.
    if (!base64_decode_update(&decoder, &length, bytes.data(), text.size(), text.data()) ||
        !base64_decode_final(&decoder) || length != text.size() / 4 * 3 - padding)
        return std::nullopt;
    bytes.resize(length);
    return bytes;
}

std::string Sha256Hex(std::string_view text) {
    sha256_ctx hash;
    sha256_init(&hash);
    sha256_update(&hash, text.size(), reinterpret_cast<const std::uint8_t*>(text.data()));
    std::array<std::uint8_t, SHA256_DIGEST_SIZE> digest{};
    sha256_digest(&hash, digest.size(), digest.data());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (std::uint8_t b : digest) {
        // High half first: 0xAF becomes "af".
        hex += kHex[b >> 4];
        hex += kHex[b & 15];
    }
    return hex;
}

} // namespace files
