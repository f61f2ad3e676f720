/*
 * Simulates the egg-grilling game. newEggGame draws each egg's start and speed, and stepEggs
 * browns the eggs still on the grill and reports those that burn. tapEgg takes one egg off, and
 * eggsDone ends the game once none remains. eggColour maps doneness to a colour for drawing.
 */
#include "engine/day/minigames/egg.hpp"

#include <algorithm>
#include <cmath>

namespace pirel {

EggGame newEggGame(const Draw& draw) {
  EggGame g;
  // One grill in 25 has a golden egg, at index floor(6 x draw) capped at 5; otherwise no index
  // matches.
  const int goldAt = draw() < 0.04 ? std::min(5, static_cast<int>(draw() * 6)) : -1;
  for (int i = 0; i < 6; ++i) {
    Egg& e = g.eggs[static_cast<std::size_t>(i)];
    // Eggs start at doneness -0.25 to 0 and brown 0.16 to 0.30 per second, so the slowest needs
    // (0.7 + 0.25) / 0.16, about 5.9 s, to be ready.
    e.p = -0.25 * draw();
    e.speed = 0.16 + 0.14 * draw();
    e.gold = i == goldAt;
  }
  return g;
}

bool eggReady(const Egg& e) { return e.p >= kEggReadyFrom && e.p <= kEggReadyTo; }

std::vector<int> stepEggs(EggGame& g, double dt) {
  std::vector<int> burnt;
  if (!std::isfinite(dt) || dt <= 0) return burnt;
  dt = std::min(dt, kGameMaxStep);
  for (int i = 0; i < 6; ++i) {
    Egg& e = g.eggs[static_cast<std::size_t>(i)];
    if (e.state != EggState::Grill) continue;
    e.p += e.speed * dt;
    if (e.p > kEggBurnsAt) {
      e.state = EggState::Burnt;
      burnt.push_back(i);
    }
  }
  return burnt;
}

EggState tapEgg(EggGame& g, int i) {
  if (i < 0 || i >= 6) return EggState::Grill;
  Egg& e = g.eggs[static_cast<std::size_t>(i)];
  if (e.state != EggState::Grill) return EggState::Grill;
  if (eggReady(e)) {
    e.state = EggState::Picked;
    ++g.good;
    if (e.gold) g.gold = true;
  } else {
    e.state = EggState::Wasted;
  }
  return e.state;
}

bool eggsDone(const EggGame& g) {
  return std::none_of(g.eggs.begin(), g.eggs.end(), [](const Egg& e) { return e.state == EggState::Grill; });
}

Rgb eggColour(const Egg& e) {
  if (e.gold && e.p > 0.55 && e.p < 1.05) return {0xf6, 0xc9, 0x45};
  static constexpr std::array<Rgb, 4> stops{{{247, 238, 222}, {226, 190, 140}, {176, 112, 56}, {62, 40, 28}}};
  // Doneness 0 to 1.2 spans three blends between the four stops: p = 0.6 gives at = 1.5, halfway
  // between the second and third stops.
  const double at = std::clamp(e.p / 1.2, 0.0, 1.0) * 3;
  const int k = std::min(2, static_cast<int>(at));
  const double f = at - k;
  const Rgb& a = stops[static_cast<std::size_t>(k)];
  const Rgb& b = stops[static_cast<std::size_t>(k + 1)];
  auto mix = [f](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * f)); };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b)};
}

}  // namespace pirel
