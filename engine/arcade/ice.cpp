/*
 * Nine blocks that each need a few hits. press takes one hit off a block; once the block reaches
 * zero, it counts as broken and is refrozen in place. step fades the hit flashes and grades the
 * broken count when time runs out.
 */
#include "engine/arcade/ice.hpp"

#include <algorithm>

#include "engine/arcade/games.hpp"
#include "engine/arcade/table.hpp"

namespace pirel {

std::unique_ptr<ArcadeModel> makeIceGame(std::uint32_t seed) { return std::make_unique<IceGame>(seed); }

IceGame::IceGame(std::uint32_t seed) : ArcadeModel(seed) {
  for (Block& b : blocks) freeze(b);
}

void IceGame::freeze(Block& b) {
  // hits and of start equal; of keeps the starting count for the view.
  b.hits = b.of = 2 + rng.below(3);
  b.flash = 0;
}

bool IceGame::press(int i) {
  if (grade() || i < 0 || i >= kBlocks) return false;
  Block& b = blocks[static_cast<std::size_t>(i)];
  --b.hits;
  b.flash = kFlash;
  cue("tap").at = i;
  if (b.hits <= 0) {
    ++broken;
    ArcadeCue& c = cue("clean");
    c.fx = "ice";
    c.count = 8;
    c.at = i;
    freeze(b);
  }
  return true;
}

void IceGame::step(double dt, double left) {
  for (Block& b : blocks) b.flash = std::max(0.0, b.flash - dt);
  if (left <= 0) finish(starGrade(broken, *findArcadeGame("ice")));
}

bool IceGame::onInput(std::string_view what, int i, double, double) { return what == "press" && press(i); }

nlohmann::json IceGame::view() const {
  nlohmann::json bs = nlohmann::json::array();
  for (const Block& b : blocks) bs.push_back({{"hits", b.hits}, {"of", b.of}, {"flash", b.flash > 0}});
  return {{"broken", broken}, {"blocks", std::move(bs)}};
}

}  // namespace pirel
