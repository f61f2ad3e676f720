// What the figures say must fit what the player sees: the boiler man does not call a stopped or
// failing boiler healthy, and has his own words for a broken one.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "day_test_util.hpp"
#include "engine/day/barks.hpp"

using namespace pirel;

namespace {

// Every line the group can give under the facts, over the whole range of draws.
std::set<std::string> linesSaid(std::string_view group, const BarkFacts& facts) {
  std::set<std::string> said;
  for (int i = 0; i < 1000; ++i) said.insert(barkKey(group, facts, i / 1000.0));
  return said;
}

}  // namespace

TEST(Barks, LinesFollowTheBoiler) {
  const BarkFacts running{}, low{.boilerLow = true}, broken{.boilerBroken = true};
  struct Case {
    const char* what;
    std::string_view group;
    BarkFacts facts;
    std::set<std::string> lines;
  };
  const Case cases[] = {
      {"running well: all his lines", "taesik", running,
       {"bark.taesik.0", "bark.taesik.1", "bark.taesik.2", "bark.taesik.3"}},
      {"low: no praise of the boiler", "taesik", low, {"bark.taesik.1", "bark.taesik.2"}},
      {"broken: only his broken-boiler lines", "taesik", broken, {"bark.taesikBroken.0", "bark.taesikBroken.1"}},
      {"his job lines are about the job", "taesikJob", broken, {"bark.taesikJob.0", "bark.taesikJob.1", "bark.taesikJob.2"}},
      {"guests are not touched", "tooCold", broken, {"bark.tooCold.0", "bark.tooCold.1", "bark.tooCold.2"}},
      {"other staff are not touched", "bokhee", low, {"bark.bokhee.0", "bark.bokhee.1", "bark.bokhee.2", "bark.bokhee.3"}},
  };
  for (const Case& c : cases) EXPECT_EQ(linesSaid(c.group, c.facts), c.lines) << c.what;

  EXPECT_EQ(barkKey("nobody", running, 0.5), "");
  EXPECT_EQ(barkLines("nobody"), 0);
  // Draws at the ends of their range stay on the table's lines.
  EXPECT_EQ(barkKey("taesik", running, 0.0), "bark.taesik.0");
  EXPECT_EQ(barkKey("taesik", running, 0.9999999), "bark.taesik.3");
  EXPECT_EQ(barkKey("taesik", low, 0.9999999), "bark.taesik.2");
}

TEST(Barks, FactsAreTheBoilerAsTheDayShowsIt) {
  GameSave save = test::saveAt(5);
  DaySession s = test::quietDay(save);
  struct Case {
    double boiler;
    bool broken;
    BarkFacts facts;
  };
  const Case cases[] = {
      {80, false, {.boilerBroken = false, .boilerLow = false}},
      {kBoilerLowMark, false, {.boilerBroken = false, .boilerLow = false}},
      {kBoilerLowMark - 0.5, false, {.boilerBroken = false, .boilerLow = true}},
      {0, true, {.boilerBroken = true, .boilerLow = false}},
  };
  for (const Case& c : cases) {
    s.boiler = c.boiler;
    s.broken = c.broken;
    const BarkFacts f = barkFacts(s);
    EXPECT_EQ(f.boilerBroken, c.facts.boilerBroken) << c.boiler;
    EXPECT_EQ(f.boilerLow, c.facts.boilerLow) << c.boiler;
  }
}
