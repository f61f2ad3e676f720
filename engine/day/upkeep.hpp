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

// Takes the record values the step reads into s.facts; the day step calls it first.
void refreshFacts(const GameSave& save, DaySession& s);
// The per-step blocks, in the order the day step calls them.
void boilerStep(GameSave& save, DaySession& s, double dt);
void roomsStep(GameSave& save, DaySession& s, double dt);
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
  int delta = 0;
  double avgDirt = 0;
  int bugs = 0;
  bool warn = false;
  bool expose = false;
};

// Called by the evening settlement with the finished day.
HygieneResult hygieneResult(const GameSave& save, const DaySession& s);

}  // namespace pirel
