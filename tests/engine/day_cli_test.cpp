// pirel-cli's day commands as a user runs them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "run_command.hpp"

namespace {

// `new` piped into the day command; stdout only.
CommandResult dayCli(const std::string& args) {
  // The save printed by new is piped into the day command. Stderr is discarded, so out holds only
  // the JSON, and the shell reports the exit status of the last command in the pipe, which is the
  // day command.
  const std::string cmd = std::string(PIREL_CLI) + " new --name T --lang en | " + PIREL_CLI + " " + args + " 2>/dev/null";
  return runCommand(cmd);
}

}  // namespace

TEST(DayCli, PlanIsReproducibleAndComplete) {
  const CommandResult a = dayCli("plan --seed 42 --date 2026-12-24");
  // Passing - as the save source must give byte-identical output to leaving it out, with the same
  // seed and date.
  const CommandResult b = dayCli("plan - --seed 42 --date 2026-12-24");
  ASSERT_EQ(a.code, 0);
  EXPECT_EQ(a.out, b.out);
  const auto j = nlohmann::json::parse(a.out);
  for (const char* key : {"goal", "weather", "night", "hell", "market", "memDay", "base", "guests", "price", "len", "closeHour",
                          "open", "tags", "trend", "theme", "schedule", "hapPlan", "flashPlan", "breaks", "groupPlan",
                          "namedPlan", "celeb", "goldLeft", "memLeft", "load"}) {
    EXPECT_TRUE(j.contains(key)) << key;
  }
  // Seed 42 on this date fixes the goal at 14 guests and tags the day as winter only.
  EXPECT_EQ(j["goal"], (nlohmann::json{{"t", "guests"}, {"n", 14}}));
  EXPECT_EQ(j["tags"], nlohmann::json::array({"winter"}));
  // The schedule and guests keys must hold the same value.
  EXPECT_EQ(j["schedule"], j["guests"]);
}

TEST(DayCli, SimulatePlaysADay) {
  const CommandResult r = dayCli("simulate --seed 3 --bot expert --date 2026-03-16");
  ASSERT_EQ(r.code, 0);
  const auto j = nlohmann::json::parse(r.out);
  EXPECT_EQ(j["bot"], "expert");
  EXPECT_GT(j["guests"].get<int>(), 0);
  EXPECT_GT(j["revenue"].get<int>(), 0);
}

TEST(DayCli, BadArgumentsExitWithTwo) {
  // Each case is malformed: missing seed, negative or fractional seed, a date without zero
  // padding, an unknown bot, zero days, an unknown flag. Exit code 2 separates bad arguments from
  // a run that fails.
  for (const char* args : {"plan", "plan --seed -1", "plan --seed 1.5", "plan --seed 1 --date 2026-1-1",
                           "simulate --seed 1 --bot wizard", "simulate --seed 1 --days 0", "plan --seed 1 --nope 3"}) {
    EXPECT_EQ(dayCli(args).code, 2) << args;
  }
}

TEST(DayCli, SimulateSettlesConsecutiveDaysAndWritesTheRecord) {
  const std::string out = std::string(::testing::TempDir()) + "pirel_sim_out.json";
  // Removing the file first means a file left by an earlier run cannot make the checks below pass.
  std::remove(out.c_str());
  const CommandResult r = dayCli("simulate --seed 5 --bot expert --date 2026-12-30 --days 4 --out " + out);
  ASSERT_EQ(r.code, 0);
  std::vector<nlohmann::json> lines;
  std::size_t at = 0;
  // Stdout holds one JSON object per settled day, one per line, and each line is parsed
  // separately.
  while (at < r.out.size()) {
    const auto nl = r.out.find('\n', at);
    lines.push_back(nlohmann::json::parse(r.out.substr(at, nl - at)));
    at = nl + 1;
  }
  ASSERT_EQ(lines.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    // Days within a run are numbered from 1, whatever date is given.
    EXPECT_EQ(lines[static_cast<std::size_t>(i)]["day"], i + 1);
    for (const char* key : {"story", "stars", "revenue", "costs", "profit", "money", "trust", "grade", "goalMet", "league",
                            "members", "hyg", "achievements"}) {
      EXPECT_TRUE(lines[static_cast<std::size_t>(i)].contains(key)) << key;
    }
  }
  // The record file is read in 4096-byte chunks until fread returns 0.
  FILE* f = std::fopen(out.c_str(), "rb");
  ASSERT_TRUE(f);
  std::string text;
  char buf[4096];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  std::fclose(f);
  const auto record = nlohmann::json::parse(text);
  // After four settled days the written record is at day 5, with the same money as the last
  // printed day.
  EXPECT_EQ(record["day"], 5);
  EXPECT_EQ(record["money"], lines.back()["money"]);
}
