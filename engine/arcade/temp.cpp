/*
 * Runs the temperature game: holding heats the bath and letting go cools it, with small random
 * noise. Seconds spent within 9 degrees of a wandering target are counted. The game grades on
 * those seconds when the countdown ends.
 */
#include "engine/arcade/temp.hpp"

#include <algorithm>
#include <cmath>

#include "engine/arcade/games.hpp"
#include "engine/arcade/table.hpp"

namespace pirel {

std::unique_ptr<ArcadeModel> makeTempGame(std::uint32_t seed) { return std::make_unique<TempGame>(seed); }

// Two sine waves move the target, which stays within 50 ± 30.
double TempGame::target(double seconds) { return 50 + 22 * std::sin(0.7 * seconds) + 8 * std::sin(1.9 * seconds); }

bool TempGame::inBand() const { return std::abs(temperature - target(elapsed())) <= kBandHalf; }

bool TempGame::hold(bool down) {
  if (grade()) return false;
  held = down;
  return true;
}

void TempGame::step(double dt, double left) {
  // Held, the bath gains 42 degrees a second; released, it loses 30. Noise adds up to ±3 degrees a
  // second either way.
  temperature += (held ? 42.0 : -30.0) * dt + (rng.uniform() - 0.5) * 6 * dt;
  // The thermometer stays within 0 to 100.
  temperature = std::clamp(temperature, 0.0, 100.0);
  if (inBand()) inBandSeconds += dt;
  // The grade is on seconds in the band, such as 12 of 20 for two stars.
  if (left <= 0) finish(starGrade(inBandSeconds, *findArcadeGame("temp")));
}

bool TempGame::onInput(std::string_view what, int, double, double) {
  if (what == "press") return hold(true);
  if (what == "release") return hold(false);
  return false;
}

nlohmann::json TempGame::view() const {
  return {{"temperature", temperature},
          {"target", target(elapsed())},
          {"half", kBandHalf},
          {"inBand", inBand()},
          {"held", held},
          // Tenths of a second, so the status line never shows float noise.
          {"tenths", static_cast<int>(std::floor(10 * inBandSeconds + 0.5))}};
}

}  // namespace pirel
