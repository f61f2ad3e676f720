#pragma once
// Guest Matching: turn two cards at a time and find six pairs of guests before 45 s run out.
#include <array>

#include "engine/arcade/model.hpp"

namespace pirel {

class MatchGame : public ArcadeModel {
 public:
  explicit MatchGame(std::uint32_t seed);
  static constexpr double kSeconds = 45;
  static constexpr int kCards = 26;
  static constexpr int kColumns = 4;
  // How long two turned cards stay up before they are judged.
  static constexpr double kCompareSeconds = 0.52;
  double countdown() const override { return kSeconds; }
  nlohmann::json view() const override;

  // Turns card i up, unless it is up already or a pair is being compared.
  bool press(int i);

  struct Card {
    int type = 0;  // index into the guest-type catalogue
    bool up = false;
    bool found = false;
  };
  std::array<Card, kCards> cards{};
  int pairs = 0;
  int attempts = 0;
  // The cards turned up and not yet judged: -1 for none.
  int first = -1;
  int second = -1;
  double compareLeft = 0;

 protected:
  void step(double dt, double left) override;
  bool onInput(std::string_view what, int i, double x, double y) override;

 private:
  void judge();
};

}  // namespace pirel
