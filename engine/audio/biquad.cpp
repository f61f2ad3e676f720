/*
 * Builds the cookbook band-pass and low-pass biquads: a shared step turns a frequency and quality
 * into cos w and alpha, and every coefficient is then divided by a0 so the filter runs with a0 of
 * 1.
 */
#include "engine/audio/biquad.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pirel::audio {

namespace {

struct Angle {
  double cosw, alpha;
};

Angle angleOf(double f, double q, int rate) {
  // Kept just below Nyquist so a centre above it still gives a stable filter.
  const double w = 2 * std::numbers::pi * std::clamp(f / rate, 1e-6, 0.499);
  // Flooring q at 1e-4 keeps alpha finite when q is zero or negative.
  return {std::cos(w), std::sin(w) / (2 * std::max(q, 1e-4))};
}

Biquad normalised(double b0, double b1, double b2, double a0, double a1, double a2) {
  return {b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0};
}

}  // namespace

Biquad bandPass(double centre, double q, int rate) {
  const auto [c, alpha] = angleOf(centre, q, rate);
  return normalised(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad lowPass(double cutoff, double q, int rate) {
  const auto [c, alpha] = angleOf(cutoff, q, rate);
  return normalised((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

}  // namespace pirel::audio
