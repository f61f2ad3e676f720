/*
 * Tests the evening hub's views and its once-only claims. hubTiles decides which tiles show and
 * their badges, gradeBar and hubBackground follow trust, and hygieneChip follows hygiene and the
 * badge flag. makeWish, claimSeasonGift, the comeback gift with vending earnings, and dayLabel
 * each read or change only a few fields of a fresh record. Each test starts from newGameSave and
 * sets only the fields its case is about.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/arcade/plays.hpp"
#include "engine/evening/hub.hpp"
#include "engine/meta/returns.hpp"
#include "engine/record/save_record.hpp"
#include "engine/story/day_label.hpp"

using namespace pirel;

namespace {

constexpr LocalDate kOrdinary{2026, 3, 16};
constexpr LocalDate kXmas{2026, 12, 24};

// Ids in the order hubTiles returns them, so a comparison checks both which tiles show and their
// order.
std::vector<std::string> tileIds(const GameSave& s, const LocalDate& today = kOrdinary) {
  std::vector<std::string> ids;
  for (const auto& t : hubTiles(s, today)) ids.emplace_back(t.id);
  return ids;
}

// "(hidden)" marks a tile hubTiles does not list, which keeps it apart from a shown tile whose
// badge is empty.
std::string badgeOf(const GameSave& s, std::string_view id) {
  for (const auto& t : hubTiles(s, kOrdinary)) {
    if (t.id == id) return t.badge;
  }
  return "(hidden)";
}

}  // namespace

TEST(HubTiles, NewGameShowsOnlyTheAlwaysTiles) {
  const GameSave s = newGameSave("Milo", "ko", 1.7e12);
  EXPECT_EQ(tileIds(s), (std::vector<std::string>{"facilities", "snack", "staff", "arcade", "ledger", "missions",
                                                  "daily", "settings"}));
  // On a new record the arcade badge shows the six plays left, the ledger 0 of 20, and the daily
  // tile "!" because nothing is claimed yet.
  EXPECT_EQ(badgeOf(s, "arcade"), "6");
  EXPECT_EQ(badgeOf(s, "ledger"), "0/20");
  EXPECT_EQ(badgeOf(s, "daily"), "!");
  EXPECT_EQ(badgeOf(s, "missions"), "");
}

TEST(HubTiles, FirstEntriesShowTheirTilesBeforeTheirStoryDay) {
  GameSave s = newGameSave("Milo", "ko", 1.7e12);
  s.regs["haneul"] = {.aff = 3, .ep = 1};
  s.reviews.push_back({.type = "grandpa", .stars = 4});
  s.reviews.push_back({.type = "office", .stars = 3});
  s.ach.push_back("first_day");
  s.passport["jp"] = 2;
  s.caps["slipper"] = 1;
  // Six plays recorded for the arcade's current day leave none, so the arcade badge is empty; the
  // daily claim for today likewise empties the daily badge.
  s.arc = {.best = {}, .day = "d1", .plays = 6};
  s.daily.last = localDateKey(kOrdinary);
  s.daily.streak = 1;
  EXPECT_EQ(tileIds(s), (std::vector<std::string>{"facilities", "snack", "staff", "arcade", "ledger", "missions",
                                                  "regulars", "reviews", "achievements", "daily", "passport",
                                                  "capsule", "settings"}));
  EXPECT_EQ(badgeOf(s, "regulars"), "1/15");
  // The average of the two reviews: (4 + 3) / 2 = 3.5.
  EXPECT_EQ(badgeOf(s, "reviews"), "★3.5");
  EXPECT_EQ(badgeOf(s, "achievements"), "1/54");
  EXPECT_EQ(badgeOf(s, "passport"), "1/28");
  EXPECT_EQ(badgeOf(s, "arcade"), "");
  EXPECT_EQ(badgeOf(s, "daily"), "");
  // The play counter of another day does not count today.
  s.day = 2;
  EXPECT_EQ(arcadePlaysLeft(s), 6);
}

TEST(HubGrade, BarAndCaptionFromTrust) {
  GameSave s = newGameSave("Milo", "ko", 1.7e12);
  // Grade 2 spans trust 200 to 900: pct = (550 - 200) / (900 - 200) = 50, and need = 900 - 550 =
  // 350.
  s.trust = 550;  // halfway from 200 to 900
  GradeBar b = gradeBar(s);
  EXPECT_EQ(b.grade, 2);
  EXPECT_DOUBLE_EQ(b.pct, 50);
  EXPECT_EQ(b.need, 350);
  EXPECT_FALSE(b.max);
  EXPECT_EQ(hubBackground(s), "eve_bg");
  // Trust 9000 is past the top grade, so the bar reads full, is marked max, and the background
  // changes.
  s.trust = 9000;
  b = gradeBar(s);
  EXPECT_EQ(b.grade, 5);
  EXPECT_DOUBLE_EQ(b.pct, 100);
  EXPECT_TRUE(b.max);
  EXPECT_EQ(hubBackground(s), "bg_resort");
}

TEST(HubChips, HygieneChipStates) {
  GameSave s = newGameSave("Milo", "ko", 1.7e12);
  struct Case { int hyg; bool badge; std::string_view cls, glyph; };
  // Hygiene 10 shows the critical class and bug glyph without a badge; 30 and 40 with the badge
  // both show the medal but in different classes; 75 without a badge has no class.
  for (const Case c : {Case{10, false, "crit", "🪳"}, Case{30, true, "bad", "🏅"}, Case{40, true, "gold", "🏅"},
                       Case{75, false, "", "🧼"}}) {
    s.hyg = c.hyg;
    s.hygBadge = c.badge;
    EXPECT_EQ(hygieneChip(s).cls, c.cls) << c.hyg;
    EXPECT_EQ(hygieneChip(s).glyph, c.glyph) << c.hyg;
  }
}

TEST(HubWish, OncePerLocalDate) {
  GameSave s = newGameSave("Milo", "ko", 1.7e12);
  const int trust = s.trust;
  // The wish is keyed by the local date: a second wish on the same date is refused and adds no
  // trust, and s.wish keeps the date of the last wish.
  EXPECT_TRUE(makeWish(s, kOrdinary));
  EXPECT_FALSE(makeWish(s, kOrdinary));
  EXPECT_EQ(s.trust, trust + 1);
  EXPECT_TRUE(makeWish(s, {2026, 3, 17}));
  EXPECT_EQ(s.trust, trust + 2);
  EXPECT_EQ(s.wish, "2026-03-17");
}

TEST(HubSeasonGift, OncePerFestivalAndYear) {
  GameSave s = newGameSave("Milo", "ko", 1.7e12);
  EXPECT_FALSE(seasonGift(s, kOrdinary));
  EXPECT_EQ(claimSeasonGift(s, kOrdinary), 0);
  const auto money = s.money;
  // Christmas Eve pays 50000; the next day of that year is refused as already claimed, while a
  // date in the following December pays again and is recorded under its own year in ee.
  EXPECT_EQ(claimSeasonGift(s, kXmas), 50000);
  EXPECT_EQ(claimSeasonGift(s, {2026, 12, 25}), 0);
  EXPECT_TRUE(seasonGift(s, kXmas)->claimed);
  EXPECT_EQ(claimSeasonGift(s, {2027, 12, 21}), 50000);
  EXPECT_EQ(s.money, money + 100000);
  EXPECT_EQ(s.ee, (std::vector<std::string>{"season_xmas_2026", "season_xmas_2027"}));
}

TEST(ArrivalGifts, ReckonedGiftsPayAfterTheRecordWasSaved) {
  constexpr double kDay = 86400000.0;
  GameSave s = newGameSave("Milo", "ko", 1.7e12);
  s.up["vending"] = 1;
  // Ten days after the record was made, with the vending upgrade bought, both a comeback gift and
  // vending earnings are due.
  const double now = 1.7e12 + 10 * kDay;
  const auto gift = comebackGift(s, now);
  const auto earnings = vendingEarnings(s, now);
  ASSERT_TRUE(gift);
  ASSERT_GT(earnings, 0);
  // The amounts are reckoned before lastSeen moves to now, and paying them afterwards must still
  // credit both in full.
  s.lastSeen = now;  // a save in between
  const auto money = s.money;
  payComeback(s, *gift, now);
  payVending(s, earnings, now);
  EXPECT_EQ(s.money, money + gift->money + earnings);
  EXPECT_EQ(s.spins, 2);
  s.lastSeen = now - 10 * kDay;
  // The gift was paid at now, so two days later is still within three days of it and no gift is
  // offered.
  EXPECT_FALSE(comebackGift(s, now + 2 * kDay));  // within 3 days of the last gift
}

TEST(DayLabel, ChapterDayBusinessDayAndFreePlay) {
  TextState texts;
  // Story 8 at day 9 reads as chapter 2, day 2; when the business day no longer equals story + 1
  // it is appended, and story 28 switches to the free-play label.
  texts.ko = {{"ui.chapterDay", "{c}장 · {d}일째"}, {"ui.bizDay", "영업 {n}일"}, {"ui.freePlay", "자유 영업 · {n}일"}};
  GameSave s = newGameSave("Milo", "ko", 1.7e12);
  s.story = 8;
  s.day = 9;
  EXPECT_EQ(dayLabel(texts, s), "2장 · 2일째");
  s.day = 11;
  EXPECT_EQ(dayLabel(texts, s), "2장 · 2일째 · 영업 11일");
  s.story = 28;
  EXPECT_EQ(dayLabel(texts, s), "자유 영업 · 11일");
}
