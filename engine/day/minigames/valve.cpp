/*
 * Runs the valve game. stepValve swings the needle between -80 and 80 degrees and draws the next
 * zone when a rest ends. tapValve scores a tap and starts the rest.
 */
#include "engine/day/minigames/valve.hpp"

#include <algorithm>
#include <cmath>

namespace pirel {

void newValveZone(ValveGame& g, const Draw& draw) {
  g.zoneWidth = 34 - 7 * g.turn;
  g.zoneStart = -70 + draw() * (140 - g.zoneWidth);
}

ValveGame newValveGame(const Draw& draw) {
  ValveGame g;
  newValveZone(g, draw);
  return g;
}

void stepValve(ValveGame& g, double dt, const Draw& draw) {
  if (!std::isfinite(dt) || dt <= 0) return;
  dt = std::min(dt, kGameMaxStep);
  if (g.pause > 0) {
    g.pause -= dt;
    if (g.pause <= 0 && g.turn < kValveTurns) newValveZone(g, draw);
    return;
  }
  if (g.turn >= kValveTurns) return;
  // Needle speed is 120, 165, then 210 degrees per second. Zones are 34, 27, then 20 wide, with 3
  // degrees of slack at each edge.
  g.angle += g.dir * dt * (120 + 45 * g.turn);
  if (g.angle >= 80) {
    g.angle = 80;
    g.dir = -1;
  } else if (g.angle <= -80) {
    g.angle = -80;
    g.dir = 1;
  }
}

std::optional<bool> tapValve(ValveGame& g) {
  if (g.pause > 0 || g.turn >= kValveTurns) return std::nullopt;
  const bool hit = g.angle >= g.zoneStart - 3 && g.angle <= g.zoneStart + g.zoneWidth + 3;
  if (hit) ++g.hits;
  ++g.turn;
  g.pause = kValvePause;
  return hit;
}

}  // namespace pirel
