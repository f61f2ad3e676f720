/*
 * Three turns of a parade and a question. startTurn draws the target type and each guest, counting
 * the matches. step lets the parade run until askAt, then offers shuffled nearby counts and waits,
 * with no time limit, for answer. The pick starts a short pause before the next turn, or before
 * the grade after the third turn.
 */
#include "engine/arcade/count.hpp"

#include <algorithm>
#include <string>

#include "engine/arcade/games.hpp"
#include "engine/arcade/table.hpp"
#include "engine/content/guests.hpp"

namespace pirel {

namespace {
const int kTypes = static_cast<int>(kGuestTypes.size());
}

std::unique_ptr<ArcadeModel> makeCountGame(std::uint32_t seed) { return std::make_unique<CountGame>(seed); }

CountGame::CountGame(std::uint32_t seed) : ArcadeModel(seed) {
  answers.reserve(4);
  startTurn();
}

void CountGame::startTurn() {
  target = rng.below(kTypes);
  right = 0;
  // Turn 1 fills 11 slots, and turn 3 fills all 17 of kMaxGuests.
  const int n = guestsIn(turn);
  for (int k = 0; k < n; ++k) {
    Guest& g = guests[static_cast<std::size_t>(k)];
    // A random type may be the target too, so it shows up a little more than the 35 %.
    g.type = rng.uniform() < kTargetChance ? target : rng.below(kTypes);
    g.y = kTopY + rng.uniform() * (kBottomY - kTopY);
    if (g.type == target) ++right;
  }
  answers.clear();
  phase = Phase::Parade;
  picked = -1;
  clock = 0;
}

bool CountGame::answer(int i) {
  if (grade() || phase != Phase::Question || i < 0 || i >= static_cast<int>(answers.size())) return false;
  picked = i;
  if (answers[static_cast<std::size_t>(i)] == right) {
    ++points;
    cue("coin", points).at = i;
  } else {
    ArcadeCue& c = cue("bad");
    c.at = i;
    // A wrong answer's cue carries the right count as its text.
    c.text = std::to_string(right);
    c.literal = true;
    c.textKind = "bad";
  }
  phase = Phase::Pause;
  clock = kNextPause;
  return true;
}

void CountGame::step(double dt, double) {
  // The question waits for answer; only the parade and the pause move the clock.
  if (phase == Phase::Question) return;
  if (phase == Phase::Parade) {
    clock += dt;
    if (clock < askAt(turn)) return;
    // Distinct counts only: with no target in the parade c − 1 and c coincide at 0.
    for (int v : {right, right + 1, std::max(0, right - 1), right + 2}) {
      if (std::find(answers.begin(), answers.end(), v) == answers.end()) answers.push_back(v);
    }
    rng.shuffle(answers);
    phase = Phase::Question;
    return;
  }
  clock -= dt;
  if (clock > 0) return;
  if (turn == kTurns) {
    finish(starGrade(points, *findArcadeGame("count")));
    return;
  }
  ++turn;
  startTurn();
}

bool CountGame::onInput(std::string_view what, int i, double, double) { return what == "press" && answer(i); }

nlohmann::json CountGame::view() const {
  nlohmann::json walking = nlohmann::json::array();
  if (phase == Phase::Parade) {
    const double gap = gapIn(turn);
    const double crossing = crossingIn(turn);
    for (int k = 0; k < guestsIn(turn); ++k) {
      // Guest k sets off k gaps into the turn and is shown only while crossing. In turn 1 (gap
      // 0.36 s, crossing 1.45 s), guest 2 at clock 1.0 has t = 0.28 and x ≈ 1.05 − 1.25 × 0.28 /
      // 1.45 ≈ 0.81.
      const double t = clock - k * gap;
      if (t < 0 || t > crossing) continue;
      const Guest& g = guests[static_cast<std::size_t>(k)];
      walking.push_back({{"k", k}, {"type", kGuestTypes[static_cast<std::size_t>(g.type)].id},
                         {"x", kStartX + (kEndX - kStartX) * t / crossing}, {"y", g.y}});
    }
  }
  const char* phaseName = phase == Phase::Parade ? "parade" : phase == Phase::Question ? "question" : "pause";
  return {{"turn", turn}, {"turns", kTurns}, {"phase", phaseName},
          {"target", kGuestTypes[static_cast<std::size_t>(target)].id}, {"guests", std::move(walking)},
          {"answers", answers}, {"picked", picked}, {"points", points},
          // The right count is told only once the question is answered.
          {"right", phase == Phase::Pause ? right : -1}};
}

}  // namespace pirel
