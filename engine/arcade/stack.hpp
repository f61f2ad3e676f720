#pragma once
// Stacking Sikhye Cups: a block slides to and fro above the stack; a press drops it, and only the
// part over the top layer stays. Eleven cups is a perfect tower; a near miss ends the game.
#include <vector>

#include "engine/arcade/model.hpp"

namespace pirel {

class StackGame : public ArcadeModel {
 public:
  explicit StackGame(std::uint32_t seed);
  nlohmann::json view() const override;

  struct Layer {
    double left, right;
  };
  static constexpr double kBaseLeft = 0.25;
  static constexpr double kBaseRight = 0.75;
  static constexpr double kNarrowest = 0.03;  // a thinner overlap is a miss
  static constexpr int kTower = 11;

  // Drops the moving block on the top layer.
  bool press();

  // The base first; layer k is drawn at 9% x k of the area's height.
  std::vector<Layer> layers;
  int stacked = 0;
  double x = 0;      // the moving block's left edge
  double width = kBaseRight - kBaseLeft;
  int dir = 1;       // +1 moving right, -1 moving left

 protected:
  void step(double dt, double left) override;
  bool onInput(std::string_view what, int i, double x, double y) override;
};

}  // namespace pirel
