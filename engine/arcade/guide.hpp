#pragma once
// Guide the Guest: ten guests, each to be sent within 4.5 s to one of the two rooms it likes best,
// picked among three.
#include <array>
#include <vector>

#include "engine/arcade/model.hpp"

namespace pirel {

class GuideGame : public ArcadeModel {
 public:
  explicit GuideGame(std::uint32_t seed);
  static constexpr int kTurns = 10;
  static constexpr int kChoices = 3;
  static constexpr double kTurnSeconds = 4.5;
  static constexpr double kPickPause = 0.35;
  static constexpr double kLatePause = 0.2;
  nlohmann::json view() const override;

  // A pick of room choice i (0 to 2) while the guest waits.
  bool pick(int i);

  enum class Phase { Pick, Pause };
  int turn = 0;  // 0 to 9
  Phase phase = Phase::Pick;
  int guest = 0;                     // index into the guest-type catalogue
  std::array<int, kChoices> rooms{};  // indices into the room catalogue, as shown
  int answer = 0;                    // which of the three is right
  int picked = -1;                   // the player's pick in a closed turn, -1 for none or too late
  int points = 0;
  double clock = 0;  // seconds into the turn, then seconds left of the pause

 protected:
  void step(double dt, double left) override;
  bool onInput(std::string_view what, int i, double x, double y) override;

 private:
  void startTurn();
  std::vector<int> pool_;  // the rooms a wrong choice is drawn from
};

}  // namespace pirel
