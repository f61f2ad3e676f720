/*
 * Runs Roach Cleanup on a fixed set of 32 critter places: step moves the live critters, turns them
 * off the top and bottom walls, and spawns pests and guests on their own timers into free places.
 * press clears a place and scores it, rewarding pests and costing points for guests. view reports
 * every place, alive or not. The game ends through finish when the countdown runs out.
 */
#include "engine/arcade/roach.hpp"

#include <algorithm>
#include <cmath>

#include "engine/arcade/games.hpp"
#include "engine/arcade/table.hpp"
#include "engine/content/guests.hpp"

namespace pirel {

std::unique_ptr<ArcadeModel> makeRoachGame(std::uint32_t seed) { return std::make_unique<RoachGame>(seed); }

// Returns the first place that is not alive, or null when all places are busy; callers then skip
// that spawn.
RoachGame::Critter* RoachGame::freeSlot() {
  for (Critter& c : critters) {
    if (!c.alive) return &c;
  }
  return nullptr;
}

// Sets a critter at a random edge and height, heading across.
void RoachGame::enter(Critter& c) {
  // The caller must set kind before this call, because speed and vertical drift depend on it.
  // Pests get a speed between 0.28 and 0.53; guests always get kGuestSpeed with no drift.
  const bool fromLeft = rng.uniform() < 0.5;
  c.alive = true;
  c.x = fromLeft ? -0.05 : 1.05;
  c.y = 0.15 + 0.7 * rng.uniform();
  const double speed = c.kind == Kind::Guest ? kGuestSpeed : 0.28 + 0.25 * rng.uniform();
  c.vx = fromLeft ? speed : -speed;
  c.vy = c.kind == Kind::Guest ? 0 : -0.2 + 0.4 * rng.uniform();
}

void RoachGame::step(double dt, double left) {
  if (left <= 0) {
    finish(starGrade(points, *findArcadeGame("roach")));
    return;
  }
  // The speed factor grows with time already played. For example, with 10 seconds gone the factor
  // is 1 + 0.04 × 10 = 1.4.
  const double f = factor(kSeconds - left);
  for (Critter& c : critters) {
    if (!c.alive) continue;
    // Pests change their mind about where to run now and then; guests keep straight on.
    if (c.kind != Kind::Guest && rng.uniform() < 1.5 * dt) c.vy = -0.25 + 0.5 * rng.uniform();
    c.x += c.vx * f * dt;
    c.y += c.vy * f * dt;
    // Turned back from the walls, never into them, whatever the last redraw chose.
    if (c.y < 0.1) {
      c.y = 0.1;
      c.vy = std::abs(c.vy);
    } else if (c.y > 0.9) {
      c.y = 0.9;
      c.vy = -std::abs(c.vy);
    }
    // A critter that has walked just past either side frees its place.
    if (c.x < -0.1 || c.x > 1.1) c.alive = false;
  }
  untilPest -= dt;
  if (untilPest <= 0) {
    // Pests come faster as the factor grows: at f = 1.4 the gap is 0.55 / 1.4 ≈ 0.39 s. The timer
    // is reset even when no place is free, so that spawn is simply lost.
    untilPest += kPestEvery / f;
    const Kind kind = rng.uniform() < kRoachChance ? Kind::Roach : Kind::Mosquito;
    if (Critter* c = freeSlot()) {
      c->kind = kind;
      enter(*c);
    }
  }
  untilGuest -= dt;
  if (untilGuest <= 0) {
    // Guests keep a fixed rhythm that the speed factor does not change.
    untilGuest += kGuestEvery;
    const int type = rng.below(static_cast<int>(kGuestTypes.size()));
    if (Critter* c = freeSlot()) {
      c->kind = Kind::Guest;
      c->guest = type;
      enter(*c);
    }
  }
}

bool RoachGame::press(int i) {
  if (grade() || i < 0 || i >= kSlots || !critters[static_cast<std::size_t>(i)].alive) return false;
  Critter& c = critters[static_cast<std::size_t>(i)];
  c.alive = false;
  if (c.kind == Kind::Guest) {
    // A guest costs three points, but the score never drops below zero.
    points = std::max(0, points - kGuestCost);
    ArcadeCue& q = cue("bad");
    q.at = i;
    q.vibrate = {40};
    q.text = "arc.roach.oops";
    q.textKind = "bad";
    return true;
  }
  ++points;
  ArcadeCue& q = cue("pop");
  q.at = i;
  q.fx = "steam";
  q.count = 3;
  q.vibrate = {8};
  return true;
}

bool RoachGame::onInput(std::string_view what, int i, double, double) { return what == "press" && press(i); }

nlohmann::json RoachGame::view() const {
  nlohmann::json places = nlohmann::json::array();
  for (const Critter& c : critters) {
    // A gone critter keeps its last place so the effects of its press land where it was.
    const char* kind = c.kind == Kind::Guest ? "guest" : c.kind == Kind::Roach ? "roach" : "mosquito";
    // For a non-guest the guest id is an empty string. "left" is true while the critter heads
    // leftward, so the view can face it that way.
    places.push_back({{"alive", c.alive},
                      {"kind", kind},
                      {"guest", c.kind == Kind::Guest ? std::string(kGuestTypes[static_cast<std::size_t>(c.guest)].id) : std::string()},
                      {"x", c.x},
                      {"y", c.y},
                      {"left", c.vx < 0}});
  }
  return {{"points", points}, {"critters", std::move(places)}};
}

}  // namespace pirel
