#pragma once
// Counting Guests: three parades of guests cross the yard; count the ones of the asked type.
#include <array>
#include <vector>

#include "engine/arcade/model.hpp"

namespace pirel {

class CountGame : public ArcadeModel {
 public:
  explicit CountGame(std::uint32_t seed);
  static constexpr int kTurns = 3;
  static constexpr int kMaxGuests = 8 + 3 * kTurns;
  static constexpr double kTargetChance = 0.35;
  static constexpr double kStartX = 1.05;
  static constexpr double kEndX = -0.2;
  static constexpr double kTopY = 0.1;
  static constexpr double kBottomY = 0.7;
  static constexpr double kAskDelay = 1.7;  // after the last guest has set off
  static constexpr double kNextPause = 0.5;
  nlohmann::json view() const override;

  // Guests, seconds between two setting off, and seconds a crossing takes in turn i (1 to 3).
  static int guestsIn(int i) { return 8 + 3 * i; }
  static double gapIn(int i) { return (420 - 60 * i) / 1000.0; }
  static double crossingIn(int i) { return (1600 - 150 * i) / 1000.0; }
  // Seconds into turn i when the question is asked.
  static double askAt(int i) { return guestsIn(i) * gapIn(i) + kAskDelay; }

  // The answer button i (in the order shown) while the question is asked.
  bool answer(int i);

  struct Guest {
    int type = 0;  // index into the guest-type catalogue
    double y = 0;  // height as a fraction of the area
  };
  enum class Phase { Parade, Question, Pause };
  int turn = 1;  // 1 to 3
  Phase phase = Phase::Parade;
  int target = 0;  // the type asked about
  std::array<Guest, kMaxGuests> guests{};
  int right = 0;              // how many of the target walked past
  std::vector<int> answers;   // the counts offered, as shown
  int picked = -1;            // the answer given in the pause, -1 before
  int points = 0;
  double clock = 0;  // seconds into the turn, then seconds left of the pause

 protected:
  void step(double dt, double left) override;
  bool onInput(std::string_view what, int i, double x, double y) override;

 private:
  void startTurn();
};

}  // namespace pirel
