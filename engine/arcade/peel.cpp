/*
 * Counts presses on the egg until the countdown reaches 0, then grades the count.
 */
#include "engine/arcade/peel.hpp"

#include "engine/arcade/games.hpp"
#include "engine/arcade/table.hpp"

namespace pirel {

std::unique_ptr<ArcadeModel> makePeelGame(std::uint32_t seed) { return std::make_unique<PeelGame>(seed); }

bool PeelGame::press() {
  if (grade()) return false;
  ++count;
  // Every fifth press the shell gives: a crackle of shell and a tap.
  ArcadeCue& c = cue(count % 5 == 0 ? "tap" : "");
  if (count % 5 == 0) {
    c.fx = "shell";
    c.count = 5;
  }
  c.vibrate = {5};
  return true;
}

void PeelGame::step(double, double left) {
  if (left <= 0) finish(starGrade(count, *findArcadeGame("peel")));
}

bool PeelGame::onInput(std::string_view what, int, double, double) { return what == "press" && press(); }

nlohmann::json PeelGame::view() const {
  // The scale flips with each press, so the egg pulses 6% larger on odd counts.
  return {{"count", count}, {"scale", count % 2 == 1 ? 1.06 : 1.0}};
}

}  // namespace pirel
