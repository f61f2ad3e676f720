#pragma once
// Groups, the celebrity of the day and theme days.
#include <optional>
#include <string_view>

#include "engine/content/guests.hpp"
#include "engine/day/session.hpp"
#include "engine/record/game_save.hpp"

namespace pirel {

struct CelebPlan {
  std::string_view id;
  double at = 0;  // fraction of the day
};

// Deterministic for the day (seeded with day x 131 + 5): the morning rumour names who then comes.
std::optional<CelebPlan> celebrityOfDay(const GameSave& save);

// A planned group is due: its members arrive and wait in the lobby.
void groupArrives(GameSave& save, DaySession& s, std::string_view tour);
// Every group not yet checked in waits (timer, mood); when its time is up it is checked in late, or
// at grade 4 and more its bus leaves.
void groupsWaiting(GameSave& save, DaySession& s, double dt);
// Checks a group in; nothing when it already is.
void checkIn(GameSave& save, DaySession& s, Group& g, bool late, bool autoAct);
// The player's tap on a group card: refused for an unknown group or one already checked in.
bool checkInGroup(GameSave& save, DaySession& s, Id groupId);
// A member went home (angry or not); finishes the group when it was the last.
void groupMemberHome(DaySession& s, const Guest& member);

// The planned celebrity arrives when due (called by the step while open).
void celebrityArrives(GameSave& save, DaySession& s);
// Mood per second the celebrity's judging habit adds in a room.
double celebJudgeBonus(const GameSave& save, std::string_view celeb, const RoomState& room);
// The celebrity guest went home: the verdict.
void celebVerdict(DaySession& s, const Guest& guest);

}  // namespace pirel
