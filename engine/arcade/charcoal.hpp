#pragma once
// Pick the Charcoal: ten turns of sixteen glowing coals, one a little off in hue; find it each time
// before 30 s run out.
#include <array>

#include "engine/arcade/model.hpp"

namespace pirel {

class CharcoalGame : public ArcadeModel {
 public:
  explicit CharcoalGame(std::uint32_t seed);
  static constexpr double kSeconds = 30;
  static constexpr int kTurns = 10;
  static constexpr int kCoals = 16;
  static constexpr int kColumns = 4;
  static constexpr double kRightPause = 0.15;
  static constexpr double kWrongPause = 0.5;
  static constexpr double kSaturation = 90;
  static constexpr double kLightness = 48;
  static constexpr double kOddLightness = 55;
  double countdown() const override { return kSeconds; }
  nlohmann::json view() const override;

  // How far the odd coal's hue lies from the others in turn a (1 to 10): harder each turn.
  static double hueGap(int a);

  // A press on coal i while the turn is open.
  bool press(int i);

  int turn = 1;  // 1 to 10
  int hue = 0;   // the base hue of the turn
  int odd = 0;   // the odd coal's place
  int points = 0;
  bool open = true;     // false during the pause after a pick
  int picked = -1;      // the pick that closed the turn
  double pause = 0;     // seconds left of the pause

 protected:
  void step(double dt, double left) override;
  bool onInput(std::string_view what, int i, double x, double y) override;

 private:
  void startTurn();
};

}  // namespace pirel
