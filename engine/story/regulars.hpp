#pragma once
// The named regulars' affection and episodes, and the easter eggs.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/content/guests.hpp"
#include "engine/record/game_save.hpp"
#include "engine/story/story.hpp"

namespace pirel {

inline constexpr std::int64_t kEpisodeReward = 20000;  // x the episode number
inline constexpr int kEpisodeTrust = 3;
inline constexpr int kEpisodes = 3;

struct EpisodeUnlock {
  std::string_view regular;
  int ep = 0;
  bool operator==(const EpisodeUnlock&) const = default;
};

// One satisfied day for each regular: affection +1, and the next episode with its reward when the
// affection reaches its threshold. Returns the episodes unlocked, in the order given.
std::vector<EpisodeUnlock> regularsSatisfied(GameSave& save, std::span<const std::string_view> regulars);
// The two lines of episode k of a regular (text keys reg.<id>.<k>.0 and .1).
std::vector<SceneLine> episodeLines(std::string_view regular, int k, std::string_view ownerName);
// Episodes unlocked over all regulars (the notebook badge: n / 15).
int episodesUnlocked(const GameSave& save);

// A regular's page in the notebook: locked before the regular's story day; otherwise the affection
// against the next episode's threshold, and the bar's percent (full once all three are heard).
struct NotebookEntry {
  bool locked = false;
  int aff = 0;
  int ep = 0;
  int next = 0;      // affection of the next episode; the last threshold once all are unlocked
  double pct = 0;
  bool done = false; // all three episodes unlocked
};
NotebookEntry notebookEntry(const GameSave& save, const Regular& regular);

struct EasterEgg {
  std::string_view id;
  int card;            // ledger card it adds, 0 when none
  std::int64_t money;  // won it adds
};

inline constexpr std::array<EasterEgg, 8> kEasterEggs{{
    {.id = "cat",       .card = 17, .money = 0},
    {.id = "name",      .card = 0,  .money = 0},
    {.id = "goldegg",   .card = 18, .money = 50000},
    {.id = "rainbow",   .card = 19, .money = 0},
    {.id = "guest1997", .card = 20, .money = 0},
    {.id = "boilertap", .card = 0,  .money = 0},
    {.id = "midnight",  .card = 0,  .money = 0},
    {.id = "wish",      .card = 0,  .money = 0},
}};

inline constexpr std::int64_t kGuest1997 = 1997;

const EasterEgg* findEasterEgg(std::string_view id);

struct EasterEggGrant {
  bool found = false;
  int card = 0;                                // card added, 0 when none
  std::vector<std::string_view> achievements;  // unlocked by the sweep that follows
};

// Records a newly found easter egg, adds its card and money and runs the achievement sweep.
// Nothing for an id already found. The caller saves and shows the toast.
EasterEggGrant grantEasterEgg(GameSave& save, std::string_view id);

}  // namespace pirel
