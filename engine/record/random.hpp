#pragma once
// The game's seeded generator: mulberry32, 32-bit state, draws in [0, 1). Day plans and days use it
// with the seeds the rules give, so a preview of tomorrow and tomorrow itself agree.
#include <cstdint>
#include <functional>

namespace pirel {

class Mulberry32 {
 public:
  explicit Mulberry32(std::uint32_t seed) : state_(seed) {}

  std::uint32_t nextU32() {
    state_ += 0x6D2B79F5u;
    std::uint32_t t = state_;
    t = (t ^ (t >> 15)) * (t | 1u);
    t ^= t + (t ^ (t >> 7)) * (t | 61u);
    return t ^ (t >> 14);
  }

  // Uniform in [0, 1).
  double next() { return nextU32() / 4294967296.0; }
  double operator()() { return next(); }

  std::uint32_t state() const { return state_; }

 private:
  std::uint32_t state_;
};

// A uniform source in [0, 1) for draws outside a day plan (capsules, roulette); tests pass a fixed one.
using RandomSource = std::function<double()>;

}  // namespace pirel
