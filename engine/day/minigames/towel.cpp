/*
 * Drives the memory game's phases. showNextSequence grows the sequence and shows it, and
 * beginInput opens the pad. tapTowel checks each arrow: it moves to End on a mistake or after the
 * fourth sequence, and back to Show between sequences. Every tap also feeds the secret history.
 */
#include "engine/day/minigames/towel.hpp"

#include <algorithm>
#include <array>

namespace pirel {

namespace {

constexpr std::array<Arrow, 8> kSecret{Arrow::Up, Arrow::Up, Arrow::Down, Arrow::Down,
                                       Arrow::Left, Arrow::Right, Arrow::Left, Arrow::Right};

Arrow randomArrow(const Draw& draw) { return static_cast<Arrow>(std::min(3, static_cast<int>(draw() * 4))); }

}  // namespace

void showNextSequence(TowelGame& g, const Draw& draw) {
  g.phase = TowelPhase::Show;
  // The first call fills an empty sequence up to 3; each later call adds one, giving 4, 5 and 6.
  g.seq.push_back(randomArrow(draw));
  while (g.seq.size() < 3) g.seq.push_back(randomArrow(draw));
}

void beginInput(TowelGame& g) {
  if (g.phase != TowelPhase::Show) return;
  g.phase = TowelPhase::Input;
  g.pos = 0;
}

TowelTap tapTowel(TowelGame& g, Arrow a, bool& secretNow) {
  g.history.push_back(a);
  if (g.history.size() > kSecret.size()) g.history.pop_front();
  secretNow = g.history.size() == kSecret.size() && std::equal(g.history.begin(), g.history.end(), kSecret.begin());
  if (secretNow) g.secret = true;
  if (g.phase == TowelPhase::Idle) return TowelTap::Lit;
  if (g.phase != TowelPhase::Input) return TowelTap::Ignored;
  if (a != g.seq[static_cast<std::size_t>(g.pos)]) {
    g.phase = TowelPhase::End;
    return TowelTap::Wrong;
  }
  ++g.pos;
  const double len = static_cast<double>(g.seq.size());
  // Progress treats three sequences as full: midway through the second sequence, (1 + 0.5) / 3
  // gives 0.5.
  g.fold = std::min(1.0, (g.sequences + g.pos / len) / 3);
  if (g.pos < static_cast<int>(g.seq.size())) return TowelTap::Right;
  ++g.sequences;
  if (g.sequences >= kTowelSequences) {
    g.phase = TowelPhase::End;
    return TowelTap::AllDone;
  }
  g.phase = TowelPhase::Show;  // the next sequence is shown after a short wait
  return TowelTap::SequenceDone;
}

}  // namespace pirel
