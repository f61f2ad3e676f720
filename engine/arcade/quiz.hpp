#pragma once
// Jjimjilbang OX Quiz: eight statements about bathhouse life, each true (O) or false (X), six
// seconds each.
#include <array>

#include "engine/arcade/model.hpp"

namespace pirel {

class QuizGame : public ArcadeModel {
 public:
  explicit QuizGame(std::uint32_t seed);
  static constexpr int kStatements = 18;
  static constexpr int kQuestions = 8;
  static constexpr double kAnswerSeconds = 6;
  static constexpr double kPause = 0.9;
  // Whether statement n (1 to 18) is true, at index n - 1.
  static constexpr std::array<bool, kStatements> kTrue{true, true,  false, true, false, true, true,  false, true,
                                                       true, true,  true,  true, false, true, true,  false, false};

  nlohmann::json view() const override;

  // An answer to the current question: true for O, false for X.
  bool answer(bool o);

  enum class Phase { Ask, Pause };
  std::array<int, kQuestions> drawn{};  // the statements asked, in order
  int question = 0;                     // 0 to 7
  Phase phase = Phase::Ask;
  double clock = 0;  // seconds into the question, then seconds left of the pause
  int points = 0;
  int given = -1;     // the closed question's answer: 1 O, 0 X, -1 none (too late)
  bool right = false; // whether the closed question was answered right

  int statement() const { return drawn[static_cast<std::size_t>(question)]; }
  bool truth() const { return kTrue[static_cast<std::size_t>(statement() - 1)]; }

 protected:
  void step(double dt, double left) override;
  bool onInput(std::string_view what, int i, double x, double y) override;

 private:
  void close(int what);
};

}  // namespace pirel
