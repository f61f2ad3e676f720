/*
 * Asks eight of eighteen statements in turn. Each question is open for six seconds while the clock
 * counts up, and an answer or a timeout closes it through close. A pause then counts down before
 * step opens the next question, and the last pause's end grades the points.
 */
#include "engine/arcade/quiz.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/arcade/games.hpp"
#include "engine/arcade/table.hpp"

namespace pirel {

std::unique_ptr<ArcadeModel> makeQuizGame(std::uint32_t seed) { return std::make_unique<QuizGame>(seed); }

QuizGame::QuizGame(std::uint32_t seed) : ArcadeModel(seed) {
  std::vector<int> all(kStatements);
  for (int n = 0; n < kStatements; ++n) all[static_cast<std::size_t>(n)] = n + 1;
  // Shuffling all eighteen numbers and taking the first eight draws distinct statements.
  rng.shuffle(all);
  std::copy_n(all.begin(), kQuestions, drawn.begin());
}

// Closes the question with answer `what` (1 O, 0 X, -1 for time running out).
void QuizGame::close(int what) {
  given = what;
  // A timeout is never right, whatever the statement's truth.
  right = what >= 0 && (what == 1) == truth();
  if (right) {
    ++points;
    cue("coin", 3).at = what == 1 ? 0 : 1;
  } else {
    // A timeout's cue is about the whole area, an answer's about its button.
    cue("bad").at = what < 0 ? -1 : what == 1 ? 0 : 1;
  }
  phase = Phase::Pause;
  clock = kPause;
}

bool QuizGame::answer(bool o) {
  if (grade() || phase != Phase::Ask) return false;
  close(o ? 1 : 0);
  return true;
}

void QuizGame::step(double dt, double) {
  if (phase == Phase::Ask) {
    clock += dt;
    if (clock >= kAnswerSeconds) close(-1);
    return;
  }
  clock -= dt;
  if (clock > 0) return;
  if (++question == kQuestions) {
    // Kept on the last question so statement() and view() stay in range after the end.
    question = kQuestions - 1;
    finish(starGrade(points, *findArcadeGame("quiz")));
    return;
  }
  phase = Phase::Ask;
  clock = 0;
  given = -1;
  right = false;
}

bool QuizGame::onInput(std::string_view what, int i, double, double) {
  // Button 0 is O, button 1 is X.
  return what == "press" && (i == 0 || i == 1) && answer(i == 0);
}

nlohmann::json QuizGame::view() const {
  // With the clock at 1.5 s, the bar shows 0.75 of the time and the status shows 5 seconds.
  const bool open = phase == Phase::Ask;
  return {{"k", question + 1},
          {"questions", kQuestions},
          {"n", statement()},
          {"points", points},
          {"open", open},
          {"share", open ? std::max(0.0, 1 - clock / kAnswerSeconds) : 0.0},
          // Whole seconds left, rounded up, as the status counts them down.
          {"seconds", open ? static_cast<int>(std::ceil(kAnswerSeconds - clock - 1e-9)) : 0},
          {"given", open ? -1 : given},
          {"right", !open && right},
          {"answer", open ? "" : (truth() ? "O" : "X")}};
}

}  // namespace pirel
