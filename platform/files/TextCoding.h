#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Bytes as text that survives a clipboard or a chat message, and a checksum of text.
namespace files {

// Standard base64 (RFC 4648, with padding).
std::string Base64(std::span<const std::uint8_t> bytes);
// The bytes of exactly such a text; nothing for any other character, a wrong length or padding.
std::optional<std::vector<std::uint8_t>> FromBase64(std::string_view text);

// SHA-256 of the text, 64 lower-case hex digits.
std::string Sha256Hex(std::string_view text);

} // namespace files
