/*
 * Matches local dates against the fixed festival and lunar holiday tables, and builds season tags
 * from the month, the weather and the lunar holidays.
 */
#include "engine/day/calendar.hpp"

#include <algorithm>

#include "engine/content/lookup.hpp"

namespace pirel {

namespace {

// Packs a date as YYYYMMDD so that integer order is date order; 2027-02-05 becomes 20270205.
int dateNumber(const LocalDate& d) { return d.year * 10000 + d.month * 100 + d.day; }
int monthDay(int month, int day) { return month * 100 + day; }

bool inFestival(const Festival& f, const LocalDate& d) {
  const int md = monthDay(d.month, d.day);
  const int from = monthDay(f.fromMonth, f.fromDay);
  const int to = monthDay(f.toMonth, f.toDay);
  // A wrapping range such as newyear, 12-30 to 01-02 (1230 to 102), matches dates at or after 1230
  // or at or before 102.
  if (from <= to) return md >= from && md <= to;
  return md >= from || md <= to;
}

bool inLunar(const LunarHoliday& h, const LocalDate& d) {
  const int n = dateNumber(d);
  return n >= dateNumber(h.from) && n <= dateNumber(h.to);
}

}  // namespace

// True only at 23:59 and 00:00.
bool midnightOpening(int hour, int minute) { return (hour == 23 && minute >= 59) || (hour == 0 && minute < 1); }

std::optional<FestivalOn> festivalOn(const LocalDate& date) {
  for (const auto& h : kLunarHolidays) {
    if (inLunar(h, date)) return FestivalOn{h.id, h.icon, kLunarGift, kLunarGuestFactor};
  }
  for (const auto& f : kFestivals) {
    if (inFestival(f, date)) return FestivalOn{f.id, f.icon, f.gift, f.guestFactor};
  }
  return std::nullopt;
}

std::vector<std::string> seasonTags(std::string_view weather, const LocalDate& date) {
  std::vector<std::string> tags;
  auto add = [&](std::string_view tag) {
    if (!contains(tags, tag)) tags.emplace_back(tag);
  };
  const int m = date.month;
  if (m >= 6 && m <= 8) add("summer");
  if (m >= 9 && m <= 11) add("autumn");
  if (m == 12 || m == 1 || m == 2) add("winter");
  if (weather == "hot") add("summer");
  if (weather == "cold" || weather == "snow") add("winter");
  for (const auto& h : kLunarHolidays) {
    if (inLunar(h, date)) add(h.id);
  }
  // Seollal is also tagged on 1 to 3 January of every year. add skips it if the lunar check has
  // already added it.
  if (m == 1 && date.day <= 3) add("seollal");
  return tags;
}

const HellKind* findHellKind(std::string_view id) {
  if (id.empty()) return nullptr;
  return findById(kHellKinds, id);
}

}  // namespace pirel
