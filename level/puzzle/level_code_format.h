// The level code's shared parts: its text alphabet (base64url, no padding) and its check
// (CRC-32). A code is the text form of these bytes:
//   version (1) | rows R (1) | R x board row: columns -8..8 as a 24-bit mask, low byte first |
//   tiles T (1) | T x tile | hint cell (1: row * 17 + column + 8) | CRC-32 of all before (4)
// and a tile is: colour 1..8 in bits 0-3, turned reference cell in bit 4, rows - 1 in bits
// 5-7 (1) | one byte per tile row: column offsets -2..2 as a 5-bit mask.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trigon::puzzle::levelcode {

inline constexpr std::uint8_t kVersion = 1;
inline constexpr int kMaxTiles = 12;
inline constexpr int kMaxTileRows = 8;
// Longer texts are refused before any decoding: a code of the largest level is far shorter.
inline constexpr std::size_t kMaxTextLength = 400;

std::uint32_t crc32(const std::uint8_t* data, std::size_t size);
std::string toBase64Url(const std::vector<std::uint8_t>& bytes);
// Whether every character is of the alphabet and the length is one a whole number of bytes
// can have: text that passes may still not decode, when its last character's spare bits are set.
bool isBase64UrlText(std::string_view text);
// None when the text is not base64url text, or when the spare bits of its last character are
// not zero (so each code has one text).
std::optional<std::vector<std::uint8_t>> fromBase64Url(std::string_view text);

}  // namespace trigon::puzzle::levelcode
