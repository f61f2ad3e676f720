/*
 * Runs the pour game. startPour and endPour follow the player's finger, while stepSikhye fills the
 * cup, ends an overflowing pour and, after each rest, draws the next target line.
 */
#include "engine/day/minigames/sikhye.hpp"

#include <algorithm>
#include <cmath>

namespace pirel {

namespace {

void newLine(SikhyeGame& g, const Draw& draw) {
  g.fill = 0;
  g.line = 0.55 + 0.33 * draw();
}

}  // namespace

SikhyeGame newSikhyeGame(const Draw& draw) {
  SikhyeGame g;
  newLine(g, draw);
  return g;
}

bool startPour(SikhyeGame& g) {
  if (g.pouring || g.pause > 0 || g.pour >= SikhyeGame::kPours) return false;
  g.pouring = true;
  return true;
}

std::optional<int> endPour(SikhyeGame& g) {
  if (!g.pouring || g.pause > 0) return std::nullopt;
  g.pouring = false;
  const double d = std::abs(g.fill - g.line);
  // Ending within 0.035 of the line earns 2 and within 0.08 earns 1. An overflow at 1.05 is at
  // least 0.17 past the highest line, so it earns 0.
  const int points = d < 0.035 ? 2 : d < 0.08 ? 1 : 0;
  g.score += 2 * points;
  ++g.pour;
  g.pause = kSikhyePause;
  return points;
}

std::optional<int> stepSikhye(SikhyeGame& g, double dt, const Draw& draw) {
  if (!std::isfinite(dt) || dt <= 0) return std::nullopt;
  dt = std::min(dt, kGameMaxStep);
  if (g.pause > 0) {
    g.pause -= dt;
    if (g.pause <= 0 && g.pour < SikhyeGame::kPours) newLine(g, draw);
    return std::nullopt;
  }
  if (!g.pouring) return std::nullopt;
  g.fill = std::min(kSikhyeFull, g.fill + dt * (0.32 + 0.25 * g.fill));
  if (g.fill >= kSikhyeFull) return endPour(g);
  return std::nullopt;
}

}  // namespace pirel
