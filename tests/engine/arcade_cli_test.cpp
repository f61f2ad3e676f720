// pirel-cli arcade as a user runs it: grades of results, the sheet of a record, and a play pressed
// into a record.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/arcade/table.hpp"
#include "run_command.hpp"

namespace {

using pirel::ArcadeGame;
using pirel::ArcadeGrading;
using pirel::kArcadeTable;

const ScratchFolder scratch("pirel-arcade-cli-test");

// Runs pirel-cli with `args` (shell words) and `input` on stdin, keeping stdout and stderr apart.
CliRun cli(const std::string& args, const std::string& input = "") {
  return runWithInput(std::string(PIREL_CLI) + " " + args, input, scratch);
}

// A saved record on business day `day`, with whatever else the case sets. The first day's trophy
// is already held, so the money shows only what the arcade paid.
std::string record(int day, const nlohmann::json& extra = nlohmann::json::object()) {
  auto save = nlohmann::json::parse(cli("new --name T --lang en --now 0").out);
  save["day"] = day;
  save["money"] = 0;
  save["ach"] = {"first_day"};
  for (const auto& [k, v] : extra.items()) save[k] = v;
  return save.dump();
}

// A refusal: exit 2, nothing on stdout, one line naming `names` and then the usage.
void expectRefused(const std::string& args, const std::string& input, const std::string& names) {
  const CliRun r = cli(args, input);
  EXPECT_EQ(r.code, 2) << args;
  EXPECT_EQ(r.out, "") << args;
  const auto firstEnd = r.err.find('\n');
  ASSERT_NE(firstEnd, std::string::npos) << args;
  const std::string message = r.err.substr(0, firstEnd);
  EXPECT_EQ(message.rfind("pirel-cli arcade: ", 0), 0u) << message;
  EXPECT_NE(message.find(names), std::string::npos) << args << ": " << message;
  EXPECT_EQ(r.err.substr(firstEnd + 1).rfind("usage: pirel-cli arcade ", 0), 0u) << r.err;
  EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 2) << r.err;
}

TEST(ArcadeCli, GradePrintsTheGradeOfEachKindOfResult) {
  struct Case { const char* args; const char* out; } cases[] = {
      {"peel value=44", "2\n"},           {"peel value=45", "3\n"},
      {"valve value=0", "0\n"},           {"valve value=2", "2\n"},  // the boiler's hits are its grade
      {"sikhye value=1.5", "0\n"},        {"pressure value=0.6", "2\n"},
      {"stack value=-3", "0\n"},          {"quiz value=+8", "3\n"},
      {"match pairs=6 attempts=9", "3\n"},  {"match pairs=6 attempts=14", "2\n"},
      {"match pairs=6 attempts=15", "1\n"}, {"match pairs=4 attempts=30", "1\n"},  // the countdown ended first
      {"match attempts=3 pairs=3", "0\n"},
      {"locker done=16 seconds=12.9", "3\n"}, {"locker done=16 seconds=13", "2\n"},
      {"locker done=16 seconds=20", "1\n"},   {"locker done=10 seconds=30", "1\n"},
      {"locker done=9 seconds=30", "0\n"},
  };
  for (const Case& c : cases) {
    const CliRun r = cli(std::string("arcade grade ") + c.args);
    EXPECT_EQ(r.code, 0) << c.args << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.args;
  }
  // Every game graded by plain stars takes its value.
  for (const ArcadeGame& g : kArcadeTable) {
    if (g.grading != ArcadeGrading::Stars) continue;
    EXPECT_EQ(cli("arcade grade " + std::string(g.id) + " value=" + std::to_string(g.t3)).out, "3\n") << g.id;
    EXPECT_EQ(cli("arcade grade " + std::string(g.id) + " value=0").out, "0\n") << g.id;
  }
}

TEST(ArcadeCli, GradeRefusesWhatItCannotGrade) {
  struct Case { const char* args; const char* names; } cases[] = {
      {"grade", "GAME"},
      {"grade nope value=1", "'nope'"},
      {"grade peel", "value"},
      {"grade peel count=3", "'count'"},
      {"grade peel value=1 value=2", "value"},
      {"grade peel value=abc", "value"},
      {"grade peel value=nan", "value"},
      {"grade peel value=", "value"},
      {"grade peel 30", "'30'"},
      {"grade peel value=1 --game peel", "--game"},
      {"grade match pairs=6", "attempts"},
      {"grade match pairs=2.5 attempts=4", "pairs"},
      {"grade match pairs=7 attempts=9", "pairs"},
      {"grade match value=3", "'value'"},
      {"grade locker done=16", "seconds"},
      {"grade locker done=16 seconds=fast", "seconds"},
      {"grade locker done=17 seconds=10", "done"},
      {"", "grade, sheet or press"},
      {"play peel", "'play'"},
  };
  for (const Case& c : cases) expectRefused(std::string("arcade ") + c.args, "", c.names);
}

TEST(ArcadeCli, SheetShowsWhatIsOpenTheBestGradesAndTodaysPlays) {
  const nlohmann::json s1 = nlohmann::json::parse(cli("arcade sheet -", record(1)).out);
  EXPECT_EQ(s1["unlocked"], 6);
  EXPECT_EQ(s1["playsLeft"], 6);
  EXPECT_EQ(s1["stars"], 0);
  ASSERT_EQ(s1["games"].size(), kArcadeTable.size());
  for (std::size_t i = 0; i < kArcadeTable.size(); ++i) {
    EXPECT_EQ(s1["games"][i]["id"], kArcadeTable[i].id);
    EXPECT_EQ(s1["games"][i]["open"], i < 6) << i;
    EXPECT_TRUE(s1["games"][i]["best"].is_null()) << i;
  }

  // Day 3 with four rewarded plays used today: ten games open, two plays left; a game played once at
  // 0 stars has a best of 0, not null. Read from a file this time.
  const auto file = scratch("day3.json");
  std::ofstream(file, std::ios::binary) << record(3, {{"arc", {{"best", {{"peel", 2}, {"valve", 0}}}, {"day", "d3"}, {"plays", 4}}}});
  const CliRun r = cli("arcade sheet " + file.string());
  ASSERT_EQ(r.code, 0) << r.err;
  const nlohmann::json s3 = nlohmann::json::parse(r.out);
  EXPECT_EQ(s3["unlocked"], 10);
  EXPECT_EQ(s3["playsLeft"], 2);
  EXPECT_EQ(s3["stars"], 2);
  EXPECT_EQ(s3["games"][0]["best"], 0);
  EXPECT_EQ(s3["games"][4]["best"], 2);
  EXPECT_TRUE(s3["games"][5]["best"].is_null());
  EXPECT_EQ(s3["games"][9]["open"], true);
  EXPECT_EQ(s3["games"][10]["open"], false);

  // The counter of an earlier business day leaves all six.
  const auto s4 = nlohmann::json::parse(cli("arcade sheet", record(4, {{"arc", {{"best", nlohmann::json::object()}, {"day", "d3"}, {"plays", 6}}}})).out);
  EXPECT_EQ(s4["playsLeft"], 6);
  EXPECT_EQ(s4["unlocked"], 12);

  expectRefused("arcade sheet -", "not json", "saved record");
  expectRefused("arcade sheet - --now 5", record(1), "--now");
  expectRefused("arcade sheet a b", record(1), "'b'");
}

TEST(ArcadeCli, PressRecordsThePlayPaysItAndSweepsTheAchievements) {
  // Day 40 pays the day-30 rate: 2 x (1500 + 4500).
  const CliRun r = cli("arcade press - --game quiz --grade 2", record(40));
  ASSERT_EQ(r.code, 0) << r.err;
  const auto a = nlohmann::json::parse(r.out);
  EXPECT_EQ(a["money"], 12000);
  EXPECT_EQ(a["arc"]["best"]["quiz"], 2);
  EXPECT_EQ(a["arc"]["day"], "d40");
  EXPECT_EQ(a["arc"]["plays"], 1);

  // The 28th game played, even at 0 stars, completes the arcade achievement, which pays at once.
  nlohmann::json best = nlohmann::json::object();
  for (const ArcadeGame& g : kArcadeTable) {
    if (g.id != "quiz") best[std::string(g.id)] = 1;
  }
  const auto all = nlohmann::json::parse(cli("arcade press --grade 0 --game quiz", record(12, {{"arc", {{"best", best}, {"day", "d12"}, {"plays", 6}}}})).out);
  EXPECT_EQ(all["arc"]["best"].size(), kArcadeTable.size());
  EXPECT_NE(std::find(all["ach"].begin(), all["ach"].end(), "arcade_all"), all["ach"].end());
  EXPECT_EQ(all["money"], 60000);
  EXPECT_EQ(all["arc"]["plays"], 6);

  // The seventh graded play of the day raises the best grade but pays nothing.
  const auto seventh = nlohmann::json::parse(
      cli("arcade press - --game peel --grade 3", record(5, {{"arc", {{"best", {{"peel", 1}}}, {"day", "d5"}, {"plays", 6}}}})).out);
  EXPECT_EQ(seventh["arc"]["best"]["peel"], 3);
  EXPECT_EQ(seventh["money"], 0);

  // --now is the clock the record is read with: a record without its last-seen time takes it.
  auto unseen = nlohmann::json::parse(record(2));
  unseen.erase("lastSeen");
  EXPECT_EQ(nlohmann::json::parse(cli("arcade press --game peel --grade 1 --now 12345", unseen.dump()).out)["lastSeen"], 12345);
}

TEST(ArcadeCli, PressRefusesBadGradesAndGamesThatAreNotOpen) {
  struct Case { const char* args; const char* names; } cases[] = {
      {"--game peel --grade 4", "--grade"},
      {"--game peel --grade -1", "--grade"},
      {"--game peel --grade 1.5", "--grade"},
      {"--game peel --grade two", "--grade"},
      {"--game peel", "--grade"},
      {"--grade 1", "--game"},
      {"--game nope --grade 1", "'nope'"},
      {"--game locker --grade 1", "locker"},  // game 7 is closed on day 1
      {"--game peel --grade 1 --now soon", "--now"},
  };
  const std::string day1 = record(1);
  for (const Case& c : cases) expectRefused(std::string("arcade press - ") + c.args, day1, c.names);
  expectRefused("arcade press - --game peel --grade 1", "[]", "saved record");
}

}  // namespace
