/*
 * Checks that goalText fills each kind of day goal from an English table, putting the target
 * number and the names of the rooms, item or guest type the goal names into the template.
 */
#include <gtest/gtest.h>

#include "engine/evening/goal_text.hpp"

using namespace pirel;

namespace {

// The Korean table holds only one key while the English one holds every key the cases use, and
// code is "en", so every expected text below comes from the English entries.
TextState english() {
  TextState s;
  s.ko = *parseTextTable(R"({"goal.guests":"손님 {n}명"})");
  s.loaded["en"] = *parseTextTable(R"({
    "goal.guests":"Welcome {n} Guests", "goal.revenue":"Daily Revenue {n} Won",
    "goal.visits":"{room} Visited {n} Times", "goal.item":"Serve {item} {n} Times",
    "goal.type":"Satisfy {n} × {type}", "room.ice":"Ice Room", "room.cold":"Cold Bath",
    "item.sikhye":"Sikhye", "cust.regular":"Regular", "cust.family":"Family"})");
  s.code = "en";
  return s;
}

}  // namespace

TEST(GoalText, FillsTheTargetAndTheNamesTheGoalNames) {
  const TextState t = english();
  struct Case {
    DayGoal goal;
    const char* text;
  };
  // The revenue target is printed with thousands separators, and a visits goal joins its room
  // names with "·" in the order listed.
  const Case cases[] = {
      {{.t = "guests", .n = 40}, "Welcome 40 Guests"},
      {{.t = "revenue", .n = 2400000}, "Daily Revenue 2,400,000 Won"},
      {{.t = "visits", .n = 5, .rooms = {"ice", "cold"}}, "Ice Room·Cold Bath Visited 5 Times"},
      {{.t = "item", .n = 3, .item = "sikhye"}, "Serve Sikhye 3 Times"},
      {{.t = "type", .n = 4, .cust = "family"}, "Satisfy 4 × Family"},
      // A type goal that names no guest type is about the regulars.
      {{.t = "type", .n = 4}, "Satisfy 4 × Regular"},
  };
  for (const auto& c : cases) EXPECT_EQ(goalText(t, c.goal), c.text) << c.goal.t;
}
