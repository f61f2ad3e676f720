#include "engine/audio/voice.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pirel::audio {

namespace {

std::int64_t samplesOf(double seconds, int rate) { return std::max<std::int64_t>(0, std::llround(seconds * rate)); }

// The correction that rounds off a jump of 2 at phase 0 over one sample either side (PolyBLEP).
double blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

// The per-sample factor that takes `from` to `to` in n samples.
// Pitches are kept between a hair above zero (an exponential slide cannot start from nothing) and
// Nyquist, above which a note has nothing left to say; a wild level or index then stays finite.
double clampPitch(double f, int rate) { return std::clamp(f, 1e-3, 0.5 * rate); }

double rampFactor(double from, double to, std::int64_t n) {
  return n > 0 ? std::pow(to / from, 1.0 / static_cast<double>(n)) : 1;
}

}  // namespace

double sineTurn(double p) {
  // Fold to x in [-pi/2, pi/2] where sin(x) has the same value, then an odd polynomial (Taylor to
  // x^11, off by under 1e-7 there).
  double x = std::numbers::pi * (1 - 2 * p);  // sin(2 pi p) = sin(pi - 2 pi p)
  if (x > std::numbers::pi / 2) x = std::numbers::pi - x;
  if (x < -std::numbers::pi / 2) x = -std::numbers::pi - x;
  const double x2 = x * x;
  return x * (1 + x2 * (-1.0 / 6 + x2 * (1.0 / 120 + x2 * (-1.0 / 5040 + x2 * (1.0 / 362880 + x2 * (-1.0 / 39916800))))));
}

void NoteVoice::start(const NoteParams& params, int rate) {
  rate_ = rate;
  wave_ = params.wave;
  phase_ = 0;
  const double f = clampPitch(params.f, rate);
  inc_ = f / rate;
  const std::int64_t dLen = std::max<std::int64_t>(1, samplesOf(params.d, rate));
  if (params.slide != 0) {
    incEnd_ = clampPitch(std::max(kSlideFloor, f * params.slide), rate) / rate;
    slideLeft_ = dLen;
    incMul_ = rampFactor(inc_, incEnd_, dLen);
  } else {
    incEnd_ = inc_;
    slideLeft_ = 0;
    incMul_ = 1;
  }
  peak_ = std::max(params.peak, kGainFloor);
  const std::int64_t attack = std::min(dLen, samplesOf(kAttack, rate));
  fallLen_ = dLen - attack;
  gain_ = kGainFloor;
  stage_ = 0;
  stageLeft_ = attack;
  gainMul_ = rampFactor(kGainFloor, peak_, attack);
  left_ = samplesOf(params.d + kNoteTail, rate);
}

template <Wave W>
void NoteVoice::run(float* out, std::size_t n) {
  double p = phase_, inc = inc_, g = gain_;
  const double im = incMul_, gm = gainMul_;
  for (std::size_t k = 0; k < n; ++k) {
    double s;
    if constexpr (W == Wave::Sine) {
      s = sineTurn(p);
    } else if constexpr (W == Wave::Triangle) {
      double t = p + 0.25;
      if (t >= 1) t -= 1;
      s = 1 - 4 * std::abs(t - 0.5);
    } else if constexpr (W == Wave::Sawtooth) {
      s = 2 * p - 1 - blep(p, inc);
    } else {
      double q = p + 0.5;
      if (q >= 1) q -= 1;
      s = (p < 0.5 ? 1.0 : -1.0) + blep(p, inc) - blep(q, inc);
    }
    out[k] += static_cast<float>(g * s);
    g *= gm;
    p += inc;
    if (p >= 1) p -= 1;
    inc *= im;
  }
  phase_ = p;
  inc_ = inc;
  gain_ = g;
}

std::size_t NoteVoice::render(float* out, std::size_t n) {
  std::size_t done = 0;
  while (done < n && left_ > 0) {
    // A stretch with no corner in it: the envelope and the slide each keep one factor throughout.
    std::int64_t len = std::min<std::int64_t>(static_cast<std::int64_t>(n - done), left_);
    if (stage_ < 2) len = std::min(len, stageLeft_);
    if (slideLeft_ > 0) len = std::min(len, slideLeft_);
    if (len > 0) {
      const auto m = static_cast<std::size_t>(len);
      switch (wave_) {
        case Wave::Sine: run<Wave::Sine>(out + done, m); break;
        case Wave::Square: run<Wave::Square>(out + done, m); break;
        case Wave::Sawtooth: run<Wave::Sawtooth>(out + done, m); break;
        case Wave::Triangle: run<Wave::Triangle>(out + done, m); break;
      }
      done += m;
      left_ -= len;
      if (stage_ < 2) stageLeft_ -= len;
      if (slideLeft_ > 0) slideLeft_ -= len;
    }
    if (slideLeft_ == 0 && incMul_ != 1) {
      inc_ = incEnd_;
      incMul_ = 1;
    }
    if (stage_ == 0 && stageLeft_ == 0) {
      gain_ = peak_;
      stage_ = 1;
      stageLeft_ = fallLen_;
      gainMul_ = rampFactor(peak_, kGainFloor, fallLen_);
    }
    if (stage_ == 1 && stageLeft_ == 0) {
      gain_ = kGainFloor;
      stage_ = 2;
      gainMul_ = 1;
    }
  }
  return done;
}

void NoiseVoice::start(const NoiseParams& params, int rate) {
  filter_ = bandPass(params.centre, params.q, rate);
  left_ = samplesOf(params.d, rate);
  gain_ = std::max(params.peak, kGainFloor);
  gainMul_ = rampFactor(gain_, kGainFloor, left_);
}

std::size_t NoiseVoice::render(float* out, std::size_t n, Mulberry32& noise) {
  const auto m = static_cast<std::size_t>(std::min<std::int64_t>(static_cast<std::int64_t>(n), left_));
  double g = gain_;
  for (std::size_t k = 0; k < m; ++k) {
    const double w = 2 * noise.next() - 1;
    out[k] += static_cast<float>(g * filter_.process(w));
    g *= gainMul_;
  }
  gain_ = g;
  left_ -= static_cast<std::int64_t>(m);
  return m;
}

}  // namespace pirel::audio
