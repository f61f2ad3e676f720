#pragma once
// Roach Cleanup: pests scurry across the rest room and guests stroll through; press the pests, never
// the guests. Everything speeds up as the twenty seconds run.
#include <array>

#include "engine/arcade/model.hpp"

namespace pirel {

class RoachGame : public ArcadeModel {
 public:
  explicit RoachGame(std::uint32_t seed) : ArcadeModel(seed) {}
  static constexpr double kSeconds = 20;
  static constexpr double kPestEvery = 0.55;
  static constexpr double kFirstGuest = 1.5;
  static constexpr double kGuestEvery = 2.2;
  static constexpr double kRoachChance = 0.7;
  static constexpr double kGuestSpeed = 0.12;
  static constexpr int kGuestCost = 3;
  // More places than can ever be busy at once: the fastest spawning against the slowest crossing.
  static constexpr int kSlots = 32;

  enum class Kind { Roach, Mosquito, Guest };
  // A place on the field; a critter keeps its place from entering to leaving, so the view's piece
  // and the press that names it stay the same one.
  struct Critter {
    bool alive = false;
    Kind kind = Kind::Roach;
    int guest = 0;  // guest type index, for a guest
    double x = 0, y = 0;
    double vx = 0, vy = 0;  // before the speed factor
  };

  double countdown() const override { return kSeconds; }
  nlohmann::json view() const override;

  // A press on the critter in place i.
  bool press(int i);

  // The speed factor e seconds into the game.
  static double factor(double e) { return 1 + 0.04 * e; }

  std::array<Critter, kSlots> critters{};
  int points = 0;
  double untilPest = 0;  // the first pest comes at once
  double untilGuest = kFirstGuest;

 protected:
  void step(double dt, double left) override;
  bool onInput(std::string_view what, int i, double x, double y) override;

 private:
  Critter* freeSlot();
  void enter(Critter& c);
};

}  // namespace pirel
