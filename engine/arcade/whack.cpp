/*
 * Runs the whack game over a row of holes. step ages the risen guests and, once per elapsed tick,
 * tries to raise a new one in a random hole. press scores a caller, costs points for a sleeper,
 * and clears the hole. The game grades on points when the countdown ends.
 */
#include "engine/arcade/whack.hpp"

#include <algorithm>

#include "engine/arcade/games.hpp"
#include "engine/arcade/table.hpp"

namespace pirel {

std::unique_ptr<ArcadeModel> makeWhackGame(std::uint32_t seed) { return std::make_unique<WhackGame>(seed); }

bool WhackGame::press(int i) {
  if (grade() || i < 0 || i >= kHoles) return false;
  Hole& h = holes[static_cast<std::size_t>(i)];
  // A press on an empty hole returns false and plays no cue.
  if (!h.up()) return false;
  if (h.sleeping) {
    // Hitting a sleeper costs points, but the score never drops below zero.
    points = std::max(0, points - kSleepCost);
    ArcadeCue& c = cue("bad");
    c.at = i;
    c.text = "arc.whack.shh";
    c.textKind = "bad";
  } else {
    ++points;
    ArcadeCue& c = cue("pop");
    c.at = i;
    c.fx = "sparkle";
    c.count = 5;
  }
  // The hole is reset to its default state.
  h = Hole{};
  return true;
}

void WhackGame::step(double dt, double left) {
  if (left <= 0) {
    finish(starGrade(points, *findArcadeGame("whack")));
    return;
  }
  for (Hole& h : holes) {
    if (!h.up()) continue;
    h.left -= dt;
    h.shown += dt;
    // A guest whose time runs out leaves its hole unpressed, with no penalty.
    if (h.left <= 0) h = Hole{};
  }
  sinceTick += dt;
  // A long frame can fire several ticks in one step.
  while (sinceTick >= kTick) {
    sinceTick -= kTick;
    Hole& h = holes[static_cast<std::size_t>(rng.below(kHoles))];
    if (h.up()) continue;  // a busy hole lets this tick pass
    h.left = kLifeBase + kLifeSpread * rng.uniform();
    h.shown = 0;
    // A sleeper always shows the sleeper guest; other guests are drawn from the callers list.
    h.sleeping = rng.uniform() < kSleepChance;
    h.guest = h.sleeping ? kSleeper : kCallers[static_cast<std::size_t>(rng.below(static_cast<int>(kCallers.size())))];
  }
}

bool WhackGame::onInput(std::string_view what, int i, double, double) { return what == "press" && press(i); }

nlohmann::json WhackGame::view() const {
  nlohmann::json out = nlohmann::json::array();
  for (const Hole& h : holes) {
    out.push_back({{"guest", h.guest},
                   {"sleeping", h.sleeping},
                   {"shown", h.shown},
                   {"left", h.left}});
  }
  return {{"points", points}, {"holes", std::move(out)}};
}

}  // namespace pirel
