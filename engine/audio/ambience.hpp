#pragma once
// The bathhouse's soft noise bed: two seconds of slowly wandering noise, looped for as long as the
// game runs once it has been made, through a low-pass at 700 Hz. Its loudness is the ambience bus's.
#include <cstddef>
#include <vector>

#include "engine/audio/biquad.hpp"
#include "engine/record/random.hpp"

namespace pirel::audio {

inline constexpr double kAmbienceLoop = 2.0;
inline constexpr double kAmbienceCutoff = 700;

class Ambience {
 public:
  // Takes the loop's memory now, so making it later allocates nothing.
  explicit Ambience(int rate);
  // Fills the loop from `noise` the first time; later calls do nothing.
  void make(Mulberry32& noise);
  bool made() const { return made_; }
  // Adds n samples of the filtered loop into out; nothing before it is made.
  void render(float* out, std::size_t n);

 private:
  std::vector<float> loop_;
  Biquad filter_;
  std::size_t pos_ = 0;
  bool made_ = false;
};

}  // namespace pirel::audio
