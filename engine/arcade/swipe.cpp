/*
 * Runs Folding Towels: each swipe is compared with the shown arrow, scoring a point or starting a
 * shake, and a new arrow is drawn after every answer. The game grades on points when the countdown
 * ends.
 */
#include "engine/arcade/swipe.hpp"

#include <algorithm>

#include "engine/arcade/games.hpp"
#include "engine/arcade/table.hpp"

namespace pirel {

std::unique_ptr<ArcadeModel> makeSwipeGame(std::uint32_t seed) { return std::make_unique<SwipeGame>(seed); }

bool SwipeGame::swipe(int d) {
  // Only the four directions 0 to 3 are accepted.
  if (grade() || d < Up || d > Left) return false;
  if (d == arrow) {
    ++points;
    ArcadeCue& c = cue("tap");
    c.at = 0;
    c.vibrate = {6};
  } else {
    cue("bad").at = 0;
    shake = kShake;
  }
  ++answers;
  arrow = rng.below(4);
  return true;
}

void SwipeGame::step(double dt, double left) {
  // The shake time runs down to zero and stays there.
  shake = std::max(0.0, shake - dt);
  if (left <= 0) finish(starGrade(points, *findArcadeGame("swipe")));
}

bool SwipeGame::onInput(std::string_view what, int i, double, double) { return what == "swipe" && swipe(i); }

nlohmann::json SwipeGame::view() const {
  return {{"points", points}, {"arrow", arrow}, {"answers", answers}, {"shaking", shake > 0}};
}

}  // namespace pirel
