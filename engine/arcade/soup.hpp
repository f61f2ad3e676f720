#pragma once
// Seasoning Seaweed Soup: a ring shrinks over the bowl; press when it meets the dotted line, six
// times, each ring a little faster.
#include "engine/arcade/model.hpp"

namespace pirel {

class SoupGame : public ArcadeModel {
 public:
  explicit SoupGame(std::uint32_t seed) : ArcadeModel(seed) {}
  static constexpr int kAttempts = 6;
  static constexpr double kTarget = 0.45;
  static constexpr double kPerfect = 0.04;
  static constexpr double kGood = 0.1;
  static constexpr double kLost = 0.15;  // a ring this small without a press is a lost attempt
  static constexpr double kPause = 0.4;
  nlohmann::json view() const override;

  // Scale lost per second by the ring of the given attempt (0 to 5).
  static double shrinkSpeed(int attempts);

  // The seasoning press, outside the pause after the previous one.
  bool press();

  double scale = 1;
  int attempts = 0;
  int points = 0;
  double pause = 0;  // seconds left of the pause; the ring holds still meanwhile
  int last = -1;     // points of the last press, -1 before any or after a lost ring

 protected:
  void step(double dt, double left) override;
  bool onInput(std::string_view what, int i, double x, double y) override;
};

}  // namespace pirel
