#pragma once
// The arcade's 28 games in the order of the sheet and of unlocking, how each is graded, and which
// are open.
#include <array>
#include <optional>
#include <string_view>

#include "engine/record/game_save.hpp"

namespace pirel {

// How a game's result becomes its grade.
enum class ArcadeGrading {
  Stars,   // star grade of one value against the row's thresholds
  Match,   // pairs found and attempts (matchGrade)
  Locker,  // lockers done and seconds taken (lockerGrade)
};

struct ArcadeGame {
  std::string_view id;
  std::string_view icon;
  double t1, t2, t3;  // thresholds of 1, 2 and 3 stars (Stars)
  ArcadeGrading grading = ArcadeGrading::Stars;
  bool service = false;  // one of the day's service games, played on its own panel
};

inline constexpr int kArcadeMaxStars = 84;

// Titles and help lines are the texts arc.<id>.t and arc.<id>.h.
inline constexpr std::array<ArcadeGame, 28> kArcadeTable{{
    //  id            icon               1 star  2     3      grading
    {.id = "valve",     .icon = "it_wrench",      .t1 = 1,    .t2 = 2,   .t3 = 3,   .service = true},
    {.id = "egg",       .icon = "it_egg",         .t1 = 1,    .t2 = 3,   .t3 = 5,   .service = true},
    {.id = "sikhye",    .icon = "it_sikhye",      .t1 = 2,    .t2 = 6,   .t3 = 10,  .service = true},
    {.id = "towel",     .icon = "it_towel",       .t1 = 4,    .t2 = 8,   .t3 = 16,  .service = true},
    {.id = "peel",      .icon = "it_egg",         .t1 = 15,   .t2 = 30,  .t3 = 45},
    {.id = "match",     .icon = "cu_family",      .t1 = 0,    .t2 = 0,   .t3 = 0,   .grading = ArcadeGrading::Match},
    {.id = "locker",    .icon = "it_ledger",      .t1 = 0,    .t2 = 0,   .t3 = 0,   .grading = ArcadeGrading::Locker},
    {.id = "order",     .icon = "it_sikhye",      .t1 = 1,    .t2 = 3,   .t3 = 4},
    {.id = "rhythm",    .icon = "room_hot",       .t1 = 8,    .t2 = 14,  .t3 = 18},
    {.id = "catch",     .icon = "it_egg",         .t1 = 6,    .t2 = 12,  .t3 = 18},
    {.id = "whack",     .icon = "cu_tourist",     .t1 = 8,    .t2 = 15,  .t3 = 22},
    {.id = "swipe",     .icon = "it_towel",       .t1 = 8,    .t2 = 15,  .t3 = 22},
    {.id = "stack",     .icon = "it_sikhye",      .t1 = 3,    .t2 = 6,   .t3 = 10},
    {.id = "ice",       .icon = "room_ice",       .t1 = 10,   .t2 = 18,  .t3 = 26},
    {.id = "guide",     .icon = "cu_tourist",     .t1 = 5,    .t2 = 8,   .t3 = 10},
    {.id = "pressure",  .icon = "room_boiler",    .t1 = 0.35, .t2 = 0.6, .t3 = 0.8},
    {.id = "charcoal",  .icon = "room_charcoal",  .t1 = 5,    .t2 = 8,   .t3 = 10},
    {.id = "soup",      .icon = "it_soup",        .t1 = 4,    .t2 = 8,   .t3 = 11},
    {.id = "count",     .icon = "cu_regular",     .t1 = 1,    .t2 = 2,   .t3 = 3},
    {.id = "scrub",     .icon = "it_broom",       .t1 = 0.4,  .t2 = 0.7, .t3 = 0.9},
    {.id = "billiards", .icon = "room_billiards", .t1 = 1,    .t2 = 3,   .t3 = 5},
    {.id = "pong",      .icon = "room_pingpong",  .t1 = 5,    .t2 = 12,  .t3 = 20},
    {.id = "sing",      .icon = "room_karaoke",   .t1 = 0.35, .t2 = 0.55, .t3 = 0.75},
    {.id = "roach",     .icon = "room_rest",      .t1 = 10,   .t2 = 18,  .t3 = 26},
    {.id = "temp",      .icon = "room_hot",       .t1 = 8,    .t2 = 12,  .t3 = 15},
    {.id = "bake",      .icon = "it_egg",         .t1 = 10,   .t2 = 18,  .t3 = 26},
    {.id = "dodge",     .icon = "it_towel",       .t1 = 6,    .t2 = 11,  .t3 = 16},
    {.id = "quiz",      .icon = "it_ledger",      .t1 = 4,    .t2 = 6,   .t3 = 8},
}};

// 3 at or above t3, 2 at or above t2, 1 at or above t1, else 0.
int starGrade(double value, double t1, double t2, double t3);
int starGrade(double value, const ArcadeGame& game);

// Guest Matching: all six pairs in up to 9 attempts is 3, up to 14 is 2, more is 1; when the
// countdown ends first, 1 with at least four pairs.
inline constexpr int kMatchPairs = 6;
int matchGrade(int pairs, int attempts);
// Shoe lockers: all sixteen in under 13 s is 3, under 20 s is 2, else 1; when the countdown ends
// first, 1 with at least ten done.
inline constexpr int kLockers = 16;
int lockerGrade(int done, double seconds);

const ArcadeGame* findArcadeGame(std::string_view id);
// Position in the table, from 0; -1 for an unknown id.
int arcadeGameIndex(std::string_view id);

// Games 1 to this number are open: six on business day 1 and two more each day after.
int arcadeGamesUnlocked(const GameSave& save);
bool arcadeGameOpen(const GameSave& save, std::string_view id);
// The sum of best grades.
int arcadeStarTotal(const GameSave& save);
std::optional<int> arcadeBest(const GameSave& save, std::string_view id);

}  // namespace pirel
