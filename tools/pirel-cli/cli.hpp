#pragma once
// The shared frame of pirel-cli's subcommands: argument parsing, input reading and the command table.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/record/game_save.hpp"
#include "engine/record/values.hpp"
#include "engine/text/texts.hpp"

namespace pirel::cli {

// A usage error: printed as one line plus the command's usage, exit code 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Output that could not be written (a full disk, a closed pipe): one line, exit code 1, and no
// half-written file left behind.
struct OutputError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A value typed by the user, quoted for a one-line message: control characters are escaped so a
// value holding a line break cannot split the message.
std::string inQuotes(std::string_view text);

// The checked readers of values given as text, one per kind; every option and argument goes through
// them. `what` names the value in the message ("--seed", "VALUE"). Each refuses anything else with a
// usage error that says what it takes.
// A finite decimal number from min to max ("1.5", "-2", "1e3"; not "nan", "inf", "0x10" or " 5").
double parseNumber(std::string_view what, std::string_view text, double min, double max);
// A whole number from min to max, written in decimal digits with an optional sign.
std::int64_t parseInteger(std::string_view what, std::string_view text, std::int64_t min, std::int64_t max);
// A calendar date that exists, as YYYY-MM-DD.
LocalDate parseDate(std::string_view what, std::string_view text);
// One of the given words.
std::string parseChoice(std::string_view what, std::string_view text, std::span<const std::string_view> choices);

// The clock in wall-clock milliseconds: the range a saved record keeps its times in.
inline constexpr double kNowMin = 0;
inline constexpr double kNowMax = 9e15;
// The day's weather, as the rules name it.
inline constexpr std::string_view kWeathers[] = {"mild", "hot", "rain", "cold", "snow"};

struct Args {
  std::vector<std::string> positional;
  std::map<std::string, std::string, std::less<>> options;  // "--name" -> value

  std::optional<std::string> option(std::string_view name) const;
  std::string optionOr(std::string_view name, std::string fallback) const;
  // The value of an option that must be given.
  std::string required(std::string_view name) const;
  // An option read by its kind's parser; `fallback` when it is absent.
  double number(std::string_view name, double min, double max, double fallback) const;
  std::int64_t integer(std::string_view name, std::int64_t min, std::int64_t max, std::int64_t fallback) const;
  std::optional<LocalDate> date(std::string_view name) const;
  std::string choice(std::string_view name, std::span<const std::string_view> choices, std::string_view fallback) const;
  // --now: the clock in milliseconds, 0 when absent.
  double now() const;
  // The single optional input argument (FILE or -); more is a usage error.
  std::string inputArg() const;
};

struct Command {
  std::string_view name;
  std::string_view usage;                   // the line shown in the usage text
  std::vector<std::string_view> options;    // options that take a value, e.g. "--lang"
  int (*run)(const Args& args);
};

// The words after the command name: "--option value" pairs for the command's options, the rest
// positional. An unknown option, one without a value or one given twice is a usage error.
Args parseArgs(const Command& cmd, const std::vector<std::string>& words);

// Every subcommand, in the order the usage lists them.
const std::vector<Command>& commands();

// Reads FILE, or standard input for "-" or no file; an unreadable file, or one longer than any
// record (kMaxStoredTextBytes), is a usage error.
std::string readInput(const std::string& path);
// Writes `bytes` as the file at `path`, whole or not at all: a regular file (or a new one) is
// replaced only once the new text is complete; anything else (a device, a pipe) is written as it
// is. Throws OutputError when the write fails.
void writeOutputFile(const std::string& path, std::string_view bytes);
// Standard output flushed; throws OutputError if anything printed was not written.
void finishOutput();
// The saved record read from the input argument; anything that is not one is a usage error.
GameSave readRecord(const Args& args, std::string_view lang, double nowMs);
// Prints a JSON value on one line.
void printJson(const nlohmann::json& value);

// The folder of the language tables: --tables DIR, else the packaged assets/i18n.
std::string tablesDir(const Args& args);
// The text state the game would have after loading the language: Korean underneath, the language's
// own table over it; a language without a table of its own shows the Korean texts. A folder without
// the Korean table is a usage error (a misspelt --tables would otherwise print keys as texts).
TextState loadTexts(const Args& args, std::string_view code);
// --name cleaned as the game's name entry cleans it; nothing left gives `ui.nameDefault` of the
// language.
std::string ownerNameOption(const Args& args, std::string_view lang);

}  // namespace pirel::cli
