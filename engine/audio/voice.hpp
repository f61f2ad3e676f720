#pragma once
// The two kinds of voice a sound is made of, each rendering itself sample by sample and adding into
// a buffer. Envelopes and pitch slides are exponential ramps taken as one multiplication per sample,
// reset to their exact end values at each corner so rounding never drifts.
#include <cstddef>
#include <cstdint>

#include "engine/audio/biquad.hpp"
#include "engine/audio/recipes.hpp"
#include "engine/record/random.hpp"

namespace pirel::audio {

// The gain every envelope starts from or falls to: an exponential ramp cannot reach zero.
inline constexpr double kGainFloor = 0.0001;
// The note's rise to its peak.
inline constexpr double kAttack = 0.012;
// The lowest pitch a slide reaches.
inline constexpr double kSlideFloor = 30;

// An oscillator note: rises from the floor to its peak in 12 ms, falls back to the floor at d, holds
// there and stops 50 ms later. Square and sawtooth are band-limited (PolyBLEP), so high notes do not
// fold back below Nyquist as harsh inharmonic tones.
class NoteVoice {
 public:
  // Starts the note's own clock at zero; the delay is the caller's business.
  void start(const NoteParams& params, int rate);
  // Adds up to n samples into out; returns how many it added (fewer once the note stops).
  std::size_t render(float* out, std::size_t n);
  bool done() const { return left_ == 0; }
  // The pitch now, in Hz.
  double frequency() const { return inc_ * rate_; }
  double gain() const { return gain_; }

 private:
  template <Wave W>
  void run(float* out, std::size_t n);

  Wave wave_ = Wave::Sine;
  int rate_ = 48000;
  double phase_ = 0, inc_ = 0, incMul_ = 1, incEnd_ = 0;
  double gain_ = kGainFloor, gainMul_ = 1, peak_ = 0;
  std::int64_t slideLeft_ = 0;  // samples until the pitch reaches its target
  std::int64_t stageLeft_ = 0;  // samples until the envelope's next corner
  int stage_ = 0;               // 0 rising, 1 falling, 2 at the floor
  std::int64_t fallLen_ = 0;
  std::int64_t left_ = 0;       // samples until the note stops
};

// A burst of uniform white noise through a band-pass, starting at its peak and falling to the floor
// at d, where it stops. The noise is drawn as it plays, from the generator the caller passes.
class NoiseVoice {
 public:
  void start(const NoiseParams& params, int rate);
  std::size_t render(float* out, std::size_t n, Mulberry32& noise);
  bool done() const { return left_ == 0; }

 private:
  Biquad filter_;
  double gain_ = 0, gainMul_ = 1;
  std::int64_t left_ = 0;
};

// sin(2 pi p) for p in [0, 1), as a polynomial: a library sine per sample per voice would be the
// renderer's largest cost.
double sineTurn(double p);

}  // namespace pirel::audio
