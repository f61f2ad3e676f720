#pragma once
// Float samples as the bytes of a mono 16-bit PCM WAV file, for listening to and comparing renders.
#include <cstdint>
#include <span>
#include <vector>

namespace pirel::audio {

// Samples outside [-1, 1] are clamped; each is scaled by 32767 and rounded.
std::vector<std::uint8_t> wavBytes(std::span<const float> samples, int rate);

}  // namespace pirel::audio
