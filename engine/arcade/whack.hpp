#pragma once
// Speech Bubble Pop: guests pop up in nine holes; tap the ones calling out, leave the sleepers be.
#include <array>
#include <string_view>

#include "engine/arcade/model.hpp"

namespace pirel {

class WhackGame : public ArcadeModel {
 public:
  explicit WhackGame(std::uint32_t seed) : ArcadeModel(seed) {}

  static constexpr double kSeconds = 20;
  static constexpr int kHoles = 9;
  static constexpr double kTick = 0.42;
  static constexpr double kLifeBase = 0.9;
  static constexpr double kLifeSpread = 0.4;
  static constexpr double kSleepChance = 0.22;
  static constexpr int kSleepCost = 2;
  // The guests who call out; a sleeper is always the solo guest.
  static constexpr std::array<std::string_view, 5> kCallers{"family", "sport", "tourist", "night", "regular"};
  static constexpr std::string_view kSleeper = "solo";

  struct Hole {
    std::string_view guest;  // the guest type up in the hole, empty for none
    bool sleeping = false;
    double left = 0;         // seconds until the guest ducks away
    double shown = 0;        // seconds since the guest popped up
    bool up() const { return !guest.empty(); }
  };

  double countdown() const override { return kSeconds; }
  nlohmann::json view() const override;

  // A press on hole i; false when it is empty.
  bool press(int i);

  std::array<Hole, kHoles> holes{};
  int points = 0;
  double sinceTick = 0;

 protected:
  void step(double dt, double left) override;
  bool onInput(std::string_view what, int i, double x, double y) override;
};

}  // namespace pirel
