#pragma once
// Snack Bar Order Memory: four orders of three to six items, shown for a moment and then repeated
// from memory on the five item buttons.
#include <array>
#include <string_view>
#include <vector>

#include "engine/arcade/model.hpp"

namespace pirel {

class OrderGame : public ArcadeModel {
 public:
  explicit OrderGame(std::uint32_t seed);
  static constexpr std::array<std::string_view, 5> kItems{"egg", "sikhye", "soup", "ramen", "towel"};
  static constexpr int kTurns = 4;
  static constexpr double kRightPause = 0.5;
  static constexpr double kWrongPause = 0.6;
  // How long turn r's order stays on show.
  static double watchSeconds(int r) { return 1.6 + 0.3 * r; }
  nlohmann::json view() const override;

  // A press on item button i (0 to 4) while the player is repeating the order.
  bool press(int i);

  enum class Phase { Watch, Answer, Pause };
  int turn = 0;  // r, 0 to 3
  Phase phase = Phase::Watch;
  std::vector<int> order;  // item indices
  int revealed = 0;        // items of the order repeated so far
  int wrong = -1;          // the item pressed by mistake in a closed turn, -1 for none
  int successes = 0;
  double timer = 0;  // seconds left of the watch or the pause

 protected:
  void step(double dt, double left) override;
  bool onInput(std::string_view what, int i, double x, double y) override;

 private:
  void startTurn();
};

}  // namespace pirel
