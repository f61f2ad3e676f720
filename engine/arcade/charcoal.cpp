/*
 * Ten turns of spotting the coal whose hue is off. startTurn draws a base hue and the odd coal's
 * place. press closes the turn and sets a pause. step waits out that pause, then opens the next
 * turn or grades after the tenth. Running out of time grades at once.
 */
#include "engine/arcade/charcoal.hpp"

#include <algorithm>

#include "engine/arcade/games.hpp"
#include "engine/arcade/table.hpp"

namespace pirel {

std::unique_ptr<ArcadeModel> makeCharcoalGame(std::uint32_t seed) { return std::make_unique<CharcoalGame>(seed); }

CharcoalGame::CharcoalGame(std::uint32_t seed) : ArcadeModel(seed) { startTurn(); }

// Turn 1 gives 36.5. The floor of 6 takes over in turn 10, where 40 − 35 would give 5.
double CharcoalGame::hueGap(int a) { return std::max(6.0, 40 - 3.5 * a); }

void CharcoalGame::startTurn() {
  hue = 20 + rng.below(25);
  odd = rng.below(kCoals);
  open = true;
  picked = -1;
  pause = 0;
}

// Only the first press of a turn counts. Later presses are refused until startTurn reopens the
// turn.
bool CharcoalGame::press(int i) {
  if (grade() || !open || i < 0 || i >= kCoals) return false;
  open = false;
  picked = i;
  if (i == odd) {
    ++points;
    ArcadeCue& c = cue("coin", points);
    c.fx = "gold";
    c.count = 6;
    c.at = i;
    pause = kRightPause;
  } else {
    cue("bad").at = i;
    pause = kWrongPause;
  }
  return true;
}

void CharcoalGame::step(double dt, double left) {
  if (!open) {
    pause -= dt;
    if (pause <= 0) {
      if (turn == kTurns) {
        finish(starGrade(points, *findArcadeGame("charcoal")));
        return;
      }
      ++turn;
      startTurn();
    }
  }
  // The countdown ends the game whatever the turn or pause.
  if (left <= 0) finish(starGrade(points, *findArcadeGame("charcoal")));
}

bool CharcoalGame::onInput(std::string_view what, int i, double, double) { return what == "press" && press(i); }

nlohmann::json CharcoalGame::view() const {
  nlohmann::json coals = nlohmann::json::array();
  const double oddHue = hue + hueGap(turn);
  for (int i = 0; i < kCoals; ++i) {
    const bool isOdd = i == odd;
    coals.push_back({{"h", isOdd ? oddHue : hue}, {"s", kSaturation}, {"l", isOdd ? kOddLightness : kLightness}});
  }
  return {{"coals", std::move(coals)}, {"columns", kColumns}, {"turn", turn}, {"turns", kTurns},
          {"points", points}, {"open", open}, {"picked", picked},
          // The odd coal is told only once the turn is closed, so a wrong pick shows where it was.
          {"odd", open ? -1 : odd}};
}

}  // namespace pirel
