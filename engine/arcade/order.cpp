/*
 * Plays four turns of show then repeat. startTurn draws the order and opens the watch, step moves
 * from watch to answer and from a pause to the next turn, and press checks each answer against the
 * order. The turn count, not the successes, ends the game.
 */
#include "engine/arcade/order.hpp"

#include "engine/arcade/games.hpp"
#include "engine/arcade/table.hpp"

namespace pirel {

std::unique_ptr<ArcadeModel> makeOrderGame(std::uint32_t seed) { return std::make_unique<OrderGame>(seed); }

OrderGame::OrderGame(std::uint32_t seed) : ArcadeModel(seed) {
  // Room for the longest order, 3 + 3 = 6 items, so later turns reuse the same storage.
  order.reserve(3 + kTurns - 1);
  startTurn();
}

void OrderGame::startTurn() {
  order.clear();
  // Turn r draws 3 + r items with repeats allowed, and turn 2 shows its five items for 1.6 + 0.6 =
  // 2.2 s.
  for (int k = 0; k < 3 + turn; ++k) order.push_back(rng.below(static_cast<int>(kItems.size())));
  phase = Phase::Watch;
  revealed = 0;
  wrong = -1;
  timer = watchSeconds(turn);
}

bool OrderGame::press(int i) {
  if (grade() || phase != Phase::Answer || i < 0 || i >= static_cast<int>(kItems.size())) return false;
  // One wrong press closes the turn at once, and revealed keeps how far the player got.
  if (order[static_cast<std::size_t>(revealed)] != i) {
    wrong = i;
    cue("bad").at = i;
    phase = Phase::Pause;
    timer = kWrongPause;
    return true;
  }
  ++revealed;
  ArcadeCue& c = cue("tap");
  c.fx = "sparkle";
  c.count = 4;
  c.at = i;
  if (revealed == static_cast<int>(order.size())) {
    ++successes;
    cue("coin", turn + 1);
    phase = Phase::Pause;
    timer = kRightPause;
  }
  return true;
}

void OrderGame::step(double dt, double) {
  if (phase == Phase::Answer) return;
  timer -= dt;
  if (timer > 0) return;
  if (phase == Phase::Watch) {
    phase = Phase::Answer;
    timer = 0;
    return;
  }
  // A closed turn counts as played, right or wrong.
  if (++turn == kTurns) {
    finish(starGrade(successes, *findArcadeGame("order")));
    return;
  }
  startTurn();
}

bool OrderGame::onInput(std::string_view what, int i, double, double) { return what == "press" && press(i); }

nlohmann::json OrderGame::view() const {
  // Indexed by the Phase value, so this order must follow the enum's.
  static constexpr std::array<std::string_view, 3> kPhases{"watch", "answer", "pause"};
  nlohmann::json ids = nlohmann::json::array();
  for (int k : order) ids.push_back(kItems[static_cast<std::size_t>(k)]);
  return {{"items", kItems},
          {"order", std::move(ids)},
          {"phase", kPhases[static_cast<std::size_t>(phase)]},
          {"turn", turn},
          {"turns", kTurns},
          {"revealed", revealed},
          {"wrong", wrong},
          {"successes", successes}};
}

}  // namespace pirel
