// base64url and CRC-32 for the level code.
#include "level/puzzle/level_code_format.h"

#include <array>

namespace trigon::puzzle::levelcode {
namespace {

// Converts bytes to text and back six bits at a time, and computes a checksum over bytes. Both
// directions keep a bit buffer in which only the lowest `bits` bits are still pending; older ones
// are masked off or shifted out. Decoding checks the characters first, so valueOf cannot return -1
// inside its loop.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int valueOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '-') return 62;
  if (c == '_') return 63;
  return -1;
}

// Each entry is the effect of eight one-bit steps on a byte, lowest bit first, so crc32 can take
// whole bytes.
constexpr std::array<std::uint32_t, 256> makeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}
constexpr auto kCrcTable = makeCrcTable();

}  // namespace

std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t c = 0xffffffffu;
  for (std::size_t i = 0; i < size; ++i) c = kCrcTable[(c ^ data[i]) & 0xffu] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

std::string toBase64Url(const std::vector<std::uint8_t>& bytes) {
  std::string out;
  std::uint32_t buffer = 0;
  int bits = 0;
  for (std::uint8_t b : bytes) {
    buffer = (buffer << 8) | b;
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      out += kAlphabet[(buffer >> bits) & 63u];
    }
  }
  // Zero bits fill up the last character: the single byte 0xff gives 63 and then 48, so its text
  // is _w.
  if (bits > 0) out += kAlphabet[(buffer << (6 - bits)) & 63u];
  return out;
}

bool isBase64UrlText(std::string_view text) {
  if (text.size() % 4 == 1) return false;  // no byte ends there
  for (char c : text)
    if (valueOf(c) < 0) return false;
  return true;
}

std::optional<std::vector<std::uint8_t>> fromBase64Url(std::string_view text) {
  if (!isBase64UrlText(text)) return std::nullopt;
  std::vector<std::uint8_t> out;
  std::uint32_t buffer = 0;
  int bits = 0;
  for (char c : text) {
    buffer = (buffer << 6) | std::uint32_t(valueOf(c));
    bits += 6;
    // Four characters carry three bytes, so the pending count after each runs 6, 4, 2, 0.
    if (bits >= 8) {
      bits -= 8;
      out.push_back(std::uint8_t((buffer >> bits) & 0xffu));
    }
  }
  // The bits left over pad the last character and must be zero, so each code has one text.
  if (bits > 0 && (buffer & ((1u << bits) - 1)) != 0) return std::nullopt;
  return out;
}

}  // namespace trigon::puzzle::levelcode
