#pragma once
// Room upkeep: the boiler, room temperatures and door draughts, dirt and stains, towels and the
// wash, pests, and the day's hygiene result.
#include <string_view>

#include "engine/day/session.hpp"
#include "engine/record/game_save.hpp"

namespace pirel {

inline constexpr int kMaxSpots = 5;
inline constexpr int kMaxBugs = 3;
inline constexpr int kSmellTowels = 14;
// Below this the running boiler counts as low: its button is marked so, and no one calls it healthy.
inline constexpr double kBoilerLowMark = 30;

inline bool boilerLow(const DaySession& s) { return !s.broken && s.boiler < kBoilerLowMark; }

// Takes the record values the step reads into s.facts. planDay calls it; call it again after changing
// an upgrade, a perk, a duty roster, an outfit or a part-timer while the day runs.
void refreshFacts(const GameSave& save, DaySession& s);
// The per-step blocks, in the order the day step calls them.
void boilerStep(GameSave& save, DaySession& s, double dt);
void roomsStep(GameSave& save, DaySession& s, double dt);

// Where a room's temperature is heading and why, when that is not its set point: a heated room cools
// toward 22 while the boiler is broken ("boiler"); an unheated one aims 3 higher on a hot day ("hot").
struct RoomDrift {
  double target = 0;
  double rate = 0;          // degrees per second
  std::string_view why;     // "", "boiler" or "hot"
};
RoomDrift roomDrift(const DaySession& s, const RoomState& r);
void doorStep(GameSave& save, DaySession& s, double dt);
// Wash, towel smell, dirt statistics and pests.
void laundryAndPestsStep(GameSave& save, DaySession& s, double dt);

// The player's and staff operations.
int setPointClamp(const Room& room, double value);
// Moves a room's set point by `delta` through the clamp and keeps it in the record; false for a room
// that is not open today.
bool changeSetPoint(GameSave& save, DaySession& s, std::string_view room, int delta);
bool fixTemperature(DaySession& s, std::string_view room);
// Hits 0..3 of the valve game; returns the points added.
int repairBoiler(DaySession& s, int hits);
bool cleanStain(GameSave& save, DaySession& s, std::string_view room, Id spot, bool autoAct);
bool catchPest(DaySession& s, std::string_view room, Id pest, bool autoAct);
bool startWash(DaySession& s);

struct HygieneResult {
  int before = 80;
  int after = 80;
  int delta = 0;  // the day's score; the 0..100 bounds may keep `after` from moving by all of it
  // What the day did to the hygiene, after − before: the change to show (a spotless day at 100
  // scores +10 and changes nothing).
  int change() const { return after - before; }
  double avgDirt = 0;
  int bugs = 0;
  bool warn = false;
  bool expose = false;
};

// Called by the evening settlement with the finished day.
HygieneResult hygieneResult(const GameSave& save, const DaySession& s);

}  // namespace pirel
