/*
 * Runs the stone-egg arcade game. Each place's progress climbs by its own speed every step, and a
 * press scores by the stretch of the baking bar the egg has reached. A press on a present egg, or
 * an egg left past the charred mark, restarts that place with a fresh random wait and speed. When
 * the countdown runs out, the points are turned into a star grade.
 */
#include "engine/arcade/bake.hpp"

#include <algorithm>

#include "engine/arcade/games.hpp"
#include "engine/arcade/table.hpp"

namespace pirel {

std::unique_ptr<ArcadeModel> makeBakeGame(std::uint32_t seed) { return std::make_unique<BakeGame>(seed); }

BakeGame::BakeGame(std::uint32_t seed) : ArcadeModel(seed) {
  for (Egg& e : eggs) restart(e);
}

// A fresh egg arrives after a short, random wait, so the stones never ripen all at once.
void BakeGame::restart(Egg& e) {
  // The wait before an egg shows is -p/speed seconds: p = -0.3 at speed 0.3 gives 1 s. From 0,
  // reaching the perfect point 0.92 at speed 0.22 takes about 4.2 s.
  e.p = -(rng.uniform() * 0.6);
  e.speed = 0.22 + 0.18 * rng.uniform();
}

// Points never drop below zero.
void BakeGame::lose() { points = std::max(0, points - 1); }

bool BakeGame::press(int i) {
  if (grade() || i < 0 || i >= kEggs) return false;
  Egg& e = eggs[static_cast<std::size_t>(i)];
  // A place at or below 0 holds no egg; pressing it returns false and changes nothing.
  if (e.p <= 0) return false;
  ArcadeCue* c = nullptr;
  // The checks run in this order because the perfect stretch (0.92–1.0) lies inside the good one
  // (0.82–1.08). An egg at 0.95 scores 2, one at 1.05 scores 1, and one at 1.2 costs a point. One
  // at 0.5 only gets a "raw" note with no change in score.
  if (e.p >= kPerfectFrom && e.p <= kPerfectTo) {
    points += 2;
    c = &cue("coin", 5);
    c->text = "arc.bake.perfect";
    c->textKind = "gold";
    c->fx = "gold";
    c->count = 6;
  } else if (e.p >= kReady && e.p <= kBurnt) {
    points += 1;
    c = &cue("coin", 2);
    c->text = "arc.bake.good";
    c->textKind = "good";
  } else if (e.p > kBurnt) {
    lose();
    c = &cue("bad");
    c->text = "arc.bake.burnt";
    c->textKind = "bad";
  } else {
    c = &cue("tap");
    c->text = "arc.bake.raw";
    c->textKind = "info";
  }
  c->at = i;
  // Every press on a present egg restarts it, whatever the result.
  restart(e);
  return true;
}

void BakeGame::step(double dt, double left) {
  // Once time is out, the grade is set from the points and the eggs no longer move.
  if (left <= 0) {
    finish(starGrade(points, *findArcadeGame("bake")));
    return;
  }
  for (int i = 0; i < kEggs; ++i) {
    Egg& e = eggs[static_cast<std::size_t>(i)];
    e.p += e.speed * dt;
    // An egg left past 1.35 costs a point and restarts by itself. Its cue has an empty name but
    // still carries the burnt text.
    if (e.p > kCharred) {
      lose();
      ArcadeCue& c = cue("");
      c.at = i;
      c.text = "arc.bake.burnt";
      c.textKind = "bad";
      restart(e);
    }
  }
}

bool BakeGame::onInput(std::string_view what, int i, double, double) { return what == "press" && press(i); }

nlohmann::json BakeGame::view() const {
  nlohmann::json places = nlohmann::json::array();
  for (const Egg& e : eggs) {
    const char* state = e.p < 0 ? "empty" : e.p > kBurnt ? "burnt" : e.p >= kReady ? "ready" : "baking";
    places.push_back({{"p", e.p}, {"state", state}});
  }
  // The stretches of the baking bar, so the view marks them without knowing the rules.
  return {{"points", points},
          {"eggs", std::move(places)},
          {"ready", kReady},
          {"perfectFrom", kPerfectFrom},
          {"perfectTo", kPerfectTo},
          {"burnt", kBurnt},
          {"charred", kCharred}};
}

}  // namespace pirel
