#include "app/evening/evening_stage.hpp"

#include "engine/day/day.hpp"
#include "engine/record/progression.hpp"
#include "engine/record/save_record.hpp"

namespace pirel::app {

namespace {

constexpr LocalDate kStageDate{2026, 3, 16};  // a plain Monday: no festival, no season

GameSave recordAt(int story, int day, int trust, const std::string& lang, double nowMs) {
  GameSave s = newGameSave("Milo", lang, nowMs);
  s.story = story;
  s.day = day;
  s.seenTut = true;
  s.money = 850000;
  s.trust = trust;
  s.grade = gradeOf(s);
  openUnlockedRooms(s);
  return s;
}

}  // namespace

DaySession stagedDay(GameSave& save, int guests, std::int64_t revenue, double mood) {
  DaySession d = planDay(save, 7, kStageDate);
  d.schedule.clear();
  d.celeb.reset();
  d.t = d.len;
  d.ended = true;
  d.stats.guests = guests;
  d.stats.revenue = revenue;
  d.stats.moodSum = mood * guests;
  d.stats.moodN = guests;
  d.stats.typeOk.add("regular", guests - 2);
  d.goal = {.t = "guests", .n = guests - 5};
  return d;
}

namespace {

void addReviews(DaySession& d) {
  d.reviews = {Review{.type = "office", .stars = 1, .room = "hot", .item = std::nullopt, .issue = "temp"},
               Review{.type = "grandpa", .stars = 2, .room = std::nullopt, .item = "egg", .issue = "stock"},
               Review{.type = "family", .stars = 5, .room = "hot", .item = "sikhye", .issue = "", .gold = true}};
}

}  // namespace

std::optional<StagedEvening> stagedEvening(std::string_view what, const std::string& lang, double nowMs) {
  if (what == "story-met") {
    // The last day of chapter 1 met: its card, a celebrity's rave, a few reviews to answer.
    GameSave s = recordAt(6, 7, 170, lang, nowMs);
    DaySession d = stagedDay(s, 46, 612000, 90);
    d.stats.left = 1;
    d.stats.flashN = 3;
    d.stats.flashOk = 2;
    d.celeb = CelebVisit{.id = "blogger", .at = 120, .cid = 0, .verdict = "rec", .score = 88};
    d.seen = {{"student", SeenEntry{.n = 3, .best = 90}}};
    addReviews(d);
    return StagedEvening{std::move(s), std::move(d)};
  }
  if (what == "free") {
    // Free play: the goal's reward, a theme day and a trend item.
    GameSave s = recordAt(28, 64, 2800, lang, nowMs);
    DaySession d = stagedDay(s, 88, 2450000, 84);
    d.stats.foreign = 6;
    d.trend = "sikhye";
    d.trendServed = 14;
    d.theme = "office";
    d.themeHappy = 9;
    d.natSeen.add("fr", 2);
    return StagedEvening{std::move(s), std::move(d)};
  }
  if (what == "hell") {
    // An extreme day with everything on it: league, members, member day, hygiene, pests, flash,
    // groups, foreign guests, trend, theme and a TV warning.
    GameSave s = recordAt(20, 90, 2700, lang, nowMs);
    s.members = 40;
    s.hyg = 22;
    s.exposeLast = -99;
    DaySession d = stagedDay(s, 120, 3900000, 86);
    d.hell = "coldwave";
    d.memDay = true;
    d.stats.memN = 14;
    d.stats.memOk = 12;
    d.stats.memBad = 1;
    d.stats.flashN = 4;
    d.stats.flashOk = 4;
    d.stats.groups = 2;
    d.stats.groupOk = 1;
    d.stats.foreign = 11;
    d.stats.bugKill = 5;
    d.stats.bugSeen = 7;
    d.stats.dirtSum = 30;
    d.stats.dirtT = 1;
    d.stats.fines = 30000;
    d.trend = "egg";
    d.trendServed = 22;
    d.theme = "family";
    d.themeHappy = 12;
    return StagedEvening{std::move(s), std::move(d)};
  }
  if (what == "grade-up") {
    // Trust past two grades since the last one announced.
    GameSave s = recordAt(12, 20, 880, lang, nowMs);
    s.grade = 1;
    DaySession d = stagedDay(s, 60, 900000, 88);
    return StagedEvening{std::move(s), std::move(d)};
  }
  if (what == "rival") {
    // The seventh day of a rival week, won.
    GameSave s = recordAt(16, 40, 1500, lang, nowMs);
    s.rival.days = 6;
    s.rival.mine = 6400000;
    s.rival.theirs = 2100000;
    s.rival.wins = 3;
    DaySession d = stagedDay(s, 70, 700000, 80);
    return StagedEvening{std::move(s), std::move(d)};
  }
  if (what == "season") {
    // The last league day of a season, in first place: promotion and the prize.
    GameSave s = recordAt(10, 30, 1000, lang, nowMs);
    s.league.day = 6;
    s.league.pts = 2600;
    DaySession d = stagedDay(s, 64, 820000, 88);
    return StagedEvening{std::move(s), std::move(d)};
  }
  if (what == "expose") {
    // A second poor-hygiene report after the TV station's warning.
    GameSave s = recordAt(15, 45, 1800, lang, nowMs);
    s.members = 30;
    s.hyg = 18;
    s.hygWarn = true;
    s.exposeLast = -99;
    DaySession d = stagedDay(s, 50, 500000, 60);
    d.stats.bugSeen = 9;
    d.stats.bugKill = 2;
    d.stats.dirtSum = 25;
    d.stats.dirtT = 1;
    return StagedEvening{std::move(s), std::move(d)};
  }
  return std::nullopt;
}

}  // namespace pirel::app
