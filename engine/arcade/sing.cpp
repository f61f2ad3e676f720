#include "engine/arcade/sing.hpp"

#include <algorithm>
#include <cmath>

#include "engine/arcade/games.hpp"
#include "engine/arcade/table.hpp"

namespace pirel {

std::unique_ptr<ArcadeModel> makeSingGame(std::uint32_t seed) { return std::make_unique<SingGame>(seed); }

SingGame::SingGame(std::uint32_t seed) : ArcadeModel(seed) { s = rng.uniform() * 10; }

double SingGame::lineAt(double x, double scrolled) const {
  const double u = x + scrolled;
  return 130 + 55 * std::sin((u + 40 * s) / 38) + 22 * std::sin((u + 90 * s) / 17);
}

bool SingGame::onPitch() const { return std::abs(y - target()) <= kReach; }

bool SingGame::hold(bool down) {
  if (grade()) return false;
  held = down;
  return true;
}

void SingGame::step(double dt, double left) {
  // Up is towards the top of the stage: holding pulls the dot against its weight.
  // Damped by 0.9 per sixtieth of a second, the same at every frame rate (it was once per frame, so
  // a faster display damped harder).
  velocity = dampedSpeed(velocity, held ? -520.0 : 420.0, dt, 0.9);
  y = std::clamp(y + velocity * dt, kTop, kBottom);
  if (onPitch()) onPitchSeconds += dt;
  if (left <= 0) finish(starGrade(share(), *findArcadeGame("sing")));
}

bool SingGame::onInput(std::string_view what, int, double, double) {
  if (what == "press") return hold(true);
  if (what == "release") return hold(false);
  return false;
}

nlohmann::json SingGame::view() const {
  const double scrolled = kScroll * elapsed();
  nlohmann::json line = nlohmann::json::array();
  for (int k = 0; k < kSamples; ++k) line.push_back(lineAt(k * kWidth / (kSamples - 1), scrolled));
  return {{"width", kWidth},
          {"height", kHeight},
          {"singerX", kSingerX},
          {"y", y},
          {"target", target()},
          {"reach", kReach},
          {"line", std::move(line)},
          {"onPitch", onPitch()},
          {"held", held},
          {"percent", static_cast<int>(std::floor(100 * share() + 0.5))}};
}

}  // namespace pirel
