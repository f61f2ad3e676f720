#pragma once
// Pouring sikhye: hold to pour, release right on the line. Three pours; the pour speeds up as the
// cup fills and stops by itself when it overflows.
#include <optional>

#include "engine/day/minigames/draw.hpp"

namespace pirel {

struct SikhyeGame {
  int pour = 0;        // 0..2 the pour under way; 3 when all are done
  double fill = 0;     // 0 .. 1.05 of the cup
  double line = 0.6;   // the target line, 0.55 .. 0.88
  bool pouring = false;
  double pause = 0;    // seconds until the next pour
  int score = 0;       // 0..12
  bool done() const { return pour >= kPours && pause <= 0; }
  static constexpr int kPours = 3;
};

inline constexpr double kSikhyeFull = 1.05;
inline constexpr double kSikhyePause = 0.6;

SikhyeGame newSikhyeGame(const Draw& draw);
// Pressing the button: false when ignored (resting, over, already pouring).
bool startPour(SikhyeGame& g);
// Fills while pouring; a full cup ends the pour by itself, and then its points are returned.
// After the rest a new pour begins with a new line.
std::optional<int> stepSikhye(SikhyeGame& g, double dt, const Draw& draw);
// Lifting the finger: the pour's points (0, 1 or 2; the score rises by twice that), or nothing when
// no pour was running.
std::optional<int> endPour(SikhyeGame& g);

}  // namespace pirel
