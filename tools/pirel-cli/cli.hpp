#pragma once
// The shared frame of pirel-cli's subcommands: argument parsing, input reading and the command table.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/record/game_save.hpp"

namespace pirel::cli {

// A usage error: printed as one line plus the command's usage, exit code 2.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Args {
  std::vector<std::string> positional;
  std::map<std::string, std::string, std::less<>> options;  // "--name" -> value

  std::optional<std::string> option(std::string_view name) const;
  std::string optionOr(std::string_view name, std::string fallback) const;
  // A numeric option; a value that is not a number is a usage error.
  double number(std::string_view name, double fallback) const;
  // The single optional input argument (FILE or -); more is a usage error.
  std::string inputArg() const;
};

struct Command {
  std::string_view name;
  std::string_view usage;                   // the line shown in the usage text
  std::vector<std::string_view> options;    // options that take a value, e.g. "--lang"
  int (*run)(const Args& args);
};

// Every subcommand, in the order the usage lists them.
const std::vector<Command>& commands();

// Reads FILE, or standard input for "-" or no file; an unreadable file is a usage error.
std::string readInput(const std::string& path);
// The saved record read from the input argument; anything that is not one is a usage error.
GameSave readRecord(const Args& args, std::string_view lang, double nowMs);
// Prints a JSON value on one line.
void printJson(const nlohmann::json& value);

// The folder of the language tables: --tables DIR, else the packaged assets/i18n.
std::string tablesDir(const Args& args);

}  // namespace pirel::cli
