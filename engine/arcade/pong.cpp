/*
 * Simulates a 300 by 400 court. The ball flies on its speed, and the opponent's paddle chases its
 * x at a capped speed. Crossing either paddle line within reach returns the ball faster, angled by
 * where it struck. Only the player can miss: a ball past the bottom costs a life, then brings a
 * new serve or the end, graded on the rally count kept across all lives.
 */
#include "engine/arcade/pong.hpp"

#include <algorithm>
#include <cmath>

#include "engine/arcade/games.hpp"
#include "engine/arcade/table.hpp"

namespace pirel {

std::unique_ptr<ArcadeModel> makePongGame(std::uint32_t seed) { return std::make_unique<PongGame>(seed); }

PongGame::PongGame(std::uint32_t seed) : ArcadeModel(seed) { serve(); }

void PongGame::serve() {
  x = kServeX;
  y = kServeY;
  // Sideways speed is uniform in [-110, 110) px/s, while the ball always heads down toward the
  // player first.
  vx = -kServeSpread + 2 * kServeSpread * rng.uniform();
  vy = kServeSpeed;
}

bool PongGame::move(double to) {
  if (grade()) return false;
  paddle = std::clamp(to, kPaddleMin, kPaddleMax);
  return true;
}

void PongGame::step(double dt, double) {
  // At 60 frames a second the opponent moves at most about 3.2 px a frame.
  const double reach = kOpponentSpeed * dt;
  opponent += std::clamp(x - opponent, -reach, reach);

  const double x0 = x, y0 = y;
  x += vx * dt;
  y += vy * dt;
  // Where the ball's path meets a paddle's line, judged on the path rather than where the step
  // ends, so a fast ball cannot jump through a paddle between two frames.
  auto xAt = [&](double line) { return y0 == y ? x : x0 + (x - x0) * (line - y0) / (y - y0); };

  if (vy < 0 && y < kOpponentLine) {
    const double at = y0 > kOpponentLine ? xAt(kOpponentLine) : x;
    if (std::abs(at - opponent) <= kOpponentReach) {
      if (y0 > kOpponentLine) {
        x = at;
        y = kOpponentLine;
      }
      vy = 1.04 * std::abs(vy);
      // Hits off the paddle's centre bend the ball: 10 px right of centre adds 30 px/s.
      vx += 3 * (x - opponent);
      cue("tap");
    } else if (y < kBehindOpponent) {
      // The opponent never loses a ball: it comes back as if returned.
      y = kOpponentLine;
      vy = std::abs(vy);
    }
  } else if (vy > 0 && y > kPlayerLine && y0 <= kOut) {
    // Crossing the line this step, a ball going from y0 360 to 380 is judged at the x halfway
    // along its path.
    const double at = y0 < kPlayerLine ? xAt(kPlayerLine) : x;
    if (std::abs(at - paddle) <= kPlayerReach) {
      if (y0 < kPlayerLine) {
        x = at;
        y = kPlayerLine;
      }
      vy = -1.05 * std::abs(vy);
      vx += 4 * (x - paddle);
      ++rally;
      cue("coin", rally % 8).vibrate = {8};
    }
  }

  if (x < kBall) {
    x = kBall;
    vx = std::abs(vx);
  } else if (x > kWidth - kBall) {
    x = kWidth - kBall;
    vx = -std::abs(vx);
  }

  if (y > kOut) {
    --lives;
    cue("bad").vibrate = {30, 30, 30};
    if (lives > 0) {
      serve();
    } else {
      finish(starGrade(rally, *findArcadeGame("pong")));
    }
  }
}

bool PongGame::onInput(std::string_view what, int, double px, double) { return what == "move" && move(px); }

nlohmann::json PongGame::view() const {
  return {{"w", kWidth}, {"h", kHeight}, {"x", x}, {"y", y}, {"r", kBall}, {"paddle", paddle},
          {"paddleWidth", kPaddleWidth}, {"paddleTop", kPaddleTop}, {"paddleBottom", kPaddleBottom},
          {"opponent", opponent}, {"opponentWidth", kOpponentWidth}, {"opponentTop", kOpponentTop},
          {"opponentBottom", kOpponentBottom}, {"lives", lives}, {"rally", rally}};
}

}  // namespace pirel
