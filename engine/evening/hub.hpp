#pragma once
// What the evening hub shows and the two things it changes itself: the tiles with their conditions
// and badges, the grade bar, the chips' states, the background, the wish on the moon and the
// festival's season gift.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/record/game_save.hpp"
#include "engine/record/values.hpp"

namespace pirel {

struct HubTile {
  std::string_view id;     // also the tile's tag
  std::string_view image;
  std::string_view label;  // text key
  std::string badge;       // empty: no badge
};

// The tiles shown for the record, in hub order; `today` decides the attendance badge.
std::vector<HubTile> hubTiles(const GameSave& save, const LocalDate& today);

struct GradeBar {
  int grade = 1;
  double pct = 0;  // 0..100, full at the top grade
  int need = 0;    // trust still needed for the next grade; 0 at the top grade
  bool max = false;
};
GradeBar gradeBar(const GameSave& save);

// bg_resort at grade 5, bg_mid at grades 3 and 4, else eve_bg.
std::string_view hubBackground(const GameSave& save);

// The hygiene chip while hygiene counts: its state class (crit, bad, gold or empty) and glyph.
struct HygieneChip {
  std::string_view cls;
  std::string_view glyph;
};
HygieneChip hygieneChip(const GameSave& save);

// The moon: the first wish of a local date stores the date and adds 1 trust; false when today's
// wish was already made.
bool makeWish(GameSave& save, const LocalDate& today);

// The festival of today's date and whether its gift was taken this year (key season_<id>_<year>
// in `ee`).
struct SeasonGift {
  std::string_view id;
  std::string_view icon;
  std::int64_t money = 0;
  std::string key;
  bool claimed = false;
};
std::optional<SeasonGift> seasonGift(const GameSave& save, const LocalDate& today);
// Pays the gift once per festival and year; returns the money paid, 0 when none is due.
std::int64_t claimSeasonGift(GameSave& save, const LocalDate& today);

}  // namespace pirel
