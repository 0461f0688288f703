// Saving sound as a WAV file (16-bit PCM), for listening to what the game played.
#include "platform/sound/wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace trigon::sound {

namespace {

// WAV is little-endian whatever the machine is, so bytes are written one by one.
void put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool writeWav(const std::string& path, const std::vector<float>& samples, int channels, int rate) {
  if (channels < 1 || rate < 1 || samples.size() % std::size_t(channels) != 0) return false;
  const std::uint64_t dataBytes = std::uint64_t(samples.size()) * 2;
  if (dataBytes > 0xFFFFFFFFull - 36) return false;

  std::string out;
  out.reserve(44 + std::size_t(dataBytes));
  out += "RIFF";
  put(out, std::uint32_t(36 + dataBytes), 4);
  out += "WAVEfmt ";
  put(out, 16, 4);  // the PCM format chunk's size
  put(out, 1, 2);   // PCM
  put(out, std::uint32_t(channels), 2);
  put(out, std::uint32_t(rate), 4);
  put(out, std::uint32_t(rate) * std::uint32_t(channels) * 2, 4);
  put(out, std::uint32_t(channels) * 2, 2);
  put(out, 16, 2);
  out += "data";
  put(out, std::uint32_t(dataBytes), 4);
  for (float s : samples) {
    const float clamped = std::isnan(s) ? 0.0f : std::clamp(s, -1.0f, 1.0f);
    const auto value = std::int16_t(std::lround(clamped * 32767.0f));
    put(out, std::uint16_t(value), 2);
  }

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), std::streamsize(out.size()));
  return bool(file.flush());
}

}  // namespace trigon::sound
