/*
 * Runs a timed catching game. step drops items at a quickening rate, lets them fall, and scores
 * those that cross the catch band close enough to the basket. move, reached through "move" or
 * "press" input, puts the basket under the pointer. When the countdown ends, the points are graded
 * against the "catch" entry.
 */
#include "engine/arcade/catch.hpp"

#include <algorithm>
#include <cmath>

#include "engine/arcade/games.hpp"
#include "engine/arcade/table.hpp"

namespace pirel {

std::unique_ptr<ArcadeModel> makeCatchGame(std::uint32_t seed) { return std::make_unique<CatchGame>(seed); }

// At e = 10 a drop comes every 0.55 − 0.12 = 0.43 s, and at e = 20 every 0.31 s, so the 0.25 cap
// is never reached within the 20 seconds.
double CatchGame::spawnInterval(double e) { return 0.55 - std::min(0.25, 0.012 * e); }
double CatchGame::fallSpeed(double e) { return 0.42 + 0.012 * e; }

bool CatchGame::move(double x) {
  if (grade() || !std::isfinite(x)) return false;
  basket = std::clamp(x, kMinX, kMaxX);
  return true;
}

void CatchGame::land(const Drop& d) {
  if (d.kind == Kind::Mop) {
    points = std::max(0, points - kMopCost);
    ArcadeCue& c = cue("bad");
    c.at = 0;
    c.vibrate = {30};
    return;
  }
  ++points;
  cue("coin", points % 8).at = 0;
}

void CatchGame::step(double dt, double left) {
  if (left <= 0) {
    finish(starGrade(points, *findArcadeGame("catch")));
    return;
  }
  const double e = kSeconds - left;
  const double fall = fallSpeed(e) * dt;
  // Compacts drops in place. A drop that landed or fell past kGone is not copied forward, while
  // one in the band but out of reach keeps falling.
  std::size_t kept = 0;
  for (Drop& d : drops) {
    d.y += fall;
    if (d.y >= kCatchTop && d.y <= kCatchBottom && std::abs(d.x - basket) <= kReach) land(d);
    else if (d.y <= kGone) drops[kept++] = d;
  }
  drops.resize(kept);
  sinceSpawn += dt;
  const double every = spawnInterval(e);
  // At most one drop spawns per step, and subtracting the interval keeps the overshoot for the
  // next one.
  if (sinceSpawn >= every && drops.size() < kMaxDrops) {
    sinceSpawn -= every;
    const double u = rng.uniform();
    Drop d;
    // Below 0.25 gives a mop, below 0.55 a drink, and anything higher an egg.
    d.kind = u < kMopChance ? Kind::Mop : u < kMopChance + kDrinkChance ? Kind::Drink : Kind::Egg;
    d.x = kMinX + (kMaxX - kMinX) * rng.uniform();
    drops.push_back(d);
  }
}

bool CatchGame::onInput(std::string_view what, int, double x, double) {
  return (what == "move" || what == "press") && move(x);
}

nlohmann::json CatchGame::view() const {
  static constexpr const char* kNames[] = {"egg", "drink", "mop"};
  nlohmann::json air = nlohmann::json::array();
  for (const Drop& d : drops) air.push_back({{"kind", kNames[static_cast<int>(d.kind)]}, {"x", d.x}, {"y", d.y}});
  return {{"points", points}, {"basket", basket}, {"drops", std::move(air)}, {"catchTop", kCatchTop}};
}

}  // namespace pirel
