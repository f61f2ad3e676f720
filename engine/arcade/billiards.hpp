#pragma once
// Billiards: six shots at a rack of six balls on a 300 × 420 pixel table; the cue swings by itself
// and a press shoots.
#include <array>

#include "engine/arcade/model.hpp"

namespace pirel {

class BilliardsGame : public ArcadeModel {
 public:
  explicit BilliardsGame(std::uint32_t seed);
  static constexpr double kWidth = 300;
  static constexpr double kHeight = 420;
  static constexpr double kCushion = 8;
  static constexpr double kRadius = 9;
  static constexpr double kPocketReach = 14;
  static constexpr double kCueX = 150;
  static constexpr double kCueY = 327.6;
  static constexpr double kShotSpeed = 620;
  static constexpr double kAimSpeed = 1.6;     // radians per second
  static constexpr double kAimMargin = 0.35;   // the swing stops this far short of level
  static constexpr double kAimLength = 140;    // the dashed line's length in pixels
  static constexpr double kFriction = 0.22;    // what is left of a speed after one second
  static constexpr double kBounce = 0.9;
  static constexpr double kRest = 12;          // slower than this everything stops
  static constexpr int kSubSteps = 4;
  static constexpr int kShots = 6;
  static constexpr int kBalls = 7;  // the cue ball first, then the six of the rack
  static constexpr std::array<std::array<double, 2>, 6> kPockets{{
      {14, 14}, {286, 14}, {10, 210}, {290, 210}, {14, 406}, {286, 406}}};
  nlohmann::json view() const override;

  // A shot along the aim while nothing moves and shots are left.
  bool shoot();

  struct Ball {
    double x = 0, y = 0;
    double vx = 0, vy = 0;
    bool on = true;  // false once pocketed
  };
  std::array<Ball, kBalls> balls{};
  double aim = -1.5707963267948966;  // straight up
  double aimTurn = 1;                // +1 swinging right, −1 left
  int shots = 0;
  int pocketed = 0;
  bool moving = false;

 protected:
  void step(double dt, double left) override;
  bool onInput(std::string_view what, int i, double x, double y) override;

 private:
  void swing(double dt);
  void move(double h);
  void collide();
};

}  // namespace pirel
