#include "engine/audio/wav.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace pirel::audio {

namespace {

// WAV is little-endian whatever the machine is.
void put(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
  for (int k = 0; k < bytes; ++k) out.push_back(static_cast<std::uint8_t>((v >> (8 * k)) & 0xFFu));
}

void tag(std::vector<std::uint8_t>& out, std::string_view t) {
  for (const char c : t) out.push_back(static_cast<std::uint8_t>(c));
}

}  // namespace

std::vector<std::uint8_t> wavBytes(std::span<const float> samples, int rate) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  const auto r = static_cast<std::uint32_t>(rate);
  std::vector<std::uint8_t> out;
  out.reserve(44 + dataBytes);
  tag(out, "RIFF");
  put(out, 36 + dataBytes, 4);
  tag(out, "WAVE");
  tag(out, "fmt ");
  put(out, 16, 4);     // size of the format block
  put(out, 1, 2);      // PCM
  put(out, 1, 2);      // one channel
  put(out, r, 4);      // frames per second
  put(out, r * 2, 4);  // bytes per second
  put(out, 2, 2);      // bytes per frame
  put(out, 16, 2);     // bits per sample
  tag(out, "data");
  put(out, dataBytes, 4);
  for (const float s : samples) {
    const double c = std::isnan(s) ? 0.0 : std::clamp(static_cast<double>(s), -1.0, 1.0);
    const auto v = static_cast<std::int16_t>(std::lround(c * 32767));
    put(out, static_cast<std::uint16_t>(v), 2);
  }
  return out;
}

}  // namespace pirel::audio
