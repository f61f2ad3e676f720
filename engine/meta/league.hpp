#pragma once
// League seasons: seven league days against six seeded rivals per tier, promotion, relegation,
// prizes and the world crown.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/record/game_save.hpp"

namespace pirel {

struct LeagueTier {
  std::string_view id;
  int rivalBase;           // rival base points
  std::int64_t prizeBase;  // won
};

//                                          id          rivals  prize
inline constexpr std::array<LeagueTier, 5> kLeagueTiers{{
    {.id = "alley",  .rivalBase = 150, .prizeBase = 60000},
    {.id = "town",   .rivalBase = 190, .prizeBase = 120000},
    {.id = "city",   .rivalBase = 235, .prizeBase = 250000},
    {.id = "nation", .rivalBase = 280, .prizeBase = 500000},
    {.id = "world",  .rivalBase = 330, .prizeBase = 1000000},
}};

// Strength of rivals 0..5 (named lg.r.<tier>.<index>).
inline constexpr std::array<double, 6> kRivalStrength{1.16, 1.07, 1, 0.93, 0.86, 0.78};
inline constexpr int kLeagueFromStory = 7;
inline constexpr int kSeasonDays = 7;
inline constexpr std::array<double, 3> kPrizeShare{1, 0.6, 0.3};

struct LeagueDayInput {
  int stars = 0;
  int guests = 0;
  std::int64_t revenue = 0;
  bool goalMet = false;
  int left = 0;       // guests who left upset
  double mood = 0;    // average mood, 0 without samples
  double bonus = 0;   // fraction added to the day's points
};

struct SeasonEnd {
  int rank = 0;
  int from = 0, to = 0;
  std::int64_t prize = 0;
  bool crown = false;
  bool operator==(const SeasonEnd&) const = default;
};

struct LeagueDayResult {
  int gained = 0;
  int rank = 0;
  std::optional<SeasonEnd> end;
  bool operator==(const LeagueDayResult&) const = default;
};

// One row of the table: the player (rival = -1) or rival 0..5.
struct Standing {
  int rival = -1;
  int pts = 0;
  bool operator==(const Standing&) const = default;
};

int leaguePoints(const LeagueDayInput& in);
int rivalPoints(const League& league, int rival, int day);
std::array<Standing, 7> leagueStandings(const League& league);
int leagueRank(const League& league);
// The season's first prize at this grade multiplier: prize base x max(1, grade).
std::int64_t leaguePrizeBase(int tier, int grade);
// Plays one league day; on the seventh the season ends. The caller pays the prize.
LeagueDayResult leagueDay(League& league, const LeagueDayInput& in, int grade);

}  // namespace pirel
