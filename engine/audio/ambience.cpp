#include "engine/audio/ambience.hpp"

#include <cmath>
#include <numbers>

namespace pirel::audio {

Ambience::Ambience(int rate)
    : loop_(static_cast<std::size_t>(std::lround(kAmbienceLoop * rate))),
      filter_(lowPass(kAmbienceCutoff, std::numbers::sqrt2 / 2, rate)) {}

void Ambience::make(Mulberry32& noise) {
  if (made_) return;
  // A leaky running sum of white noise: a brown, rumbling hiss rather than a bright one.
  double v = 0;
  for (float& s : loop_) {
    const double w = 2 * noise.next() - 1;
    v = (v + 0.02 * w) / 1.02;
    s = static_cast<float>(3.5 * v);
  }
  made_ = true;
}

void Ambience::render(float* out, std::size_t n) {
  if (!made_ || loop_.empty()) return;
  for (std::size_t k = 0; k < n; ++k) {
    out[k] += static_cast<float>(filter_.process(loop_[pos_]));
    if (++pos_ == loop_.size()) pos_ = 0;
  }
}

}  // namespace pirel::audio
