#include "engine/arcade/pressure.hpp"

#include <algorithm>
#include <cmath>

#include "engine/arcade/games.hpp"
#include "engine/arcade/table.hpp"

namespace pirel {

std::unique_ptr<ArcadeModel> makePressureGame(std::uint32_t seed) { return std::make_unique<PressureGame>(seed); }

double PressureGame::bandCentre(double seconds) { return 0.5 + 0.22 * std::sin(0.9 * seconds); }

double PressureGame::share() const { return elapsed() > 0 ? inBandSeconds / elapsed() : 0; }

bool PressureGame::inBand() const { return std::abs(p - bandCentre(elapsed())) < kBandHalf; }

bool PressureGame::hold(bool down) {
  if (grade()) return false;
  held = down;
  return true;
}

void PressureGame::step(double dt, double left) {
  // The boiler's jitter pushes along with the hold; damped by 0.96 per sixtieth of a second, the
  // same at every frame rate (it was once per frame, so a faster display damped harder).
  v = dampedSpeed(v, (held ? 1.1 : -0.9) + (rng.uniform() - 0.5) * 1.4, dt, 0.96);
  p += v * dt;
  if (p <= 0 || p >= 1) {
    p = std::clamp(p, 0.0, 1.0);
    v = 0;
  }
  if (inBand()) inBandSeconds += dt;
  if (left <= 0) finish(starGrade(share(), *findArcadeGame("pressure")));
}

bool PressureGame::onInput(std::string_view what, int, double, double) {
  if (what == "press") return hold(true);
  if (what == "release") return hold(false);
  return false;
}

nlohmann::json PressureGame::view() const {
  return {{"p", p},
          {"centre", bandCentre(elapsed())},
          {"half", kBandHalf},
          {"inBand", inBand()},
          {"held", held},
          {"percent", static_cast<int>(std::floor(100 * share() + 0.5))}};
}

}  // namespace pirel
