/*
 * Runs the soup-seasoning game: a ring scale shrinks from 1, and each press scores against the
 * 0.45 target before a short pause resets the ring. A ring that shrinks below 0.15 unpressed is a
 * lost attempt. step ends the game after six attempts, grading on the points.
 */
#include "engine/arcade/soup.hpp"

#include <cmath>

#include "engine/arcade/games.hpp"
#include "engine/arcade/table.hpp"

namespace pirel {

std::unique_ptr<ArcadeModel> makeSoupGame(std::uint32_t seed) { return std::make_unique<SoupGame>(seed); }

// Example: the first ring shrinks at 0.5 per second and the sixth at 0.9.
double SoupGame::shrinkSpeed(int attempts) { return 0.5 + 0.08 * attempts; }

bool SoupGame::press() {
  if (grade() || pause > 0 || attempts >= kAttempts) return false;
  // Example: pressing at scale 0.48 gives d = 0.03, which is under 0.04 and earns 2 points.
  const double d = std::abs(scale - kTarget);
  const int won = d < kPerfect ? 2 : d < kGood ? 1 : 0;
  points += won;
  ++attempts;
  last = won;
  // The valve's hiss is its success sound when the soup came out right.
  ArcadeCue& c = cue("valve", won > 0 ? 1 : 0);
  c.text = won == 2 ? "mg.perfect" : won == 1 ? "mg.good" : "mg.miss";
  c.textKind = won > 0 ? "good" : "bad";
  if (won == 2) {
    c.fx = "steam";
    c.count = 8;
  }
  pause = kPause;
  return true;
}

void SoupGame::step(double dt, double) {
  if (attempts >= kAttempts) {
    finish(starGrade(points, *findArcadeGame("soup")));
    return;
  }
  if (pause > 0) {
    pause -= dt;
    // The ring comes back to full size only when the pause runs out.
    if (pause <= 0) scale = 1;
    return;
  }
  scale -= shrinkSpeed(attempts) * dt;
  // At 0.5 per second, a first ring goes from 1 to below 0.15 after 1.7 s. A lost ring sets no
  // pause.
  if (scale < kLost) {
    ++attempts;
    last = -1;
    scale = 1;
    cue("bad");
  }
}

bool SoupGame::onInput(std::string_view what, int, double, double) { return what == "press" && press(); }

nlohmann::json SoupGame::view() const {
  return {{"scale", scale}, {"target", kTarget}, {"attempts", attempts}, {"of", kAttempts},
          {"points", points}, {"paused", pause > 0}, {"last", last}};
}

}  // namespace pirel
