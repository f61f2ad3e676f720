/*
 * Simulates a one-player pool table. While the balls rest, the aim angle sweeps back and forth; a
 * press fires the cue ball along it. While anything moves, each frame is split into sub-steps of
 * motion, cushions and pockets, followed by ball-to-ball contact. The game ends when every object
 * ball is down, or when the last allowed shot has come to rest, and it is graded by the number of
 * balls pocketed. Positions are in table pixels, and the view passes on the table's measures.
 */
#include "engine/arcade/billiards.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/arcade/games.hpp"
#include "engine/arcade/table.hpp"

namespace pirel {

namespace {
// These bounds hold ball centres, so a ball's edge stops at the cushion. Two balls touch when
// their centres are two radii apart.
constexpr double kLeft = BilliardsGame::kCushion + BilliardsGame::kRadius;
constexpr double kTop = kLeft;
constexpr double kRight = BilliardsGame::kWidth - kLeft;
constexpr double kBottom = BilliardsGame::kHeight - kLeft;
constexpr double kTouch = 2 * BilliardsGame::kRadius;
// Aim stays between -π + margin and -margin, so sin(aim) is negative and every shot leaves with
// negative vy, toward smaller y.
constexpr double kAimLo = -std::numbers::pi + BilliardsGame::kAimMargin;
constexpr double kAimHi = -BilliardsGame::kAimMargin;
}  // namespace

std::unique_ptr<ArcadeModel> makeBilliardsGame(std::uint32_t seed) { return std::make_unique<BilliardsGame>(seed); }

BilliardsGame::BilliardsGame(std::uint32_t seed) : ArcadeModel(seed) {
  balls[0].x = kCueX;
  balls[0].y = kCueY;
  // Racks rows of 1, 2 and 3 balls into slots 1–6. Each row sits 16.65 px above the last, and the
  // j-th ball in row m is offset (j − m/2)·18.9 from x = 150; row 2 lands at x = 131.1, 150 and
  // 168.9.
  int k = 1;
  for (int m = 0; m < 3; ++m) {
    for (int j = 0; j <= m; ++j, ++k) {
      balls[static_cast<std::size_t>(k)].x = 150 + (j - m / 2.0) * 18.9;
      balls[static_cast<std::size_t>(k)].y = 117.6 - 16.65 * m;
    }
  }
}

bool BilliardsGame::shoot() {
  if (grade() || moving || shots >= kShots) return false;
  Ball& cueBall = balls[0];
  // A pocketed cue ball is put back on its spot with zero speed before it is struck.
  if (!cueBall.on) cueBall = {.x = kCueX, .y = kCueY};
  cueBall.vx = kShotSpeed * std::cos(aim);
  cueBall.vy = kShotSpeed * std::sin(aim);
  ++shots;
  moving = true;
  cue("tap").vibrate = {15};
  return true;
}

void BilliardsGame::swing(double dt) {
  aim += aimTurn * kAimSpeed * dt;
  // Past either limit, the angle is mirrored back by the overshoot and the sweep reverses. With a
  // limit of -0.2, an aim of -0.15 becomes -0.25.
  if (aim > kAimHi) {
    aim = 2 * kAimHi - aim;
    aimTurn = -1;
  } else if (aim < kAimLo) {
    aim = 2 * kAimLo - aim;
    aimTurn = 1;
  }
}

void BilliardsGame::move(double h) {
  // Friction is applied as kFriction^h, so the sub-steps of one frame together scale speed by
  // kFriction^dt, however the frame is split.
  const double keep = std::pow(kFriction, h);
  for (int k = 0; k < kBalls; ++k) {
    Ball& b = balls[static_cast<std::size_t>(k)];
    if (!b.on) continue;
    b.x += b.vx * h;
    b.y += b.vy * h;
    b.vx *= keep;
    b.vy *= keep;
    // A ball past a cushion line is set on that line, and its speed along that axis is pointed
    // back into the table and scaled by kBounce. Taking the absolute value keeps a ball already
    // heading back from being flipped outward.
    if (b.x < kLeft) {
      b.x = kLeft;
      b.vx = kBounce * std::abs(b.vx);
    } else if (b.x > kRight) {
      b.x = kRight;
      b.vx = -kBounce * std::abs(b.vx);
    }
    if (b.y < kTop) {
      b.y = kTop;
      b.vy = kBounce * std::abs(b.vy);
    } else if (b.y > kBottom) {
      b.y = kBottom;
      b.vy = -kBounce * std::abs(b.vy);
    }
    // At most one pocket per ball per sub-step. A pocketed ball stops and drops out of motion and
    // collisions.
    for (const auto& p : kPockets) {
      if (std::hypot(b.x - p[0], b.y - p[1]) >= kPocketReach) continue;
      b.on = false;
      b.vx = b.vy = 0;
      if (k == 0) {
        // The cue ball costs nothing; it comes back with the next shot.
        cue("bad").at = 0;
      } else {
        ++pocketed;
        // The cue receives the running count of balls pocketed so far.
        ArcadeCue& c = cue("coin", pocketed);
        c.fx = "gold";
        c.count = 6;
        c.at = k;
      }
      break;
    }
  }
}

void BilliardsGame::collide() {
  for (std::size_t a = 0; a < balls.size(); ++a) {
    for (std::size_t b = a + 1; b < balls.size(); ++b) {
      Ball& p = balls[a];
      Ball& q = balls[b];
      if (!p.on || !q.on) continue;
      const double dx = q.x - p.x, dy = q.y - p.y;
      const double d = std::hypot(dx, dy);
      // Coincident centres (d = 0) are skipped, since they give no direction. Otherwise an
      // overlapping pair is pushed apart equally along the centre line until they just touch.
      if (d >= kTouch || d == 0) continue;
      const double nx = dx / d, ny = dy / d;
      const double push = (kTouch - d) / 2;
      p.x -= nx * push;
      p.y -= ny * push;
      q.x += nx * push;
      q.y += ny * push;
      // Equal masses: the speeds along the line of centres change places.
      const double closing = (q.vx - p.vx) * nx + (q.vy - p.vy) * ny;
      // Speeds are exchanged only while the balls approach each other. A pair already separating
      // keeps its speeds.
      if (closing >= 0) continue;
      p.vx += closing * nx;
      p.vy += closing * ny;
      q.vx -= closing * nx;
      q.vy -= closing * ny;
    }
  }
}

void BilliardsGame::step(double dt, double) {
  if (!moving) {
    swing(dt);
    return;
  }
  // A shot covers 7.75 pixels in a quarter of the longest step, less than a ball: nothing tunnels.
  const double h = dt / kSubSteps;
  for (int s = 0; s < kSubSteps; ++s) {
    move(h);
    collide();
  }
  // Motion ends when no ball on the table is faster than kRest. All speeds are then zeroed, so
  // slow drift cannot carry over into aiming.
  moving = std::any_of(balls.begin(), balls.end(),
                       [](const Ball& b) { return b.on && std::hypot(b.vx, b.vy) > kRest; });
  if (!moving) {
    for (Ball& b : balls) b.vx = b.vy = 0;
  }
  // Clearing every object ball ends the game even mid-roll; otherwise it ends only once the last
  // shot has stopped.
  if (pocketed == kBalls - 1 || (!moving && shots == kShots)) finish(starGrade(pocketed, *findArcadeGame("billiards")));
}

bool BilliardsGame::onInput(std::string_view what, int, double, double) { return what == "press" && shoot(); }

nlohmann::json BilliardsGame::view() const {
  nlohmann::json list = nlohmann::json::array();
  for (const Ball& b : balls) list.push_back({{"x", b.x}, {"y", b.y}, {"on", b.on}});
  nlohmann::json pockets = nlohmann::json::array();
  for (const auto& p : kPockets) pockets.push_back({{"x", p[0]}, {"y", p[1]}});
  return {{"w", kWidth}, {"h", kHeight}, {"cushion", kCushion}, {"r", kRadius}, {"balls", std::move(list)},
          {"pockets", std::move(pockets)}, {"aim", aim}, {"aimLength", kAimLength}, {"moving", moving},
          {"shots", shots}, {"of", kShots}, {"pocketed", pocketed},
          // The cue ball waits off the table until the next shot puts it back.
          {"cueX", balls[0].on ? balls[0].x : kCueX}, {"cueY", balls[0].on ? balls[0].y : kCueY}};
}

}  // namespace pirel
