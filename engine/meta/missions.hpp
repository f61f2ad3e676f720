#pragma once
// Daily missions (three drawn tasks plus a character's request) and the weekly challenge.
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/day/session.hpp"
#include "engine/record/game_save.hpp"

namespace pirel {

struct MissionKind {
  std::string_view id;
  std::int64_t baseReward;
  std::string_view who;  // the character who asks
};

// The daily kinds in table order (the draw takes them out of a copy of this list).
inline constexpr std::array<MissionKind, 8> kMissionKinds{{
    {.id = "serve",   .baseReward = 12000, .who = "bokhee"},
    {.id = "clean",   .baseReward = 10000, .who = "sora"},
    {.id = "fever",   .baseReward = 15000, .who = "milo"},
    {.id = "guests",  .baseReward = 12000, .who = "yeonhwa"},
    {.id = "noAngry", .baseReward = 18000, .who = "jeongim"},
    {.id = "stars",   .baseReward = 20000, .who = "yeonhwa"},
    {.id = "combo",   .baseReward = 14000, .who = "milo"},
    {.id = "guide",   .baseReward = 10000, .who = "milo"},
}};

// Characters who may make the fourth mission, the request.
inline constexpr std::array<std::string_view, 7> kRequesters{"yeonhwa", "taesik", "bokhee", "jeongim", "sora", "milo", "minjae"};

// Target of a daily kind on business day d.
int missionTarget(std::string_view kind, int day);

// Deals the day's missions (three drawn kinds, fewer when a guide is drawn before story 5, and
// the request). Without `atDayStart` (returning to the hub) it deals only when there
// are none; at day start it deals unless today's are already dealt. Before dealing, every done but
// unclaimed mission is paid; returns that sum.
std::int64_t refreshMissions(GameSave& save, bool atDayStart);
// The day's count towards a mission (for the live display and the end-of-day check).
std::int64_t missionCount(const Mission& m, const DaySession& s, int stars);
// Marks missions done by the finished day; nothing for a day given up before half its length.
void checkMissions(GameSave& save, const DaySession& s, int stars);
// Pays a done, unclaimed mission; false otherwise.
bool claimMission(GameSave& save, std::size_t index);

// Weekly challenge.
inline constexpr std::array<std::string_view, 6> kWeeklyKinds{"guests", "stars3", "cleans", "combo", "revenue", "events"};
inline constexpr int kWeeklyGotMax = 10000000;
std::int64_t weeklyNeed(std::string_view kind, int grade);
std::int64_t weeklyGoalReward(int grade);   // 60000 x grade
std::int64_t weeklyBonusReward(int grade);  // 3 x 60000 x grade
// The week's goals for a week key, drawn from the key.
Weekly makeWeek(const std::string& key, int grade);
// Makes a new week when the stored one is missing or of another week.
void ensureWeek(GameSave& save, double nowMs);
// Adds the finished day to the week's goals.
void weeklyProgress(GameSave& save, const DaySession& s, int stars, double nowMs);
bool claimWeeklyGoal(GameSave& save, std::size_t index);
bool claimWeeklyBonus(GameSave& save);

}  // namespace pirel
