// The command table: each subcommand lives in a cmd_*.cpp file and is listed here once.
#include "cli.hpp"

namespace pirel::cli {

// Each run function takes the parsed Args and returns the exit code that main passes back after
// finishOutput succeeds.
int runNew(const Args&);
int runSanitize(const Args&);
int runDerive(const Args&);
int runText(const Args&);
int runNumber(const Args&);
int runMoney(const Args&);
int runDetectLang(const Args&);
int runPlan(const Args&);
int runSimulate(const Args&);
int runCosts(const Args&);
int runBuy(const Args&);
int runArcade(const Args&);
int runSound(const Args&);
int runMusic(const Args&);

// main matches argv[1] against these names with find_if, so if a name appeared twice only its
// first entry could ever run; printUsage lists the entries in this order.
const std::vector<Command>& commands() {
  // The function-local static is built on the first call and then shared, so the lookup in main
  // and the help listing read one table. Each entry holds the name, the usage line shown by help
  // and after a UsageError, the option names that parseArgs receives with the command, and the run
  // function.
  static const std::vector<Command> table = {
      {"new", "new --name NAME --lang CODE [--tables DIR] [--now MS]", {"--name", "--lang", "--tables", "--now"}, runNew},
      {"sanitize", "sanitize [FILE|-] [--lang CODE] [--now MS]", {"--lang", "--now"}, runSanitize},
      {"text", "text --lang CODE [--tables DIR] KEY [name=value ...]", {"--lang", "--tables"}, runText},
      {"number", "number --lang CODE VALUE", {"--lang"}, runNumber},
      {"money", "money --lang CODE [--tables DIR] VALUE", {"--lang", "--tables"}, runMoney},
      {"detect-lang", "detect-lang CODE...", {}, runDetectLang},
      {"derive", "derive [FILE|-] [--weather W] [--lang CODE] [--now MS]", {"--weather", "--lang", "--now"}, runDerive},
      {"plan", "plan [FILE|-] --seed N [--date YYYY-MM-DD]", {"--seed", "--date"}, runPlan},
      {"simulate", "simulate [FILE|-|--name NAME] --seed N [--days N] [--bot idle|novice|average|expert] [--date YYYY-MM-DD] [--now MS] [--out FILE]", {"--seed", "--days", "--bot", "--date", "--now", "--name", "--out"}, runSimulate},
      {"costs", "costs [FILE|-] --weather mild|hot|rain|cold|snow", {"--weather"}, runCosts},
      {"buy", "buy [FILE|-] --what room|upgrade|invest|theme|deco|pack|supplier|menu|outfit|capsule|dinner|hire|dismiss|perk --id ID [--room ROOM] [--slot 1|2] [--staff ID] [--seed N] [--now MS]", {"--what", "--id", "--room", "--slot", "--staff", "--seed", "--now"}, runBuy},
      {"arcade", "arcade grade GAME KEY=VALUE... | arcade sheet [FILE|-] | arcade press [FILE|-] --game ID --grade 0-3 [--now MS]", {"--game", "--grade", "--now"}, runArcade},
      {"sound", "sound NAME [--level N] [--i N] [--ok true|false] [--effects on|off] --wav OUT [--rate HZ]", {"--level", "--i", "--ok", "--effects", "--wav", "--rate"}, runSound},
      {"music", "music calm|day|night --seconds S --seed N --wav OUT [--rate HZ]", {"--seconds", "--seed", "--wav", "--rate"}, runMusic},
  };
  // The reference stays valid until the program exits, because it points at the static table.
  return table;
}

}  // namespace pirel::cli
