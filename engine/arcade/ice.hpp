#pragma once
// Breaking Ice: nine blocks of ice, each taking two to four hits; a broken block is replaced at
// once. Break as many as you can in fifteen seconds.
#include <array>

#include "engine/arcade/model.hpp"

namespace pirel {

class IceGame : public ArcadeModel {
 public:
  explicit IceGame(std::uint32_t seed);
  static constexpr double kSeconds = 15;
  static constexpr int kBlocks = 9;
  static constexpr double kFlash = 0.08;
  double countdown() const override { return kSeconds; }
  nlohmann::json view() const override;

  struct Block {
    int hits = 0;        // hits still needed
    int of = 0;          // hits the block needed when it appeared
    double flash = 0;    // seconds of the hit flash left
  };

  // One hit on block i (0 to 8, row by row).
  bool press(int i);

  std::array<Block, kBlocks> blocks{};
  int broken = 0;

 protected:
  void step(double dt, double left) override;
  bool onInput(std::string_view what, int i, double x, double y) override;

 private:
  void freeze(Block& b);
};

}  // namespace pirel
