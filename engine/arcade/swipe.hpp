#pragma once
// Folding Towels: the towel shows an arrow; swipe (or press the arrow key) that way to fold it.
#include "engine/arcade/model.hpp"

namespace pirel {

class SwipeGame : public ArcadeModel {
 public:
  // The first arrow is drawn at once: the towel shows it from the start.
  explicit SwipeGame(std::uint32_t seed) : ArcadeModel(seed), arrow(rng.below(4)) {}

  static constexpr double kSeconds = 20;
  static constexpr double kShake = 0.25;
  enum Direction { Up = 0, Right = 1, Down = 2, Left = 3 };

  double countdown() const override { return kSeconds; }
  nlohmann::json view() const override;

  // An answer in direction d (0 up, 1 right, 2 down, 3 left); every answer brings a new arrow.
  bool swipe(int d);

  int arrow;
  int points = 0;
  int answers = 0;
  double shake = 0;  // seconds of the wrong answer's shake still to run

 protected:
  void step(double dt, double left) override;
  bool onInput(std::string_view what, int i, double x, double y) override;
};

}  // namespace pirel
