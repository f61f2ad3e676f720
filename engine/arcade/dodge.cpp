/*
 * Runs a three-lane dodging game. step speeds everything up with elapsed time, slides objects
 * down, and hands any object in the player's lane within the take band to take. It also spawns at
 * most one object per step. moveBy, from presses or swipes, shifts one lane. The countdown's end
 * grades the points.
 */
#include "engine/arcade/dodge.hpp"

#include <algorithm>

#include "engine/arcade/games.hpp"
#include "engine/arcade/table.hpp"

namespace pirel {

std::unique_ptr<ArcadeModel> makeDodgeGame(std::uint32_t seed) { return std::make_unique<DodgeGame>(seed); }

bool DodgeGame::moveBy(int d) {
  const int to = lane + d;
  if (grade() || (d != -1 && d != 1) || to < 0 || to >= kLanes) return false;
  lane = to;
  cue("tap").at = lane;
  return true;
}

void DodgeGame::take(const Object& o) {
  if (o.egg) {
    ++points;
    cue("coin", points % 8).at = lane;
    return;
  }
  points = std::max(0, points - kSoapCost);
  ArcadeCue& c = cue("bad");
  c.at = lane;
  c.vibrate = {60};
  // stumble only decays in step and shows in the view; moveBy does not check it.
  stumble = kStumble;
}

void DodgeGame::step(double dt, double left) {
  if (left <= 0) {
    finish(starGrade(points, *findArcadeGame("dodge")));
    return;
  }
  // f runs from 1 at the start to 2 at 20 s. The fall speed doubles to 1.1 per second, and spawns
  // come every 0.375 s instead of 0.75 s.
  const double f = factor(kSeconds - left);
  stumble = std::max(0.0, stumble - dt);
  std::size_t kept = 0;
  for (Object& o : objects) {
    o.y += kFall * f * dt;
    // Only the player's current lane is checked; objects in other lanes fall on until kGone.
    if (o.lane == lane && o.y >= kTakeTop && o.y <= kTakeBottom) take(o);
    else if (o.y <= kGone) objects[kept++] = o;
  }
  objects.resize(kept);
  sinceSpawn += dt;
  const double every = kEvery / f;
  if (sinceSpawn >= every && objects.size() < kMaxObjects) {
    sinceSpawn -= every;
    Object o;
    o.lane = rng.below(kLanes);
    o.egg = rng.uniform() < kEggChance;
    objects.push_back(o);
  }
}

bool DodgeGame::onInput(std::string_view what, int i, double, double) {
  // The ◀ and ▶ buttons are presses 0 and 1; a sideways swipe or arrow key does the same.
  if (what == "press") return i == 0 ? moveBy(-1) : i == 1 ? moveBy(1) : false;
  if (what == "swipe") return i == 3 ? moveBy(-1) : i == 1 ? moveBy(1) : false;
  return false;
}

nlohmann::json DodgeGame::view() const {
  nlohmann::json floor = nlohmann::json::array();
  for (const Object& o : objects) floor.push_back({{"egg", o.egg}, {"lane", o.lane}, {"y", o.y}});
  return {{"points", points},
          {"lane", lane},
          {"lanes", kLanes},
          {"stumbling", stumble > 0},
          {"objects", std::move(floor)},
          {"takeTop", kTakeTop},
          {"takeBottom", kTakeBottom}};
}

}  // namespace pirel
