// What the report names as the day's main trouble: the one the most guests met first.
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/evening/complaints.hpp"

namespace pirel {
namespace {

DaySession dayWith(std::initializer_list<std::string_view> issues) {
  DaySession s;
  for (const auto issue : issues) {
    Guest g;
    g.issue = issue;
    s.custs.push_back(g);
  }
  return s;
}

TEST(MainComplaint, TheTroubleMostGuestsMetFirst) {
  const struct {
    std::initializer_list<std::string_view> issues;
    std::string_view issue;
    int guests;
  } cases[] = {
      {{"temp", "wait", "temp", "", "dirty"}, "temp", 2},
      {{"stock", "", ""}, "stock", 1},
      // A tie goes to the trouble named first: waiting before a slow request, before the rest.
      {{"slow", "wait"}, "wait", 1},
      {{"dirty", "temp", "temp", "dirty"}, "temp", 2},
  };
  for (const auto& c : cases) {
    const auto got = mainComplaint(dayWith(c.issues));
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->issue, c.issue);
    EXPECT_EQ(got->guests, c.guests);
  }
  EXPECT_FALSE(mainComplaint(dayWith({"", ""})).has_value());
  EXPECT_FALSE(mainComplaint(DaySession{}).has_value());
}

}  // namespace
}  // namespace pirel
