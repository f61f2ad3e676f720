// pirel-cli as a user runs it: a real process, its output and its exit code.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "run_command.hpp"

namespace {

using Result = CommandResult;

const ScratchFolder scratch("pirel-cli-test");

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
  std::ofstream(dir / "ko.json") << R"({"ui.won":"{n}원","ui.hello":"안녕 {name}","ui.nameDefault":"주인장"})";
  std::ofstream(dir / "en.json") << R"({"ui.won":"{n} won","ui.hello":"Hello {name}","ui.nameDefault":"Boss"})";
  return dir.string();
}

// Runs pirel-cli and keeps what it wrote to standard error; standard output must stay empty.
Result cliError(const std::string& args, const std::string& input) {
  const auto in = scratch("stdin");
  const auto out = scratch("stdout");
  std::ofstream(in, std::ios::binary) << input;
  Result r = runCommand(std::string(PIREL_CLI) + " " + args + " < " + in.string() + " 2>&1 >" + out.string());
  std::ifstream written(out, std::ios::binary);
  const std::string stdoutText((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
  EXPECT_EQ(stdoutText, "") << args;
  return r;
}

// A saved record to feed the commands that read one.
std::string newRecord() { return cli("new --name T --lang en --now 0").out; }

// The packaged language table's text for a key.
std::string packagedText(const std::string& lang, const std::string& key) {
  std::ifstream in(std::string(PIREL_SOURCE_DIR) + "/assets/i18n/" + lang + ".json", std::ios::binary);
  return nlohmann::json::parse(in).at(key).get<std::string>();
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
      "new --name a --lang ko --tables /no/such/folder",
      "text --lang en --tables /no/such/folder ui.continue",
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
  // A key no table has is a mistake, not a text: the game would show the key itself.
  const Result unknown = cli("text --lang en --tables " + dir + " no.such.key", "", true);
  EXPECT_EQ(unknown.code, 2);
  EXPECT_NE(unknown.out.find("no text has the key 'no.such.key'"), std::string::npos) << unknown.out;
  EXPECT_EQ(cli("money --lang en --tables " + dir + " 1500").out, "1,500 won\n");
  EXPECT_EQ(cli("money --lang ko --tables " + dir + " 30000").out, "30,000원\n");
  EXPECT_EQ(cli("number --lang es 12345").out, "12.345\n");
  EXPECT_EQ(cli("number --lang zz 1234.5").out, "1,235\n");
  EXPECT_EQ(cli("detect-lang zh-HK en").out, "zh-TW\n");
  EXPECT_EQ(cli("detect-lang nl").out, "en\n");
}

// Money as each shipped table writes it: the language's own grouping around its own word for won.
TEST(Cli, MoneyInEveryShippedLanguage) {
  const std::string nnbsp = "\u202F", nbsp = "\u00A0";
  const struct {
    const char* lang;
    const char* amount;
    std::string expected;
  } cases[] = {
      {"ko", "1500", "1,500원"},         {"en", "1500", "1,500 won"},      {"ja", "1500", "1,500ウォン"},
      {"zh-CN", "1500", "1,500元"},      {"zh-TW", "1500", "1,500元"},     {"es", "1500", "1500 won"},
      {"es", "12345", "12.345 won"},     {"fr", "1500", "1" + nnbsp + "500₩"}, {"de", "-2500", "-2.500 Won"},
      {"pt", "1500", "1.500 won"},       {"ru", "1500", "1" + nbsp + "500 вон"}, {"vi", "1500", "1.500 won"},
      {"th", "1500", "1,500วอน"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cli(std::string("money --lang ") + c.lang + " " + c.amount).out, c.expected + "\n") << c.lang << " " << c.amount;
  }
}

TEST(Cli, ImpossibleValuesAreRefusedWithOneLineAndTheUsage) {
  struct Case {
    const char* args;
    const char* names;  // what the message must name
  };
  const Case cases[] = {
      // The clock: a finite number of milliseconds a record can hold.
      {"new --name a --lang ko --now nan", "--now"},
      {"new --name a --lang ko --now inf", "--now"},
      {"new --name a --lang ko --now -1e400", "--now"},
      {"new --name a --lang ko --now 1e400", "--now"},
      {"new --name a --lang ko --now -1", "--now"},
      {"new --name a --lang ko --now 9000000000000001", "--now"},
      {"new --name a --lang ko --now 0x10", "--now"},
      {"new --name a --lang ko --now ' 5'", "--now"},
      {"new --name a --lang ko --now ''", "--now"},
      {"new --name a --lang ko --now 5ms", "--now"},
      {"new --name a --lang ko --now 1 --now 2", "--now"},
      {"new --name a --lang ko --now \"$(printf '1\\n2')\"", "--now"},  // a line break cannot split the message
      {"sanitize --now nan", "--now"},
      {"derive --now infinity", "--now"},
      {"simulate --seed 1 --date 2026-03-16 --now -5", "--now"},
      // Numbers to write.
      {"number --lang en nan", "VALUE"},
      {"number --lang en inf", "VALUE"},
      {"number --lang en 1e400", "VALUE"},
      {"money --lang en -inf", "VALUE"},
      // Seeds and day counts: whole numbers in their range.
      {"plan --seed -1", "--seed"},
      {"plan --seed 4294967296", "--seed"},
      {"plan --seed 99999999999999999999999", "--seed"},
      {"plan --seed 1.5", "--seed"},
      {"plan --seed 1e3", "--seed"},
      {"plan --seed abc", "--seed"},
      {"plan --seed nan", "--seed"},
      {"simulate --seed 1 --days 0", "--days"},
      {"simulate --seed 1 --days -3", "--days"},
      {"simulate --seed 1 --days 100001", "--days"},
      {"simulate --seed 1 --days 99999999999999999999", "--days"},
      {"simulate --seed 1 --days 2.5", "--days"},
      // Dates that do not exist.
      {"plan --seed 1 --date 2026-02-31", "--date"},
      {"plan --seed 1 --date 2026-13-01", "--date"},
      {"plan --seed 1 --date 2026-00-10", "--date"},
      {"plan --seed 1 --date 2026-04-31", "--date"},
      {"plan --seed 1 --date 2026-01-00", "--date"},
      {"plan --seed 1 --date 2025-02-29", "--date"},  // not a leap year
      {"plan --seed 1 --date 2100-02-29", "--date"},  // nor is a century not divisible by 400
      {"plan --seed 1 --date garbage", "--date"},
      {"plan --seed 1 --date 2026-1-1", "--date"},
      {"simulate --seed 1 --date 2026-02-30", "--date"},
      // Words from a fixed list.
      {"derive --weather sunny", "--weather"},
      {"costs --weather sunny", "--weather"},
      {"simulate --seed 1 --bot wizard", "--bot"},
  };
  const std::string record = newRecord();
  for (const auto& c : cases) {
    const Result r = cliError(c.args, record);
    EXPECT_EQ(r.code, 2) << c.args;
    // One line that names the value, then the command's usage.
    const auto firstEnd = r.out.find('\n');
    ASSERT_NE(firstEnd, std::string::npos) << c.args;
    const std::string message = r.out.substr(0, firstEnd);
    const std::string command = std::string(c.args).substr(0, std::string(c.args).find(' '));
    EXPECT_EQ(message.rfind("pirel-cli " + command + ": ", 0), 0u) << message;
    EXPECT_NE(message.find(c.names), std::string::npos) << message;
    EXPECT_EQ(r.out.substr(firstEnd + 1).rfind("usage: pirel-cli " + command + " ", 0), 0u) << c.args << ": " << r.out;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 2) << c.args << ": " << r.out;
  }
}

TEST(Cli, ValuesAtTheEdgesOfTheirRangeAreAccepted) {
  const std::string record = newRecord();
  for (const char* args : {"plan --seed 0 --date 2024-02-29", "plan --seed 4294967295 --date 2000-02-29",
                           "plan --seed +7 --date 2026-12-31", "costs --weather snow", "derive --weather cold --now 0"}) {
    EXPECT_EQ(cli(args, record).code, 0) << args;
  }
  const std::pair<const char*, double> clocks[] = {
      {"0", 0}, {"9000000000000000", 9e15}, {"1.5e3", 1500}, {"+5", 5}, {"1e-400", 0}, {"2.25", 2.25},
  };
  for (const auto& [now, expected] : clocks) {
    const Result r = cli(std::string("new --name a --lang en --now ") + now);
    ASSERT_EQ(r.code, 0) << now;
    EXPECT_EQ(nlohmann::json::parse(r.out)["lastSeen"].get<double>(), expected) << now;
  }
}

TEST(Cli, NumberTextRoundsExactlyWithHalvesUp) {
  const std::pair<const char*, const char*> cases[] = {
      {"0.49999999999999994", "0"}, {"0.5", "1"}, {"-0.5", "0"}, {"-0.3", "0"}, {"2.5", "3"}, {"-2.5", "-2"},
      {"1234.5", "1,235"}, {"4503599627370497", "4,503,599,627,370,497"}, {"-4503599627370497", "-4,503,599,627,370,497"},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(cli(std::string("number --lang en ") + value).out, std::string(expected) + "\n") << value;
  }
}

TEST(Cli, NewCleansTheNameAsNameEntryDoes) {
  const std::string dir = tables();
  struct Case {
    const char* name;  // a shell word
    const char* lang;
    const char* expected;
  };
  const Case cases[] = {
      {"'  Milo  '", "en", "Milo"},
      {"'<b>Milo</b>'", "en", "bMilo/b"},
      {"\"$(printf 'Mi\\tl\\001o')\"", "en", "Milo"},
      {"abcdefghijklmnop", "en", "abcdefghijkl"},
      {"가나다라마바사아자차카타파하", "ko", "가나다라마바사아자차카타"},
      {"'  <>  '", "en", "Boss"},  // nothing left: the language's default owner name
      {"'  <>  '", "ko", "주인장"},
      {"''", "en", "Boss"},
      {"'<>'", "xx", "Boss"},      // an unknown language is English
  };
  for (const auto& c : cases) {
    const Result r = cli(std::string("new --tables ") + dir + " --now 0 --lang " + c.lang + " --name " + c.name);
    ASSERT_EQ(r.code, 0) << c.name;
    EXPECT_EQ(nlohmann::json::parse(r.out)["name"], c.expected) << c.name;
  }

  // Without --tables the game's own texts give the default, in `new` and in a simulated new game.
  EXPECT_EQ(nlohmann::json::parse(cli("new --name ' ' --lang en").out)["name"], packagedText("en", "ui.nameDefault"));
  const auto out = scratch("simulated.json");
  ASSERT_EQ(cli("simulate --name '<>' --seed 1 --bot idle --date 2026-03-16 --out " + out.string()).code, 0);
  std::ifstream in(out, std::ios::binary);
  EXPECT_EQ(nlohmann::json::parse(in)["name"], packagedText("ko", "ui.nameDefault"));
}

namespace {

// A record to shop with: story, money and whatever else the case sets.
std::string shopRecord(int story, long long money, const nlohmann::json& extra = nlohmann::json::object()) {
  auto save = nlohmann::json::parse(newRecord());
  save["story"] = story;
  save["money"] = money;
  for (const auto& [k, v] : extra.items()) save[k] = v;
  return save.dump();
}

}  // namespace

TEST(Cli, BuyPrintsTheRecordAfterThePurchaseWithItsAchievements) {
  const Result room = cli("buy - --what room --id salt", shopRecord(5, 1'000'000));
  ASSERT_EQ(room.code, 0);
  const auto r = nlohmann::json::parse(room.out);
  EXPECT_EQ(r["roomLv"]["salt"], 1);
  EXPECT_EQ(r["money"], 1'000'000 - 225'000);

  // The fourth decor upgrade completes the decor achievement, which pays at once (the ones story 14
  // brings by itself are already won).
  const auto decor = nlohmann::json{{"up", {{"clock", 1}, {"plants", 1}, {"lamps", 1}}}, {"ach", {"allrooms", "ch1", "ch2"}}};
  const Result mural = cli("buy - --what upgrade --id mural", shopRecord(14, 1'000'000, decor));
  ASSERT_EQ(mural.code, 0);
  const auto m = nlohmann::json::parse(mural.out);
  EXPECT_EQ(m["up"]["mural"], 1);
  EXPECT_NE(std::find(m["ach"].begin(), m["ach"].end(), "decor"), m["ach"].end());
  EXPECT_EQ(m["money"], 1'000'000 - 400'000 + 40'000);

  // A capsule is drawn by --seed: the same seed, the same souvenir.
  const Result a = cli("buy - --what capsule --seed 7", shopRecord(3, 1'000'000));
  const Result b = cli("buy - --what capsule --seed 7", shopRecord(3, 1'000'000));
  ASSERT_EQ(a.code, 0);
  EXPECT_EQ(a.out, b.out);
  EXPECT_EQ(nlohmann::json::parse(a.out)["caps"].size(), 1u);

  // The slot of a decoration: the first free place unless --slot names one.
  const auto decos = nlohmann::json{{"decos", {{"hot", {"plant"}}}}};
  const auto placed = nlohmann::json::parse(cli("buy - --what deco --id lantern --room hot", shopRecord(3, 1'000'000, decos)).out);
  EXPECT_EQ(placed["decos"]["hot"], (nlohmann::json{"plant", "lantern"}));
  const auto replaced = nlohmann::json::parse(cli("buy - --what deco --id lantern --room hot --slot 1", shopRecord(3, 1'000'000, decos)).out);
  EXPECT_EQ(replaced["decos"]["hot"], (nlohmann::json{"lantern"}));
}

TEST(Cli, BuyRefusedByARuleExitsOneWithTheKeyAndNothingOnStandardOutput) {
  const struct {
    const char* args;
    int story;
    long long money;
    nlohmann::json extra;
    const char* key;
  } cases[] = {
      {"--what room --id salt", 5, 100, {}, "ui.notEnoughMoney"},
      {"--what room --id pool", 20, 9'000'000, {}, "room.needGrade"},
      {"--what room --id gym", 2, 9'000'000, {}, "room.unlockAt"},
      {"--what room --id outdoor", 20, 9'000'000, {}, "room.unlockChoice"},
      {"--what supplier --id mart", 5, 9'000'000, {{"suppliers", {"mart"}}}, "sup.signed"},
      {"--what outfit --id basic --staff taesik", 5, 9'000'000, {}, "of.wear"},
      {"--what dismiss --id cleaner", 5, 9'000'000, {}, "alba.fire"},
      {"--what perk --id tk_keeper", 5, 9'000'000, {}, "perk.once"},
  };
  for (const auto& c : cases) {
    const std::string record = shopRecord(c.story, c.money, c.extra.is_null() ? nlohmann::json::object() : c.extra);
    const Result r = cliError(std::string("buy - ") + c.args, record);
    EXPECT_EQ(r.code, 1) << c.args;
    EXPECT_EQ(r.out.substr(0, r.out.find(':')), c.key) << c.args;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << c.args;
  }
}

TEST(Cli, BuyUsageErrorsExitTwo) {
  const std::string record = shopRecord(5, 1'000'000);
  for (const char* args : {"--what shoes --id salt", "--what room", "--what room --id nope", "--what deco --id plant",
                           "--what deco --id plant --room hot --slot 3", "--what outfit --id sports",
                           "--what capsule --seed -1"}) {
    EXPECT_EQ(cliError(std::string("buy - ") + args, record).code, 2) << args;
  }
  EXPECT_EQ(cliError("buy - --what invest", "not json").code, 2);
}

// Output that never arrived is a failure: `pirel-cli buy s.json ... > n.json && mv n.json s.json`
// must stop before it replaces a record with an empty file.
TEST(Cli, OutputThatCannotBeWrittenExitsOne) {
  const auto record = scratch("full-record.json");
  std::ofstream(record) << newRecord();
  const std::string r = record.string();
  const char* commands[] = {
      "new --name T --lang en --now 0",
      "sanitize --now 0 -",
      "derive -",
      "text --lang en ui.continue",
      "number --lang en 5",
      "simulate --name T --seed 3 --days 1 --date 2026-03-16 --now 0",
  };
  for (const char* args : commands) {
    const CommandResult run = runCommand(std::string(PIREL_CLI) + " " + args + " < " + r + " 2>&1 >/dev/full");
    EXPECT_EQ(run.code, 1) << args;
    EXPECT_NE(run.out.find("cannot write the output"), std::string::npos) << args << ": " << run.out;
  }
}

// simulate --out writes its record whole or not at all: a file that fills up midway (a file size
// limit stands in for a full disk) leaves the previous file as it was, and a file that cannot be
// made leaves nothing behind.
TEST(Cli, SimulateOutIsWrittenWholeOrNotAtAll) {
  const auto out = scratch("sim-out.json");
  const std::string previous = "the previous file\n";
  std::ofstream(out) << previous;
  const std::string sim = std::string(PIREL_CLI) + " simulate --name T --seed 3 --days 1 --date 2026-03-16 --now 0 --out ";
  // A limit of one 512-byte block, with the signal it raises ignored so the write itself fails.
  const CommandResult limited = runCommand("trap '' XFSZ; ulimit -f 1; " + sim + out.string() + " 2>&1 >/dev/null");
  EXPECT_EQ(limited.code, 1) << limited.out;
  EXPECT_NE(limited.out.find("cannot write"), std::string::npos) << limited.out;
  EXPECT_EQ(readFile(out), previous);
  std::size_t files = 0;
  for (const auto& e : std::filesystem::directory_iterator(out.parent_path())) {
    if (e.path().filename().string().rfind("sim-out", 0) == 0) ++files;
  }
  EXPECT_EQ(files, 1u) << "a temp file was left beside the output";

  const auto missing = scratch("no-folder") / "sim.json";
  EXPECT_EQ(runCommand(sim + missing.string() + " >/dev/null 2>&1").code, 1);
  EXPECT_FALSE(std::filesystem::exists(missing));

  const CommandResult ok = runCommand(sim + out.string() + " >/dev/null 2>&1");
  EXPECT_EQ(ok.code, 0);
  EXPECT_NE(readFile(out).find("\"v\":2"), std::string::npos);
}

// A record is under 10 KB; a 2 MB input is refused before it is parsed.
TEST(Cli, InputLargerThanAnyRecordIsRefused) {
  std::string huge = R"({"v":2,"cards":[)";
  while (huge.size() < (2u << 20)) huge += "1,";
  huge += "1]}";
  const CliRun run = runWithInput(std::string(PIREL_CLI) + " sanitize", huge, scratch);
  EXPECT_EQ(run.code, 2);
  EXPECT_NE(run.err.find("larger than any record"), std::string::npos) << run.err;
  EXPECT_EQ(run.out, "");
}
