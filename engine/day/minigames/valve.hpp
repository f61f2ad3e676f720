#pragma once
// The valve game of the boiler: a needle swings across a half dial; a tap while it is in the green
// zone tightens the valve. Three turns, each faster with a narrower zone. Stepped with dt by the
// screen, which draws the dial; `draw` is the screen's own random source.
#include <optional>

#include "engine/day/minigames/draw.hpp"

namespace pirel {

struct ValveGame {
  int turn = 0;        // 0..3; 3 means over
  int hits = 0;
  double angle = -80;  // degrees from straight up, clockwise positive
  int dir = 1;
  double pause = 0;    // seconds the needle still rests after a tap
  double zoneStart = 0, zoneWidth = 34;
  bool done() const { return turn >= 3 && pause <= 0; }
};

inline constexpr int kValveTurns = 3;
inline constexpr double kValvePause = 0.45;

ValveGame newValveGame(const Draw& draw);
// Zone of turn r: width 34 - 7r, start -70 + draw x (140 - width).
void newValveZone(ValveGame& g, const Draw& draw);
// Moves the needle (unless resting); when a rest ends, the next turn's zone is drawn.
void stepValve(ValveGame& g, double dt, const Draw& draw);
// A tap: whether it hit, or nothing when ignored (resting or over).
std::optional<bool> tapValve(ValveGame& g);

}  // namespace pirel
