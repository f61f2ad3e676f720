#include "engine/arcade/stack.hpp"

#include <algorithm>

#include "engine/arcade/games.hpp"
#include "engine/arcade/table.hpp"

namespace pirel {

std::unique_ptr<ArcadeModel> makeStackGame(std::uint32_t seed) { return std::make_unique<StackGame>(seed); }

StackGame::StackGame(std::uint32_t seed) : ArcadeModel(seed) {
  layers.reserve(kTower + 1);
  layers.push_back({kBaseLeft, kBaseRight});
}

void StackGame::step(double dt, double) {
  // The speed is counted in the block's own widths, so a narrowing block also slows down.
  x += dir * (0.45 + 0.07 * stacked) * width * dt;
  if (x <= 0) {
    x = 0;
    dir = 1;
  } else if (x + width >= 1) {
    x = 1 - width;
    dir = -1;
  }
}

bool StackGame::press() {
  if (grade()) return false;
  const Layer& top = layers.back();
  const double l = std::max(x, top.left);
  const double r = std::min(x + width, top.right);
  if (r - l < kNarrowest) {
    cue("bad");
    finish(starGrade(stacked, *findArcadeGame("stack")));
    return true;
  }
  layers.push_back({l, r});
  ++stacked;
  width = r - l;
  // Only the width changes: the block slides on from its left edge, which stays inside the area.
  ArcadeCue& c = cue("coin", stacked % 8);
  c.fx = "sparkle";
  c.count = 4;
  c.at = stacked;
  c.vibrate = {8};
  if (stacked >= kTower) finish(3);
  return true;
}

bool StackGame::onInput(std::string_view what, int, double, double) { return what == "press" && press(); }

nlohmann::json StackGame::view() const {
  nlohmann::json ls = nlohmann::json::array();
  for (const Layer& l : layers) ls.push_back({l.left, l.right});
  return {{"stacked", stacked}, {"x", x}, {"w", width}, {"layers", std::move(ls)}};
}

}  // namespace pirel
