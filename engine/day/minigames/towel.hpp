#pragma once
// Folding the sheep-head towel: watch a sequence of arrows, then repeat it. Four sequences of 3, 4,
// 5 and 6 arrows; one wrong arrow ends the game. The arrows up, up, down, down, left, right, left,
// right in a row, in any phase, are the secret.
#include <deque>
#include <vector>

#include "engine/day/minigames/draw.hpp"

namespace pirel {

enum class Arrow { Up, Right, Down, Left };
enum class TowelPhase { Idle, Show, Input, End };

struct TowelGame {
  TowelPhase phase = TowelPhase::Idle;
  std::vector<Arrow> seq;
  int pos = 0;         // arrows of the sequence repeated so far
  int sequences = 0;   // sequences completed
  double fold = 0;     // 0..1
  std::deque<Arrow> history;  // the last 8 taps
  bool secret = false;
  int towels() const { return 4 * sequences; }
};

inline constexpr int kTowelSequences = 4;

// Lit: before Start the pad only lights; Ignored: while a sequence shows and after the end.
enum class TowelTap { Lit, Ignored, Wrong, Right, SequenceDone, AllDone };

// Start, and each next sequence: one more random arrow, and more until there are at least 3.
void showNextSequence(TowelGame& g, const Draw& draw);
// The sequence has been shown: the player repeats it.
void beginInput(TowelGame& g);
// A pad tap. `secretNow` is set when this tap completed the secret sequence.
TowelTap tapTowel(TowelGame& g, Arrow a, bool& secretNow);

}  // namespace pirel
