#pragma once
// The random source a service mini-game draws from: the screen's own uniform [0, 1) source, never
// the day's generator.
#include <functional>

namespace pirel {

using Draw = std::function<double()>;

// Service games animate with at most this frame step.
inline constexpr double kGameMaxStep = 0.05;

}  // namespace pirel
