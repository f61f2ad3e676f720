#pragma once
// Ping Pong Rally: keep returning the ball to an opponent who never misses; three balls lost end it.
#include "engine/arcade/model.hpp"

namespace pirel {

class PongGame : public ArcadeModel {
 public:
  explicit PongGame(std::uint32_t seed);
  static constexpr double kWidth = 300;
  static constexpr double kHeight = 400;
  static constexpr double kBall = 6;  // the ball's radius: how close it comes to a side
  static constexpr double kPaddleWidth = 68;
  static constexpr double kPaddleTop = 374;
  static constexpr double kPaddleBottom = 386;
  static constexpr double kPaddleMin = 30;
  static constexpr double kPaddleMax = 270;
  static constexpr double kPlayerLine = 370;
  static constexpr double kPlayerReach = 36;
  static constexpr double kOut = 410;
  static constexpr double kOpponentWidth = 64;
  static constexpr double kOpponentTop = 14;
  static constexpr double kOpponentBottom = 24;
  static constexpr double kOpponentSpeed = 190;
  static constexpr double kOpponentLine = 30;
  static constexpr double kOpponentReach = 34;
  static constexpr double kBehindOpponent = -10;
  static constexpr double kServeX = 150;
  static constexpr double kServeY = 200;
  static constexpr double kServeSpread = 110;
  static constexpr double kServeSpeed = 210;
  static constexpr int kLives = 3;
  nlohmann::json view() const override;

  // The player's paddle under x in court pixels, kept on the court.
  bool move(double x);

  double x = kServeX, y = kServeY;  // the ball
  double vx = 0, vy = kServeSpeed;
  double paddle = kServeX;    // the player's paddle centre
  double opponent = kServeX;  // the opponent's paddle centre
  int lives = kLives;
  int rally = 0;

 protected:
  void step(double dt, double left) override;
  bool onInput(std::string_view what, int i, double x, double y) override;

 private:
  void serve();
};

}  // namespace pirel
