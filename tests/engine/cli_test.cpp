// pirel-cli as a user runs it: a real process, its output and its exit code.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "run_command.hpp"

namespace {

using Result = CommandResult;

std::filesystem::path scratchDir() {
  return std::filesystem::temp_directory_path() / ("pirel-cli-test-" + std::to_string(::getpid()));
}

// Leaves no files behind in the temporary folder.
struct ScratchCleanup {
  ~ScratchCleanup() {
    std::error_code ec;
    std::filesystem::remove_all(scratchDir(), ec);
  }
} const cleanup;

std::filesystem::path scratch(const std::string& name) {
  std::filesystem::create_directories(scratchDir());
  return scratchDir() / name;
}

// Runs pirel-cli with `args` (shell words), feeding `input` on stdin; stderr is folded into out
// only when asked.
Result cli(const std::string& args, const std::string& input = "", bool withStderr = false) {
  const auto in = scratch("stdin");
  std::ofstream(in, std::ios::binary) << input;
  std::string cmd = std::string(PIREL_CLI) + " " + args + " < " + in.string() + (withStderr ? " 2>&1" : " 2>/dev/null");
  return runCommand(cmd);
}

std::string tables() {
  // A fixture table folder so the test does not depend on the game's texts.
  const auto dir = scratch("i18n");
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "ko.json") << R"({"ui.won":"{n}원","ui.hello":"안녕 {name}"})";
  std::ofstream(dir / "en.json") << R"({"ui.won":"{n} won","ui.hello":"Hello {name}"})";
  return dir.string();
}

}  // namespace

TEST(Cli, UsageErrorsExitTwoWithAMessage) {
  const char* bad[] = {
      "",
      "bogus",
      "new --lang ko",
      "new --name a",
      "new --name a --lang ko --colour red",
      "new --name a --lang ko --now soon",
      "sanitize /no/such/file",
      "sanitize a b",
      "number --lang en",
      "number --lang en twelve",
      "text --lang en",
      "text --lang en ui.hello broken",
      "detect-lang",
      "derive /no/such/file",
      "new --name",
  };
  for (const char* args : bad) {
    const Result r = cli(args, "", true);
    EXPECT_EQ(r.code, 2) << args;
    EXPECT_NE(r.out.find("usage: pirel-cli"), std::string::npos) << args << ": " << r.out;
  }
}

TEST(Cli, SanitizeAcceptsAnyBytes) {
  EXPECT_EQ(cli("sanitize", "not json at all").out, "null\n");
  EXPECT_EQ(cli("sanitize", "[1,2]").out, "null\n");
  EXPECT_EQ(cli("sanitize", R"({"v":3})").out, "null\n");
  EXPECT_EQ(cli("sanitize", std::string("\0\xff\x01", 3)).out, "null\n");
  const Result ok = cli("sanitize --now 5 -", R"({"v":2,"money":"lots","day":4})");
  ASSERT_EQ(ok.code, 0);
  const auto j = nlohmann::json::parse(ok.out);
  EXPECT_EQ(j["money"], 30000);
  EXPECT_EQ(j["day"], 4);
  EXPECT_EQ(j["lastSeen"], 5);
  EXPECT_EQ(j["opts"]["lang"], "ko");
}

TEST(Cli, NewAndDeriveWorkTogether) {
  const Result made = cli("new --name 하늘 --lang xx --now 1000");
  ASSERT_EQ(made.code, 0);
  const auto save = nlohmann::json::parse(made.out);
  EXPECT_EQ(save["name"], "하늘");
  EXPECT_EQ(save["opts"]["lang"], "en");  // an unknown language falls back to English
  EXPECT_EQ(save["lastSeen"], 1000);

  const Result derived = cli("derive --weather snow", made.out);
  ASSERT_EQ(derived.code, 0);
  const auto d = nlohmann::json::parse(derived.out);
  std::set<std::string> keys;
  for (const auto& [k, v] : d.items()) keys.insert(k);
  const std::set<std::string> expected = {
      "grade", "stockCap", "decorScore", "decorationCount", "vendingRate", "staffLevel", "staffJoined",
      "workSpeed", "effort", "burntOut", "tiredStaff", "strikeDue", "partyReady", "partyCost",
      "reviewAverage", "passportCount", "albaLevel", "albaSlots", "roomPlaces", "pendingPerkLevel"};
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(d["grade"], 1);
  EXPECT_EQ(d["stockCap"], 40);
  EXPECT_EQ(d["roomPlaces"], (nlohmann::json{{"cold", 3}, {"hot", 4}, {"rest", 6}}));
  EXPECT_EQ(d["staffJoined"]["bokhee"], true);
  EXPECT_EQ(d["staffJoined"]["taesik"], false);

  EXPECT_EQ(cli("derive", "null").code, 2);
}

TEST(Cli, TextNumbersAndLanguages) {
  const std::string dir = tables();
  EXPECT_EQ(cli("text --lang en --tables " + dir + " ui.hello name=Milo").out, "Hello Milo\n");
  EXPECT_EQ(cli("text --lang ko --tables " + dir + " ui.hello name=밀로").out, "안녕 밀로\n");
  EXPECT_EQ(cli("text --lang de --tables " + dir + " ui.hello").out, "안녕 {name}\n");  // no German table: Korean shows
  EXPECT_EQ(cli("text --lang en --tables " + dir + " no.such.key").out, "no.such.key\n");
  EXPECT_EQ(cli("money --lang en --tables " + dir + " 1500").out, "1,500 won\n");
  EXPECT_EQ(cli("money --lang ko --tables " + dir + " 30000").out, "30,000원\n");
  EXPECT_EQ(cli("number --lang es 12345").out, "12.345\n");
  EXPECT_EQ(cli("number --lang zz 1234.5").out, "1,235\n");
  EXPECT_EQ(cli("detect-lang zh-HK en").out, "zh-TW\n");
  EXPECT_EQ(cli("detect-lang nl").out, "en\n");
}
