/*
 * Runs Scrub Tiles on a 20 × 20 grid of dirt levels, all starting at 1. press and move scrub the
 * cells around the pointer, and release lifts it. step repeats the clean cue while held and ends
 * the game on time or when nearly clean. view sends the rounded grid and the cleaned share.
 */
#include "engine/arcade/scrub.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/arcade/games.hpp"
#include "engine/arcade/table.hpp"

namespace pirel {

std::unique_ptr<ArcadeModel> makeScrubGame(std::uint32_t seed) { return std::make_unique<ScrubGame>(seed); }

double ScrubGame::cleaned() const {
  return 1 - std::accumulate(dirt.begin(), dirt.end(), 0.0) / static_cast<double>(dirt.size());
}

void ScrubGame::scrubAt(double x, double y) {
  // Each cell is 15 pixels wide, so x = 150 falls in column 10. One scrub reaches a 5 × 5 block,
  // clipped at the edges.
  const int cx = static_cast<int>(std::floor(x / kCell));
  const int cy = static_cast<int>(std::floor(y / kCell));
  for (int r = std::max(0, cy - kReach); r <= std::min(kCells - 1, cy + kReach); ++r) {
    for (int c = std::max(0, cx - kReach); c <= std::min(kCells - 1, cx + kReach); ++c) {
      double& d = dirt[static_cast<std::size_t>(r * kCells + c)];
      // Each scrub takes 0.34 off a cell, so three scrubs clear it fully: 1 − 1.02 is clamped to
      // 0.
      d = std::max(0.0, d - kScrub);
    }
  }
}

bool ScrubGame::press(double x, double y) {
  if (grade() || x < 0 || y < 0 || x >= kSize || y >= kSize) return false;
  held = true;
  px = x;
  py = y;
  scrubAt(x, y);
  // Restarts the timing of the repeated clean cue from this press.
  sinceClean = 0;
  cue("clean");
  return true;
}

bool ScrubGame::move(double x, double y) {
  if (grade() || !held) return false;
  // Pointer events come far apart on a fast stroke: scrub along the way, a cell at most per stop,
  // so the stroke leaves no stripes of dirt.
  const double dx = x - px, dy = y - py;
  // Example: a jump of dx = 40, dy = 10 gives ceil(40 / 15) = 3 stops, each within one cell of the
  // last.
  const int stops = std::max(1, static_cast<int>(std::ceil(std::max(std::abs(dx), std::abs(dy)) / kCell)));
  for (int k = 1; k <= stops; ++k) scrubAt(px + dx * k / stops, py + dy * k / stops);
  px = x;
  py = y;
  return true;
}

bool ScrubGame::release() {
  if (!held) return false;
  held = false;
  return true;
}

void ScrubGame::step(double dt, double left) {
  if (held) {
    sinceClean += dt;
    if (sinceClean >= kCleanEvery) {
      sinceClean -= kCleanEvery;
      cue("clean");
    }
  }
  const double c = cleaned();
  // The game can end early once more than 97% is clean; the grade is the cleaned share.
  if (left <= 0 || c > kDone) finish(starGrade(c, *findArcadeGame("scrub")));
}

bool ScrubGame::onInput(std::string_view what, int, double x, double y) {
  if (what == "press") return press(x, y);
  if (what == "move") return move(x, y);
  if (what == "release") return release();
  return false;
}

nlohmann::json ScrubGame::view() const {
  nlohmann::json cells = nlohmann::json::array();
  // Two decimals are all the drawn opacity can show.
  for (double d : dirt) cells.push_back(std::round(d * 100) / 100);
  return {{"dirt", std::move(cells)}, {"cells", kCells}, {"size", kSize}, {"cleaned", cleaned()}, {"held", held}};
}

}  // namespace pirel
