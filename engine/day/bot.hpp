#pragma once
// A headless player: taps like a person with a reaction time, doing as much of the work as its
// level allows. Used by `pirel-cli simulate`, the day benchmark and the soak tests. It draws from its
// own generator, never from the day's.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/day/session.hpp"
#include "engine/record/game_save.hpp"
#include "engine/record/random.hpp"

namespace pirel {

enum class BotLevel : std::uint8_t { Idle, Novice, Average, Expert };

std::optional<BotLevel> botLevelFromName(std::string_view name);
std::string_view botLevelName(BotLevel level);

struct BotProfile {
  double reaction;     // seconds between taps, on average
  bool serve, guide, clean, pests, temps, wash, skills, happenings, groups;
  int boilerHits;      // valve-game hits when it repairs
  double boilerBelow;  // repairs a working boiler at or below this (0: only when broken)
  int washAt;          // starts the wash from this many used towels
};

BotProfile botProfile(BotLevel level);

struct Bot {
  BotLevel level = BotLevel::Average;
  BotProfile profile{};
  Mulberry32 rng{1};
  double wait = 0;  // seconds until the next tap
  int taps = 0;
};

Bot makeBot(BotLevel level, std::uint32_t seed);
// Called after each day step with the same dt; returns whether the bot tapped something.
bool botAct(Bot& bot, GameSave& save, DaySession& s, double dt);
// Plays the day to its end at a fixed frame time.
void playDay(Bot& bot, GameSave& save, DaySession& s, double dt);

}  // namespace pirel
