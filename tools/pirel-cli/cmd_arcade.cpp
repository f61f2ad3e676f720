// The arcade: a result's grade, the sheet of a record, and a finished play pressed into a record, as
// the arcade sheet does it.
#include <algorithm>
#include <initializer_list>
#include <iostream>
#include <limits>
#include <map>

#include "cli.hpp"
#include "engine/arcade/plays.hpp"
#include "engine/arcade/press.hpp"
#include "engine/arcade/table.hpp"
#include "engine/meta/achievements.hpp"
#include "engine/record/save_record.hpp"

namespace pirel::cli {

namespace {

// The order here is the order of the list in parseChoice's message: "grade, sheet or press".
constexpr std::string_view kActions[] = {"grade", "sheet", "press"};

const ArcadeGame& gameArg(std::string_view id) {
  const ArcadeGame* g = findArcadeGame(id);
  if (!g) throw UsageError("unknown game " + inQuotes(id));
  return *g;
}

// The arguments after the action word, for the readers that take the record's FILE from them.
Args afterAction(const Args& args) {
  // Drops the action word so inputArg sees FILE as the only argument; runArcade has already
  // checked that an action word is present.
  Args rest = args;
  rest.positional.erase(rest.positional.begin());
  return rest;
}

// An action that takes no options refuses them rather than ignoring them.
void noOptionsBut(const Args& args, std::string_view action, std::initializer_list<std::string_view> allowed) {
  // parseArgs already limits the options to those of the arcade command; this narrows them to the
  // action, so "arcade grade --now 5" is refused.
  for (const auto& [name, value] : args.options) {
    if (std::find(allowed.begin(), allowed.end(), name) == allowed.end()) {
      throw UsageError("unknown option " + inQuotes(name) + " for arcade " + std::string(action));
    }
  }
}

// key=value words, each key once and each one of `keys`; every key must be given.
std::map<std::string, std::string, std::less<>> keyValues(const Args& args, const ArcadeGame& game,
                                                         std::initializer_list<std::string_view> keys) {
  std::map<std::string, std::string, std::less<>> out;
  // Starts at index 2, past the action word and the GAME word.
  for (std::size_t i = 2; i < args.positional.size(); ++i) {
    const std::string& word = args.positional[i];
    const auto eq = word.find('=');
    // The split is at the first '=', so "value=a=b" gives "a=b"; "=5" is refused here, while
    // "value=" gives an empty value that the number parsers then refuse.
    if (eq == std::string::npos || eq == 0) throw UsageError(inQuotes(word) + " is not key=value");
    const std::string key = word.substr(0, eq);
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
      throw UsageError("unknown key " + inQuotes(key) + " for " + std::string(game.id));
    }
    if (!out.emplace(key, word.substr(eq + 1)).second) throw UsageError(key + " is given twice");
  }
  for (const std::string_view k : keys) {
    if (!out.contains(k)) throw UsageError(std::string(game.id) + " needs " + std::string(k) + "=");
  }
  return out;
}

int runGrade(const Args& args) {
  noOptionsBut(args, "grade", {});
  if (args.positional.size() < 2) throw UsageError("GAME is missing");
  const ArcadeGame& game = gameArg(args.positional[1]);
  int grade = 0;
  switch (game.grading) {
    case ArcadeGrading::Stars: {
      const auto kv = keyValues(args, game, {"value"});
      constexpr double kAll = std::numeric_limits<double>::max();
      // The bounds span every double, so any finite number is taken and the message reads just
      // "takes a number".
      grade = starGrade(parseNumber("value", kv.at("value"), -kAll, kAll), game);
      break;
    }
    case ArcadeGrading::Match: {
      const auto kv = keyValues(args, game, {"pairs", "attempts"});
      const auto pairs = parseInteger("pairs", kv.at("pairs"), 0, kMatchPairs);
      // The upper bound is the int maximum, so the cast to int below cannot overflow.
      const auto attempts = parseInteger("attempts", kv.at("attempts"), 0, std::numeric_limits<int>::max());
      grade = matchGrade(static_cast<int>(pairs), static_cast<int>(attempts));
      break;
    }
    case ArcadeGrading::Locker: {
      const auto kv = keyValues(args, game, {"done", "seconds"});
      const auto done = parseInteger("done", kv.at("done"), 0, kLockers);
      // seconds must not be negative; done is capped at kLockers like pairs at kMatchPairs.
      grade = lockerGrade(static_cast<int>(done), parseNumber("seconds", kv.at("seconds"), 0, std::numeric_limits<double>::max()));
      break;
    }
  }
  std::cout << grade << '\n';
  return 0;
}

int runSheet(const Args& args) {
  noOptionsBut(args, "sheet", {});
  // The record is read with the "ko" language and a clock of 0.
  const GameSave save = readRecord(afterAction(args), "ko", 0);
  nlohmann::json games = nlohmann::json::array();
  for (const ArcadeGame& g : kArcadeTable) {
    const auto best = arcadeBest(save, g.id);
    // best is JSON null when arcadeBest has no value for the game; each game of kArcadeTable gets
    // one entry, in table order.
    games.push_back({{"id", g.id}, {"open", arcadeGameOpen(save, g.id)}, {"best", best ? nlohmann::json(*best) : nlohmann::json()}});
  }
  printJson({{"unlocked", arcadeGamesUnlocked(save)},
             {"playsLeft", arcadePlaysLeft(save)},
             {"stars", arcadeStarTotal(save)},
             {"games", std::move(games)}});
  return 0;
}

int runPress(const Args& args) {
  noOptionsBut(args, "press", {"--game", "--grade", "--now"});
  const ArcadeGame& game = gameArg(args.required("--game"));
  // The grade is a whole number from 0 to 3.
  const auto grade = static_cast<int>(parseInteger("--grade", args.required("--grade"), 0, 3));
  const double now = args.now();
  GameSave save = readRecord(afterAction(args), "ko", now);
  // Openness is tested before the play is recorded, so the message can name the day and how many
  // games are unlocked.
  if (!arcadeGameOpen(save, game.id)) {
    throw UsageError(std::string(game.id) + " is not open on day " + std::to_string(save.day) + " (games 1 to " +
                     std::to_string(arcadeGamesUnlocked(save)) + " are)");
  }
  if (!recordArcadePlay(save, game.id, grade).result) throw UsageError("the play of " + std::string(game.id) + " is refused");
  // Achievements are swept only after an accepted play; the whole updated record is then printed.
  sweepAchievements(save);
  printJson(toJson(save));
  return 0;
}

}  // namespace

int runArcade(const Args& args) {
  if (args.positional.empty()) throw UsageError("grade, sheet or press is missing");
  // parseChoice refuses any other word, so the last return below is reached only for "press".
  const std::string action = parseChoice("the action", args.positional[0], kActions);
  if (action == "grade") return runGrade(args);
  if (action == "sheet") return runSheet(args);
  return runPress(args);
}

}  // namespace pirel::cli
